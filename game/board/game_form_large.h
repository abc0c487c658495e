// The board window: the deck, the deal, the turns, the clock and the reshuffle of one game.
#pragma once

#include "board_widgets.h"
#include "card_focus.h"
#include "controls/owave.h"
#include "deck.h"
#include "game_context.h"
#include "timer.h"
#include "turn_steps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <array>

namespace pairlo {

class GameFormLarge : public Form {
    Q_OBJECT
public:
    explicit GameFormLarge(GameContext& context);

    void Form_Load() override;
    void Form_Unload() override;

    void card_Click(int index);
    void mnuExit_Click();
    void mnuHowTo_Click();
    void mnuAbout_Click();

    // Hands the turn to the next player and tells the players so.
    void ChangePlayer();
    // Lifts every card still on the board; FinishReshuffle lays them out again.
    void ReShuffleCards();

    // The picture name at a board position, empty where no card lies.
    QString cardFace(int position) const;
    QString coverFileName() const { return CoverFileName; }
    bool gameInProgress() const { return GameInProgress; }
    int attemptsSinceShuffle() const { return AttemptsSinceShuffle; }

    Timer TimeDisplay;
    Timer GameTimer;
    Timer Timer1;

    CaptionLabel* labTimeDisplay = nullptr;
    CaptionLabel* labReShuffle = nullptr;
    std::array<CardImage*, MaxCards + 1> card{};
    CaptionLabel* Label1 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* Label4 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHowTo = nullptr;
    QAction* mnuAbout = nullptr;
    OWave* OmegaWave1 = nullptr;
    BoardSurface* surface = nullptr;

    // The card the keyboard player is on: the focused card, or while every card waits out a
    // pause, the card whose place the board keeps for them. 0 when the keyboard is not in use.
    int keyboardCard() const;

    CardPicture CardCover;
    int FirstCard = 0;
    int SecondCard = 0;
    pairlo::TimerFunction TimerFunction = pairlo::TimerFunction::Idle;
    pairlo::IntroTimerFunction IntroTimerFunction = pairlo::IntroTimerFunction::Deal;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Timer1_Timer();
    void DealPause_Timer();
    void GameTimer_Timer();
    void TimeDisplay_Timer();

    void layCardOfDeal();
    void startPlay();
    void flipBack();
    void removePair();
    void afterMiss();
    void afterMatch();
    void showResults();
    void finishReshuffle();
    void timeUp();
    void releaseCards();

    // Sets the next step of the turn and the pause before it, and starts GameTimer.
    void schedule(pairlo::TimerFunction step, int pauseMs);
    void setPause(int pauseMs);
    bool reshuffleDue() const;
    void setCardsEnabled(bool enabled);
    void showFace(int position);
    void showBack(int position);
    void reloadCover();
    void play(const char* waveName);
    void showClock(int secondsLeft);
    void showMatches(int matches);
    void describeCard(int position, const QString& condition);
    void moveCardFocus(CardStep step);
    bool isCardInPlay(int position) const;
    void failToDeal();

    GameContext& context;
    GameState& state;
    Timer DealPause;
    const BoardLayout* boardLayout = nullptr;
    QList<int> dealPositions;
    int dealtCards = 0;

    CardFaceTable CardFaces;
    QString CoverFileName;
    int AttemptsSinceShuffle = 0;
    std::array<QString, MaxCards + 1> ShufflePool;
    int ShufflePoolCount = 0;
    bool PassTurnAfterShuffle = false;
    bool GameInProgress = false;
    bool closed = false;
    // The card that held the focus when the cards were disabled; it gets it back on release.
    int heldFocusCard = 0;

    // The clock counts from the monotonic time it started, so late ticks never make it drift.
    qint64 clockStartMs = 0;
    int clockStartSeconds = 0;
    int clockSecondsLeft = 0;
};

} // namespace pairlo
