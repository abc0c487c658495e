// Every sound of the game and the wave file that plays it, in one place.
#pragma once

#include <QString>

#include <array>

namespace pairlo {

enum class Sound {
    Click01,    // a player added
    Click02,    // a player removed, the time limit a step longer or shorter
    Click04,    // a list opens; "Time Game" or "Intermittent Shuffle" turned on
    Click05,    // a list entry or a seat chosen; "Time Game" or "Intermittent Shuffle" turned off
    GameStart,  // "Begin Game"
    CardDown,   // a card of the deal lands, or a missed pair turns face down
    FirstCard,  // the first card of an attempt turns up
    SecondCard, // the second card of an attempt turns up
    Match,      // the two cards match
    PairGone,   // a found pair leaves the board
    TurnChange, // the turn passes
    Warning,    // ten seconds left on the clock
    TimeUp,     // the clock has run out
    Reshuffle,  // the cards on the board are lifted to be mixed
    Win,        // a results window opens
};

struct SoundFile {
    Sound sound;
    const char* fileName; // in the game folder
};

inline constexpr std::array<SoundFile, 15> SoundFiles = {{
    {Sound::Click01, "click01.wav"},
    {Sound::Click02, "click02.wav"},
    {Sound::Click04, "click04.wav"},
    {Sound::Click05, "click05.wav"},
    {Sound::GameStart, "start1.wav"},
    {Sound::CardDown, "card4.wav"},
    {Sound::FirstCard, "card5.wav"},
    {Sound::SecondCard, "card6.wav"},
    {Sound::Match, "match2.wav"},
    {Sound::PairGone, "snd1.wav"},
    {Sound::TurnChange, "chng1.wav"},
    {Sound::Warning, "warn1.wav"},
    {Sound::TimeUp, "timeout1.wav"},
    {Sound::Reshuffle, "reshuff1.wav"},
    {Sound::Win, "win1.wav"},
}};

constexpr const char* soundFileName(Sound sound) {
    for (const SoundFile& file : SoundFiles)
        if (file.sound == sound)
            return file.fileName;
    return "";
}

inline QString soundFile(Sound sound) {
    return QString::fromLatin1(soundFileName(sound));
}

} // namespace pairlo
