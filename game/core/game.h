// One game on the board without its window: the deal, the turns, the clock and the reshuffle.
// It takes clicks and timer ticks and answers with events that say what happened (GameEvent).
#pragma once

#include "deck.h"
#include "game_state.h"
#include "outcome.h"
#include "sounds.h"
#include "turn_steps.h"

#include <QList>
#include <QString>

#include <array>
#include <variant>

namespace pairlo {

class Random;

// The board's timers: Deal runs the deal's two steps, DealPace the pace between its cards,
// Turn the turn's steps and Clock the clock.
enum class BoardTimer { Deal, DealPace, Turn, Clock };
inline constexpr int BoardTimerCount = 4;

// What happened in the game, as data: the board draws it and makes every text from it, and
// a player who only watches the board (a computer player) can follow the game by it alone.
// Events never carry a display text and never tell more than the board shows: a face is only
// named when the card turns face up. Each kind of event is a type of its own, so that every
// field means one thing.
namespace event {

// Why a card shows its back.
enum class BackCause {
    Dealt,      // the deal lays it on the board
    TurnedBack, // turned face down again after a miss
    Resumed,    // laid out again as a resumed game was left
};

// The card lies face down.
struct CardBack {
    int position = 0;
    BackCause cause = BackCause::Dealt;
    bool operator==(const CardBack&) const = default;
};
// The card turns face up and shows this picture.
struct CardFace {
    int position = 0;
    QString face;
    bool operator==(const CardFace&) const = default;
};
// The card has left the board as half of a pair the player found; finder 0 on a resume, where
// it was found before the game was left.
struct CardFound {
    int position = 0;
    int finder = 0;
    bool operator==(const CardFound&) const = default;
};
// The reshuffle has lifted the card; what was known of it is void.
struct CardLifted {
    int position = 0;
    bool operator==(const CardLifted&) const = default;
};
// The reshuffle has laid a card there, face down. The cards come back in the order they were
// lifted, so the n-th card placed is the n-th card lifted; only the board's motion uses that.
struct CardPlaced {
    int position = 0;
    bool operator==(const CardPlaced&) const = default;
};
// The cover picture is read again before cards turn face down.
struct ReloadCover {
    bool operator==(const ReloadCover&) const = default;
};
// The cards on the board take clicks, or none does.
struct CardsEnabled {
    bool enabled = false;
    bool operator==(const CardsEnabled&) const = default;
};
// A reshuffle is under way, or done.
struct Reshuffling {
    bool underWay = false;
    bool operator==(const Reshuffling&) const = default;
};
// The sound to play.
struct PlaySound {
    pairlo::Sound sound = pairlo::Sound::CardDown;
    bool operator==(const PlaySound&) const = default;
};
// The game's standing facts, at the start of play and on a resume: the category's name as the
// category file gives it, or the choice of all categories together (whose name is the game's
// own), and whether the game is timed.
struct Table {
    QString category;
    bool allCategories = false;
    bool timedGame = false;
    bool operator==(const Table&) const = default;
};
// Whose turn it is now (1 to the number of players) and the pairs that player has found. On a
// resume it repeats whose turn it was.
struct Turn {
    int player = 0;
    int matches = 0;
    bool timedGame = false;
    bool operator==(const Turn&) const = default;
};
// The pairs the player has found now.
struct Matches {
    int player = 0;
    int matches = 0;
    bool operator==(const Matches&) const = default;
};
// The seconds left on a timed game's clock.
struct Clock {
    int secondsLeft = 0;
    bool operator==(const Clock&) const = default;
};
// One of the board's timers: the interval to set (-1 keeps it) and whether it runs.
struct SetTimer {
    BoardTimer timer = BoardTimer::Deal;
    int interval = -1;
    bool enabled = false;
    bool operator==(const SetTimer&) const = default;
};
// Which results the game ends with; the board then closes.
struct GameOver {
    pairlo::Results results = pairlo::Results::OnePlayer;
    bool operator==(const GameOver&) const = default;
};

} // namespace event

using GameEvent =
    std::variant<event::CardBack, event::CardFace, event::CardFound, event::CardLifted,
                 event::CardPlaced, event::ReloadCover, event::CardsEnabled, event::Reshuffling,
                 event::PlaySound, event::Table, event::Turn, event::Matches, event::Clock,
                 event::SetTimer, event::GameOver>;

// The event of type T in `event`, or null.
template <typename T> const T* eventAs(const GameEvent& event) {
    return std::get_if<T>(&event);
}

using GameEvents = QList<GameEvent>;

// Everything one game is, as plain values: a game can be stored and built again from it.
struct GameData {
    // The game as chosen.
    int pairCount = 0;
    bool timedGame = false;
    bool intermittentShuffle = false;
    int timeLimitSeconds = 0;
    QString categoryName;
    QList<Player> players;
    int currentPlayer = 0; // 1-based; the player before the first turn of this game

    // The board. Positions run from 1 to 2 * pairCount.
    CardFaceTable cardFaces;                      // empty where no card lies
    std::array<bool, MaxCards + 1> cardOnBoard{}; // dealt and neither found nor lifted
    QList<int> cardMisses;                        // position p is entry p - 1
    QString coverFileName;
    bool cardsEnabled = false;
    bool gameInProgress = true;

    // The turn.
    int firstCard = 0;
    int secondCard = 0;
    int attemptsSinceShuffle = 0;
    bool passTurnAfterShuffle = false;
    QStringList shufflePool;
    pairlo::TurnStep turnStep = pairlo::TurnStep::Idle;

    // The deal.
    pairlo::DealStep dealStep = pairlo::DealStep::Deal;
    QList<int> dealPositions; // in the order the cards are laid out
    int dealtCards = 0;

    // The clock counts from the game time it started, so late ticks never make it drift.
    qint64 clockStartMs = 0;
    int clockSecondsLeft = 0;
    // Play began at this game time. A resumed game holds minus the time it had been played until
    // its first click, which starts its clocks again.
    qint64 playStartMs = 0;
    bool clockWaiting = false;

    // Each timer's interval and whether it runs, as the board last set them.
    struct TimerSetting {
        int interval = 0;
        bool enabled = false;
    };
    std::array<TimerSetting, BoardTimerCount> timers{};

    int cardCount() const { return 2 * pairCount; }
    int playerCount() const { return int(players.size()); }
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
    // The results the end of this game shows.
    pairlo::Results results() const { return resultsOf(state.playerCount(), state.timedGame); }
    bool allPairsFound() const { return pairlo::allPairsFound(state.players, state.pairCount); }
    // Writes what the game keeps in the shared state: matches, misses and whose turn it is.
    void writeBack(GameState& shared) const;

private:
    void setTimer(BoardTimer timer, int interval, bool enabled);
    void setInterval(BoardTimer timer, int interval);
    void schedule(pairlo::TurnStep step, int pauseMs);
    void sound(pairlo::Sound sound);
    void showTable();
    void showTurn();
    void showMatches();
    void showClock(int secondsLeft);
    void showResults(pairlo::Results results);
    void setCardsEnabled(bool enabled);

    void layCardOfDeal();
    void dealPause();
    void startPlay(qint64 nowMs);
    void flipBack();
    void removePair();
    void afterMiss();
    void afterMatch();
    void finishReshuffle(Random& random);
    void releaseCards();
    void clockTick(qint64 nowMs);
    void changePlayer();
    void reshuffleCards();
    bool reshuffleDue() const;
    int dealStepDelay() const;

    GameData state;
    bool dealt = true;
    GameEvents out;
};

} // namespace pairlo
