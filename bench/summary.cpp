// Tables of the memory and timing benchmarks from the lines that pairlo-bench-play and the
// baseline program printed over all runs.
//
// pairlo-bench-summary RUNS FILE
#include "report.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Nominal delay per card in ms: 20 cards give 60, 30 give 45, and any other count gives 30.
int nominalDealDelay(int cards) {
    return cards == 20 ? 60 : cards == 30 ? 45 : 30;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUNS FILE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::ifstream input(argv[2]);
    // Pause errors are grouped by kind and interval; std::map puts the rows of each table in key
    // order.
    std::map<std::pair<std::string, int>, std::vector<double>> pauses;
    std::map<int, std::vector<double>> deals;
    std::map<std::string, std::vector<double>> clocks;
    std::vector<double> gameKb, baselineKb, menuBarKb;
    std::map<std::string, int> results;
    std::string line;
    // The first word of a line picks its record, and lines with any other first word are skipped.
    // A field that fails to parse keeps its default of 0.
    while (std::getline(input, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "pause") {
            std::string kind;
            int interval = 0;
            double error = 0;
            words >> kind >> interval >> error;
            pauses[{kind, interval}].push_back(error);
        } else if (what == "deal") {
            int cards = 0;
            double span = 0;
            words >> cards >> span;
            deals[cards].push_back(span);
        } else if (what == "clock") {
            std::string limit;
            double drift = 0;
            words >> limit >> drift;
            clocks[limit].push_back(drift);
        } else if (what == "game_peak_kb") {
            double kb = 0;
            int cards = 0;
            words >> kb >> cards;
            // Only runs of the 42-card game enter the memory figures.
            if (cards == 42)
                gameKb.push_back(kb);
        } else if (what == "baseline_peak_kb") {
            double kb = 0;
            words >> kb;
            baselineKb.push_back(kb);
        } else if (what == "menubar_peak_kb") {
            double kb = 0;
            words >> kb;
            menuBarKb.push_back(kb);
        } else if (what == "result") {
            std::string window;
            words >> window;
            ++results[window];
        }
    }

    // The memory table appears only when both the game and the bare window have samples; the
    // menu-bar row is added only when it has samples too.
    if (!gameKb.empty() && !baselineKb.empty()) {
        // The target is set against the bare window; the window with the game's menu bar is
        // shown beside it for comparison.
        bench::Table memory(
            "Memory: peak resident memory (VmHWM)", runs,
            {"program", "runs", "median MB", "max MB", "baseline", "ratio", "target", "verdict"});
        // Medians stay in KB until display, where dividing by 1024 gives MB.
        const double base = bench::median(baselineKb), game = bench::median(gameKb);
        memory.add({"Bare Qt window (a label)", std::to_string(baselineKb.size()),
                    bench::fixed(base / 1024, 1),
                    bench::fixed(bench::maximum(baselineKb) / 1024, 1), "-", "", "", ""});
        if (!menuBarKb.empty()) {
            const double menuBar = bench::median(menuBarKb);
            memory.add({"Qt window with menu bar", std::to_string(menuBarKb.size()),
                        bench::fixed(menuBar / 1024, 1),
                        bench::fixed(bench::maximum(menuBarKb) / 1024, 1), "Bare Qt window (a label)",
                        bench::fixed(base > 0 ? menuBar / base : 0, 2), "", ""});
        }
        // The game with its sounds, through the sound server's own client library (about 1.7 MB).
        const double ratio = base > 0 ? game / base : 0;
        // The verdict compares the game's median with the bare window's, e.g. 60 MB against 45 MB
        // gives a ratio of 1.33, which is at most 1.40 and passes.
        memory.add({"Pairlo, scripted 42-card game", std::to_string(gameKb.size()),
                    bench::fixed(game / 1024, 1), bench::fixed(bench::maximum(gameKb) / 1024, 1),
                    "Bare Qt window (a label)", bench::fixed(ratio, 2), "<= 1.40",
                    bench::verdict(!gameKb.empty() && ratio <= 1.4)});
        memory.print();
    }

    // Without pause lines the program stops here, so the timing, deal and clock tables and the
    // closing line of results are not printed.
    if (pauses.empty())
        return 0;
    bench::Table timing(
        "Timing fidelity: each pause, due time to tick (ms; + is late)", runs,
        {"pause", "nominal ms", "samples", "median error", "worst |error|", "target", "verdict"});
    for (const auto& [key, errors] : pauses) {
        // Pauses of kind "Other" get no row.
        if (key.first == "Other")
            continue;
        std::vector<double> magnitudes;
        for (double e : errors)
            magnitudes.push_back(std::fabs(e));
        // The signed median shows a steady early or late bias, and the worst magnitude catches
        // single outliers in either direction. Both must hold: errors {+1, -3, +16} have a median
        // of 1 but a worst of 16, so they miss.
        const double med = bench::median(errors), worst = bench::maximum(magnitudes);
        timing.add({key.first, std::to_string(key.second), std::to_string(errors.size()),
                    bench::fixed(med, 3), bench::fixed(worst, 3), "<= 2 / <= 15",
                    bench::verdict(std::fabs(med) <= 2 && worst <= 15)});
    }
    timing.print();

    bench::Table dealing(
        "Deal pace: first card to the end of the last card's pause", runs,
        {"cards", "runs", "median ms", "nominal ms", "deviation", "target", "verdict"});
    for (const auto& [cards, spans] : deals) {
        // The nominal span is the card count times its delay, e.g. 20 × 60 = 1200 ms.
        const double nominal = cards * nominalDealDelay(cards);
        // The deviation is in percent of the nominal span: a median of 1230 ms against 1200 gives
        // +2.5 %, within 5 %.
        const double deviation = (bench::median(spans) - nominal) / nominal * 100;
        dealing.add({std::to_string(cards), std::to_string(spans.size()),
                     bench::fixed(bench::median(spans), 1), bench::fixed(nominal, 0),
                     bench::fixed(deviation, 2) + " %", "<= 5 %",
                     bench::verdict(std::fabs(deviation) <= 5)});
    }
    dealing.print();

    if (!clocks.empty()) {
        bench::Table clock(
            "Game clock: each change of the display against the monotonic clock", runs,
            {"time limit", "changes", "median drift ms", "worst |drift| ms", "target", "verdict"});
        for (const auto& [limit, drifts] : clocks) {
            std::vector<double> magnitudes;
            for (double d : drifts)
                magnitudes.push_back(std::fabs(d));
            // For the clock only the worst drift decides the verdict; the median is shown for
            // information.
            const double worst = bench::maximum(magnitudes);
            clock.add({limit, std::to_string(drifts.size()), bench::fixed(bench::median(drifts), 3),
                       bench::fixed(worst, 3), "<= 50", bench::verdict(worst <= 50)});
        }
        clock.print();
    }
    // The counts come out in the map's alphabetical order of window names. With no result lines,
    // the line ends right after "games ended with:".
    std::string ended;
    for (const auto& [window, count] : results)
        ended += " " + window + " x" + std::to_string(count);
    std::printf("  games ended with:%s\n", ended.c_str());
    return 0;
}
