// The board window: one game drawn on its cards and captions, with its timers and menu.
#pragma once

#include "board_motion.h"
#include "board_scale.h"
#include "board_widgets.h"
#include "card_keyboard.h"
#include "controls/sound_player.h"
#include "core/computer_seats.h"
#include "core/game.h"
#include "file_writer.h"
#include "game_context.h"
#include "timer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <array>
#include <optional>

namespace pairlo {

// Draws what the game says happened and plays its sounds; owns the timers and the widgets.
class BoardWindow : public NamedWindow {
    Q_OBJECT
public:
    explicit BoardWindow(GameContext& context);

    void load() override;
    void unload() override;
    // Waits until the saved game and the history hold everything written so far.
    void waitForFiles() { files.flush(); }

    void turnCard(int index);
    // Pauses the game, or goes on with a paused one.
    void pauseOrResume();
    bool isPaused() const { return paused; }
    void quit();
    void showInstructions();
    void showAbout();
    // Fills the screen with the board, or gives it back its window.
    void toggleFullScreen();
    // Places and scales everything on the board for the surface's size (each resize does).
    void layOutBoard();
    // How the board is scaled and turned in its window now.
    const BoardFit& fit() const { return boardFit; }
    // True while something covers the board or takes it from the player: another window of the
    // game or another program has the focus, or one of the board's menus is open. A computer
    // player waits meanwhile.
    bool isCovered() const { return coveredByWindow || menusOpen > 0; }

    // The game on this board; valid from the load on.
    const GameData& game() const { return gamePlayed->data(); }
    // The picture name at a board position, empty where no card lies.
    QString cardFace(int position) const;

    Timer clockTimer;
    Timer turnTimer;
    Timer dealTimer;
    Timer dealPaceTimer;
    // The pause before each card a computer player turns, so that people can follow it.
    Timer computerPause;
    // True while a computer player has the turn: the board takes no clicks then.
    bool isComputerTurn() const;
    // The game's computer players; null when only people play.
    const ComputerSeats* computerSeats() const { return computers ? &*computers : nullptr; }

    CaptionLabel* clockDisplay = nullptr;
    CaptionLabel* reshuffleNotice = nullptr;
    std::array<CardImage*, MaxCards + 1> cards{};
    CaptionLabel* categoryCaption = nullptr;
    CaptionLabel* turnPrompt = nullptr;
    CaptionLabel* matchesCaption = nullptr;
    CaptionLabel* matchCount = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* pauseAction = nullptr;
    QAction* fullScreenAction = nullptr;
    QAction* animationsAction = nullptr;
    QAction* exitAction = nullptr;
    PausePanel* pausePanel = nullptr;
    // Every player's name and pairs, 1 to the number of players, in a game of several players.
    std::array<CaptionLabel*, MaxPlayers + 1> scoreLabels{};
    bool showsScores() const;
    QMenu* helpMenu = nullptr;
    QAction* howToPlayAction = nullptr;
    QAction* aboutAction = nullptr;
    SoundPlayer* soundPlayer = nullptr;
    BoardSurface* surface = nullptr;
    MotionLayer* motionLayer = nullptr;
    // Cards turning, pairs leaving, the reshuffle and the deal, on the game's timer host.
    BoardMotion motion;
    // True when what happens is animated: "Animations" is ticked and the desktop does not ask
    // for less motion.
    bool animates() const;

    // The card the keyboard player is on: the focused card, or while every card waits out a
    // pause, the card whose place the board keeps for them. 0 when the keyboard is not in use.
    int keyboardCard() const;

    CardPicture cover;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool mayClose() override;
    // A timed game pauses itself when the board is minimised or the desktop gives another
    // program the focus.
    void changeEvent(QEvent* event) override;

private:
    // Opens the board at the size and state it last had for its size, or at the classic size
    // (scaled down where the screen is smaller).
    void restoreWindow();
    void keepWindowSettings();
    // Holds a computer player's pause while the game is held or the board covered.
    void holdComputerWhileCovered();
    void watchMenu(QMenu* menu);
    void onTick(BoardTimer timer);
    Timer& timerOf(BoardTimer timer);
    // Draws the events, keeps the shared state up to date, and closes the board at the end.
    void apply(const GameEvents& events);
    // Runs a message box with the game held: timers stopped where they stand and the clock's
    // time frozen; a close asked for meanwhile happens once the box is gone.
    template <typename Box> auto holding(Box box);
    void holdGame();
    void releaseGame();

    void setCardsEnabled(bool enabled);
    void showFace(int position, const QString& face);
    // Turns the card over from what it showed, when the board animates.
    void turnOver(int position, const CardPicture& before);
    // Where a pair found by `finder` goes as it leaves the board.
    QRect scorePlace(int finder) const;
    void setAnimations(bool on);
    // Ends every motion: the board shows where each one ends.
    void stopMotion();
    void showBack(int position);
    void reloadCover();
    void play(Sound sound);
    // Each event as the board shows it. The captions, the prompt, the count of matches and the
    // clock: every text the game's events put on the board.
    void draw(const event::CardBack& back);
    void draw(const event::CardFace& face);
    void draw(const event::CardFound& found);
    void draw(const event::CardLifted& lifted);
    void draw(const event::CardPlaced& placed);
    void draw(const event::ReloadCover&);
    void draw(const event::CardsEnabled& cardsEnabled);
    void draw(const event::Reshuffling& reshuffling);
    void draw(const event::PlaySound& sound);
    void draw(const event::Table& table);
    void draw(const event::Turn& turn);
    void draw(const event::Matches& matches);
    void draw(const event::Clock& clock);
    void draw(const event::SetTimer& set);
    void draw(const event::GameOver&);
    void showMatches(int matches);
    void showScores();
    static QString resultsWindowName(Results results);
    void showResultsOverBoard(const QString& name);
    void describeCard(int position, const QString& condition);
    void failToDeal();
    // Gives a computer player whose turn it is its pause before its next card; turns that card
    // when the pause is over.
    void scheduleComputer();
    void computerTurnsCard();

    // The interrupted game and the history (board_saving.cpp).
    // Builds the game to play: the resumed one when the setup window handed one on, else a new
    // deal. True for a resumed game.
    bool buildGame();
    // The computer players of the game, with the memories a resumed game kept.
    void seatComputers(const QList<QStringList>& memories);
    // Game time now: the time message boxes and the pause held the game does not count.
    qint64 gameNowMs() const;
    // Saves the game when the events hand the cards back to the player, and files the game in
    // the history when they end it.
    void keepGame(const GameEvents& events);
    void saveGame();
    void finishGame();
    // Runs on the writer's thread when a write failed: the report follows on the window's.
    void noticeFileFailure();
    // Tells the player, once for each file, what could not be saved; the game goes on.
    void reportFileFailures();

    GameContext& context;
    GameState& state;
    std::optional<Game> gamePlayed;
    std::optional<ComputerSeats> computers;
    // The saved game and the history, written off the window's thread.
    FileWriter files{[this] { noticeFileFailure(); }};
    const BoardLayout* boardLayout = nullptr;
    bool closed = false;
    CardKeyboard keyboard{cards, surface};
    // What holds the game (message boxes and the pause) and the time it was held; the message
    // boxes open over the board and a close they put off.
    int holds = 0;
    qint64 heldSinceMs = 0;
    qint64 heldMs = 0;
    int boxesOpen = 0;
    bool closeAfterBox = false;
    bool paused = false;
    BoardFit boardFit;
    // The size of a board opened as on a first start; empty when it opened as it was kept.
    QSize openedSize;
    bool coveredByWindow = false;
    bool desktopAsksLessMotion = false;
    // The scores as the board shows them: a pair counts once it has left the board.
    std::array<int, MaxPlayers + 1> shownMatches{};
    int scoresPlayer = 0;
    int menusOpen = 0;
};

} // namespace pairlo
