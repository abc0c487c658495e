// The steps of the board's two timers and every pause between them, in one place.
#pragma once

namespace pairlo {

// What the next tick of the board's turnTimer does. Values without a step (such as 4) do nothing.
enum class TurnStep : int {
    Idle = 0,
    FlipBack = 1,
    RemovePair = 2,
    AfterMiss = 3,
    AfterMatch = 5,
    ShowResults = 6,
    FinishReshuffle = 7,
    TimeUp = 8,
    ReleaseCards = 99,
};

// What the next tick of the board's dealTimer does.
enum class DealStep : int {
    Deal = 1,
    StartPlay = 2,
};

// Pauses in milliseconds before each step.
namespace pause {
inline constexpr int DealStart = 100;           // load to the first card of the deal
inline constexpr int StartPlay = 100;           // last card's pause to the start of play
inline constexpr int FlipBack = 800;            // a miss stays face up
inline constexpr int RemovePair = 400;          // a match stays face up
inline constexpr int AfterMissOnePlayer = 50;   // face down to the next step, one player
inline constexpr int AfterMissSeveral = 200;    // face down to the next step, 2-4 players
inline constexpr int AfterMatch = 300;          // pair gone to the next step
inline constexpr int AfterMatchReshuffle = 900; // pair gone to a reshuffle that is due
inline constexpr int ShowResults = 600;         // last pair gone to the results
inline constexpr int Reshuffle = 800;           // "Reshuffling" shown
inline constexpr int ReshufflePassTurn = 1300;  // "Reshuffling" shown when the turn passes
inline constexpr int TimeUp = 1600;             // time-out to the timed results
inline constexpr int Release = 1;               // straight on to releasing the cards
inline constexpr int ReleaseAfterTurnChange = 600;
inline constexpr int ClockTick = 1000;
// Before each card a computer player turns, drawn anew each time between these two, so that
// people can follow its play.
inline constexpr int ComputerCardMin = 600;
inline constexpr int ComputerCardMax = 1200;
// A clock tick this early still counts for the second it was meant for.
inline constexpr int ClockTolerance = 50;
} // namespace pause

// Attempts between two reshuffles, when reshuffles are on.
inline constexpr int AttemptsPerShuffle = 10;
// Seconds left when the clock warns.
inline constexpr int ClockWarningSeconds = 10;

} // namespace pairlo
