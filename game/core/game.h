// One game on the board without its window: the deal, the turns, the clock and the reshuffle.
// It takes clicks and timer ticks and answers with what the board has to show and play.
#pragma once

#include "deck.h"
#include "game_state.h"
#include "turn_steps.h"

#include <QList>
#include <QString>

#include <array>

namespace pairlo {

class Random;

// The board's timers. Timer1 runs the deal's two steps, DealPause the pace between its cards,
// GameTimer the turn steps and TimeDisplay the clock.
enum class BoardTimer { Timer1, DealPause, GameTimer, TimeDisplay };
inline constexpr int BoardTimerCount = 4;

// Something the board has to show, play or do.
struct GameEvent {
    enum class Kind {
        CardBack,     // position: the card shows the cover
        CardFace,     // position: the card shows its picture
        CardFound,    // position: the card has left the board as half of a found pair
        CardLifted,   // position: the reshuffle has lifted the card
        CardPlaced,   // position: the reshuffle has laid a card there, face down
        ReloadCover,  // the cover picture is read again before cards turn face down
        CardsEnabled, // flag: the cards on the board take clicks, or none does
        Reshuffling,  // flag: the "Reshuffling" notice is shown or hidden
        Sound,        // text: the wave file to play
        Category,     // text: the category caption
        MatchesLabel, // text: the caption beside the count of matches
        Prompt,       // text: the turn prompt
        Matches,      // number: the pairs found by the player whose turn it is
        Clock,        // text: the time left, shown
        Timer,        // timer: number is the interval to set (-1 keeps it), flag enables it
        Results,      // text: the results window to show; the board then closes
    };
    Kind kind;
    int position = 0;
    int number = 0;
    bool flag = false;
    QString text = {};
    BoardTimer timer = BoardTimer::Timer1;

    bool operator==(const GameEvent&) const = default;
};

using GameEvents = QList<GameEvent>;

// Everything one game is, as plain values: a game can be stored and built again from it.
struct GameData {
    // The game as chosen.
    int PairCount = 0;
    bool TimedGame = false;
    bool IntermittentShuffle = false;
    int TimeLimitSeconds = 0;
    QString CategoryName;
    QList<Player> Players;
    int CurrentPlayer = 0; // 1-based; the player before the first turn of this game

    // The board. Positions run from 1 to 2 * PairCount.
    CardFaceTable CardFaces;                      // empty where no card lies
    std::array<bool, MaxCards + 1> CardOnBoard{}; // dealt and neither found nor lifted
    QList<int> CardMisses;                        // position p is entry p - 1
    QString CoverFileName;
    bool CardsEnabled = false;
    bool GameInProgress = true;

    // The turn.
    int FirstCard = 0;
    int SecondCard = 0;
    int AttemptsSinceShuffle = 0;
    bool PassTurnAfterShuffle = false;
    QStringList ShufflePool;
    pairlo::TimerFunction TimerFunction = pairlo::TimerFunction::Idle;

    // The deal.
    pairlo::IntroTimerFunction IntroTimerFunction = pairlo::IntroTimerFunction::Deal;
    QList<int> DealPositions; // in the order the cards are laid out
    int DealtCards = 0;

    // The clock counts from the game time it started, so late ticks never make it drift.
    qint64 ClockStartMs = 0;
    int ClockSecondsLeft = 0;
    // Play began at this game time. A resumed game holds minus the time it had been played until
    // its first click, which starts its clocks again.
    qint64 PlayStartMs = 0;
    bool ClockWaiting = false;

    // Each timer's interval and whether it runs, as the board last set them.
    struct TimerSetting {
        int interval = 0;
        bool enabled = false;
    };
    std::array<TimerSetting, BoardTimerCount> Timers{};

    int CardCount() const { return 2 * PairCount; }
    int PlayerCount() const { return int(Players.size()); }
};

class Game {
public:
    // A game as the shared state chooses it, with its deck dealt from the candidate pictures and
    // its cover drawn from the covers. Check canDeal() before playing it.
    Game(const GameState& state, const QStringList& candidates, const QStringList& covers,
         Random& random);
    // A game restored from its data.
    explicit Game(GameData data) : state(std::move(data)) {}

    // False when the candidates hold fewer different pictures than the game has pairs, or the
    // size is not one the board knows.
    bool canDeal() const { return dealt; }
    // The events that start the game: the deal begins 100 ms later.
    GameEvents start();
    // The events that lay out a restored game as it was, without a deal; its clock waits for
    // the first click.
    GameEvents resume();

    // A click at `nowMs` of game time.
    GameEvents click(int position, qint64 nowMs = 0);
    // A tick of one of the board's timers at `nowMs` of game time (time the game was held does
    // not count).
    GameEvents tick(BoardTimer timer, qint64 nowMs, Random& random);

    const GameData& data() const { return state; }
    QString cardFace(int position) const;
    bool isOnBoard(int position) const;
    // The results window the end of this game shows.
    QString resultsWindow() const;
    // Writes what the game keeps in the shared state: matches, misses and whose turn it is.
    void writeBack(GameState& shared) const;

private:
    void setTimer(BoardTimer timer, int interval, bool enabled);
    void setInterval(BoardTimer timer, int interval);
    void schedule(pairlo::TimerFunction step, int pauseMs);
    void post(GameEvent::Kind kind, int position = 0);
    void sound(const char* name);
    void show(GameEvent::Kind kind, const QString& text);
    void setCardsEnabled(bool enabled);

    void layCardOfDeal();
    void dealPause();
    void startPlay(qint64 nowMs);
    void flipBack();
    void removePair();
    void afterMiss();
    void afterMatch();
    void showResults();
    void finishReshuffle(Random& random);
    void releaseCards();
    void clockTick(qint64 nowMs);
    void ChangePlayer();
    void ReShuffleCards();
    bool reshuffleDue() const;
    int dealStepDelay() const;

    GameData state;
    bool dealt = true;
    GameEvents out;
};

} // namespace pairlo
