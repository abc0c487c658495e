// Small additive and noise synthesis for the game's sound effects.
#include "sounds.h"

#include "core/sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pairlo::content {
namespace {

// Each wave file is scaled so that its loudest sample reaches this fraction of full scale. The
// levels passed to tone and noise therefore only count relative to each other within one sound.
constexpr double Peak = 0.63; // -4 dBFS: loud enough to hear, never clipped

// Equal-tempered pitch, with note 69 at 440 Hz and one semitone per step: 72 gives 440 * 2^(3/12)
// ≈ 523.3 Hz and 81 gives 880 Hz.
double noteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A mono buffer that starts silent and has a fixed length. tone and noise add into it rather than
// overwrite it, so calls that overlap in time mix together.
struct Buffer {
    std::vector<double> samples;

    // The length is rounded to whole samples at SampleRate: 640 ms gives 640 * 22.05 = 14112
    // samples.
    explicit Buffer(double milliseconds)
        : samples(size_t(std::lround(milliseconds * SampleRate / 1000.0)), 0.0) {}

    // A tone with a smooth attack and an exponential decay; the pitch may glide from frequency
    // to endFrequency. Partials are (multiple, relative level) pairs.
    void tone(double startMs, double lengthMs, double frequency, double endFrequency, double level,
              double attackMs, double decayPerSecond,
              std::vector<std::pair<double, double>> partials = {{1.0, 1.0}}) {
        // Start and count are truncated, not rounded. The loop stops at the buffer's end, so a
        // tone that reaches past the buffer is cut off there.
        const size_t start = size_t(startMs * SampleRate / 1000.0);
        const size_t count = size_t(lengthMs * SampleRate / 1000.0);
        double phase = 0;
        for (size_t i = 0; i < count && start + i < samples.size(); ++i) {
            const double t = double(i) / SampleRate;
            const double progress = double(i) / double(count);
            // The pitch glides exponentially: for 130 to 65 Hz, halfway through f = 130 * 0.5^0.5
            // ≈ 91.9 Hz. Equal start and end frequencies give a steady pitch.
            const double f = frequency * std::pow(endFrequency / frequency, progress);
            // Phase is accumulated from the current frequency rather than computed as f * t. This
            // keeps a glide continuous instead of letting it jump.
            phase += 2 * M_PI * f / SampleRate;
            double value = 0;
            // Each partial above the fundamental gets extra decay of half the rate per extra
            // multiple. With decayPerSecond 6, the third partial falls at 6 + 6 = 12 per second,
            // so higher partials die out first.
            for (auto [multiple, partLevel] : partials)
                value += partLevel * std::sin(phase * multiple) *
                         std::exp(-decayPerSecond * (multiple - 1) * 0.5 * t);
            // envelope works in milliseconds, hence t * 1000. The outer exp term applies
            // decayPerSecond to the whole mix.
            samples[start + i] += level * value * envelope(t * 1000, lengthMs, attackMs) *
                                  std::exp(-decayPerSecond * t);
        }
    }

    // Noise through a band-pass filter whose centre moves from lowHz to highHz.
    void noise(double startMs, double lengthMs, double lowHz, double highHz, double level,
               double attackMs, unsigned seed, double resonance = 0.5) {
        const size_t start = size_t(startMs * SampleRate / 1000.0);
        const size_t count = size_t(lengthMs * SampleRate / 1000.0);
        // The seed fixes the noise, so a sound comes out the same on every run. Different seeds
        // keep sounds from sharing one noise pattern.
        uint32_t state = seed;
        double low = 0;
        double band = 0;
        for (size_t i = 0; i < count && start + i < samples.size(); ++i) {
            // A linear congruential step; unsigned 32-bit arithmetic wraps modulo 2^32.
            state = state * 1664525u + 1013904223u;
            // Takes the top 24 bits and maps them from [0, 1) to [-1, 1).
            const double white = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
            const double progress = double(i) / double(count);
            // The centre sweeps exponentially, like a tone's glide. A downward sweep simply passes
            // highHz below lowHz.
            const double centre = lowHz * std::pow(highHz / lowHz, progress);
            // A state-variable filter. f sets the tuning: 4000 Hz gives 2 * sin(pi * 4000 / 22050)
            // ≈ 1.08. low and band are integrators kept across samples, and band is the output.
            // resonance is subtracted with band from the input, so it acts as damping: smaller
            // values give a narrower, more ringing band.
            const double f = 2 * std::sin(M_PI * centre / SampleRate);
            low += f * band;
            const double high = white - low - resonance * band;
            band += f * high;
            // Unlike tone, noise has no exponential decay; only the envelope shapes it. Here t is
            // already in milliseconds.
            const double t = double(i) * 1000.0 / SampleRate;
            samples[start + i] += level * band * envelope(t, lengthMs, attackMs);
        }
    }

    // Times are in milliseconds. The rise is sin² over the attack; a zero attack skips the rise,
    // since t < 0 never holds. The release fades linearly over the last min(15, 0.3 * length) ms:
    // for a 200 ms tone at 192.5 ms it is (200 - 192.5) / 15 = 0.5. max clamps the result to zero
    // past the end.
    static double envelope(double t, double length, double attack) {
        const double rise = t < attack ? std::sin(0.5 * M_PI * t / attack) : 1.0;
        const double release = std::min(1.0, (length - t) / std::min(15.0, length * 0.3));
        return rise * rise * std::max(0.0, release);
    }
};

// Bell's 4.2 partial is not a whole multiple, so it does not line up with the harmonics. Warm
// keeps whole multiples with weaker overtones.
const std::vector<std::pair<double, double>> Bell = {
    {1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.08}};
const std::vector<std::pair<double, double>> Warm = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.1}};

// A noise burst over the first half, sweeping down from twice bodyHz to bodyHz, over a tone
// falling to 80% of its pitch. click(2400, 45, 4000, 11) gives 22.5 ms of noise from 8000 to 4000
// Hz and a 2400 to 1920 Hz tone.
std::vector<double> click(double frequency, double lengthMs, double bodyHz, unsigned seed) {
    Buffer b(lengthMs);
    b.noise(0, lengthMs * 0.5, bodyHz * 2, bodyHz, 0.8, 1, seed, 0.3);
    b.tone(0, lengthMs, frequency, frequency * 0.8, 0.6, 1.5, 70);
    return b.samples;
}

// Noise swept over the whole length with a quarter-length attack, then a tap tone in the last 45%.
// flick(5000, 2200, 90, 21, 1300) gives noise from 5000 down to 2200 Hz with a 22.5 ms attack, and
// a 1300 to 910 Hz tap from 49.5 ms lasting 40.5 ms.
std::vector<double> flick(double lowHz, double highHz, double lengthMs, unsigned seed,
                          double tapHz) {
    Buffer b(lengthMs);
    b.noise(0, lengthMs, lowHz, highHz, 1.0, lengthMs * 0.25, seed, 0.4);
    b.tone(lengthMs * 0.55, lengthMs * 0.45, tapHz, tapHz * 0.7, 0.5, 1, 40);
    return b.samples;
}

// Returns the name soundFile gives for the sound.
QString file(pairlo::Sound sound) {
    return soundFile(sound);
}

} // namespace

// Synthesises every sound afresh on each call. Levels are chosen per block only, because waveFile
// normalises each sound on its own.
std::vector<Sound> gameSounds() {
    std::vector<Sound> sounds;
    sounds.push_back({file(pairlo::Sound::Click01), click(2400, 45, 4000, 11)});
    sounds.push_back({file(pairlo::Sound::Click02), click(1500, 55, 2600, 12)});
    sounds.push_back({file(pairlo::Sound::Click04), click(900, 70, 1500, 13)});
    sounds.push_back({file(pairlo::Sound::Click05), click(1900, 50, 3200, 14)});

    {
        // The notes start 150 ms apart but last 200 ms, so each overlaps the next by 50 ms. The
        // last two start together and sum into a chord.
        Buffer b(640); // a bright rising fanfare: C5 G5 C6
        b.tone(0, 200, noteFrequency(72), noteFrequency(72), 0.5, 6, 6, Warm);
        b.tone(150, 200, noteFrequency(79), noteFrequency(79), 0.5, 6, 6, Warm);
        b.tone(300, 340, noteFrequency(84), noteFrequency(84), 0.55, 6, 4, Bell);
        b.tone(300, 340, noteFrequency(76), noteFrequency(76), 0.25, 6, 4, Warm);
        sounds.push_back({file(pairlo::Sound::GameStart), b.samples});
    }
    sounds.push_back({file(pairlo::Sound::CardDown), flick(5000, 2200, 90, 21, 1300)});
    sounds.push_back({file(pairlo::Sound::FirstCard), flick(3500, 1500, 110, 22, 950)});
    sounds.push_back({file(pairlo::Sound::SecondCard), flick(2400, 900, 130, 23, 700)});
    {
        // The second bell starts at 110 ms and lasts 590 ms, so both bells end at the buffer's 700
        // ms end.
        Buffer b(700); // a gentle two-bell chime a fifth apart: E6 then B6
        b.tone(0, 700, noteFrequency(88), noteFrequency(88), 0.45, 4, 5, Bell);
        b.tone(110, 590, noteFrequency(95), noteFrequency(95), 0.4, 4, 6, Bell);
        sounds.push_back({file(pairlo::Sound::Match), b.samples});
    }
    {
        Buffer b(260); // a soft low thud
        // The pitch falls an octave, 130 to 65 Hz, under a 60 ms noise burst.
        b.tone(0, 260, 130, 65, 0.9, 4, 12, {{1.0, 1.0}, {2.0, 0.15}});
        b.noise(0, 60, 400, 200, 0.5, 2, 31, 0.6);
        sounds.push_back({file(pairlo::Sound::PairGone), b.samples});
    }
    {
        Buffer b(420); // ding-dong down a major third: G5 then E5
        b.tone(0, 200, noteFrequency(79), noteFrequency(79), 0.5, 5, 8, Bell);
        b.tone(170, 250, noteFrequency(76), noteFrequency(76), 0.5, 5, 7, Bell);
        sounds.push_back({file(pairlo::Sound::TurnChange), b.samples});
    }
    {
        Buffer b(360); // two short alert beeps on A5
        // The odd partials 1, 3 and 5 give the reedy timbre. The beeps run from 0 to 130 ms and
        // from 200 to 350 ms, leaving a 70 ms gap.
        const std::vector<std::pair<double, double>> reedy = {{1.0, 1.0}, {3.0, 0.3}, {5.0, 0.12}};
        b.tone(0, 130, noteFrequency(81), noteFrequency(81), 0.6, 5, 2, reedy);
        b.tone(200, 150, noteFrequency(81), noteFrequency(81), 0.6, 5, 2, reedy);
        sounds.push_back({file(pairlo::Sound::Warning), b.samples});
    }
    {
        Buffer b(780); // a falling line G4 E4 C4, the last one sliding down
        b.tone(0, 220, noteFrequency(67), noteFrequency(67), 0.55, 8, 3, Warm);
        b.tone(200, 220, noteFrequency(64), noteFrequency(64), 0.55, 8, 3, Warm);
        // The last note glides from note 60 to note 55, about 261.6 to 196 Hz, and ends at 780 ms,
        // the buffer's end.
        b.tone(400, 380, noteFrequency(60), noteFrequency(55), 0.6, 8, 3, Warm);
        sounds.push_back({file(pairlo::Sound::TimeUp), b.samples});
    }
    {
        Buffer b(620); // a whoosh: noise whose band sweeps up and back down
        // The rising sweep runs from 0 to 380 ms and the falling one from 300 to 620 ms, so they
        // overlap for 80 ms.
        b.noise(0, 380, 300, 4000, 1.0, 150, 41, 0.35);
        b.noise(300, 320, 4000, 600, 0.8, 40, 42, 0.35);
        sounds.push_back({file(pairlo::Sound::Reshuffle), b.samples});
    }
    {
        Buffer b(790); // a rising arpeggio C5 E5 G5 C6 ending in a held chord
        const int notes[] = {72, 76, 79, 84};
        // Note i starts at i * 110 ms and lasts 790 - i * 110 ms, so all four end together at 790
        // ms; note 3 starts at 330 ms and lasts 460 ms. The top note is a little louder.
        for (int i = 0; i < 4; ++i)
            b.tone(i * 110, 790 - i * 110, noteFrequency(notes[i]), noteFrequency(notes[i]),
                   i == 3 ? 0.4 : 0.3, 5, 3.5, Bell);
        sounds.push_back({file(pairlo::Sound::Win), b.samples});
    }
    return sounds;
}

QByteArray waveFile(const std::vector<double>& samples) {
    // Starting above zero keeps an empty or silent buffer from dividing by zero; such a buffer
    // just yields zero samples.
    double loudest = 1e-9;
    for (double value : samples)
        loudest = std::max(loudest, std::abs(value));
    // Example: a loudest value of 1.6 gives scale 0.63 * 32767 / 1.6 ≈ 12902, so that sample
    // becomes about 20643.
    const double scale = Peak * 32767.0 / loudest;

    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (double value : samples) {
        // Clamping to ±32767 keeps the range symmetric and within qint16. The samples are stored
        // little-endian whatever the host's byte order.
        const auto sample = qint16(std::lround(std::clamp(value * scale, -32767.0, 32767.0)));
        char bytes[2];
        qToLittleEndian(sample, bytes);
        data.append(bytes, 2);
    }

    QByteArray file;
    auto u32 = [&file](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    auto u16 = [&file](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        file.append(bytes, 2);
    };
    // The RIFF size counts everything after its own field. That is "WAVE" (4 bytes), the fmt chunk
    // header and body (8 + 16) and the data chunk header (8), giving 36, plus the data. 14112
    // samples give 28224 data bytes, a RIFF size of 28260 and a file of 28268 bytes.
    file.append("RIFF");
    u32(36 + quint32(data.size()));
    // This holds the form type followed by the fmt chunk's id, whose fourth character is the
    // space.
    file.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(SampleRate);
    // The byte rate is samples per second times 2 bytes per mono 16-bit sample, 44100. Block align
    // 2 and 16 bits per sample follow.
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    file.append("data");
    u32(quint32(data.size()));
    file.append(data);
    return file;
}

} // namespace pairlo::content
