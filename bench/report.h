// Figures and tables of the benchmarks: medians and extremes, and an aligned text table.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// Takes the values by copy so that sorting leaves the caller's vector as it was; an empty vector
// gives 0. With an odd count it takes the middle element, e.g. {3, 1, 2} sorts to {1, 2, 3} and
// gives 2. With an even count it averages the two middle elements, e.g. {4, 1, 3, 2} gives (2 + 3)
// / 2 = 2.5.
inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An empty vector gives 0, which a caller cannot tell apart from a real minimum of 0.
inline double minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double maximum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Formats with a fixed number of decimals into a 64-byte buffer, which snprintf truncates rather
// than overruns; e.g. fixed(1536.0 / 1024, 1) gives "1.5".
inline std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

inline std::string verdict(bool met) {
    return met ? "PASS" : "MISS";
}

class Table {
public:
    // The header becomes row 0, the only row that print underlines.
    Table(std::string title, int runs, std::vector<std::string> header)
        : title(std::move(title)), runs(runs) {
        rows.push_back(std::move(header));
    }
    void add(std::vector<std::string> row) { rows.push_back(std::move(row)); }
    void note(std::string text) { notes.push_back(std::move(text)); }

    // Each column takes the width of its longest cell over all rows, and rows may have different
    // lengths. Each cell is padded to that width and joined with " | ". The rule under the header
    // spans every column plus the separators between them: widths 7 and 9 give 7 + 3 + 9 = 19
    // dashes.
    void print() const {
        std::vector<size_t> widths;
        for (const auto& row : rows)
            for (size_t i = 0; i < row.size(); ++i) {
                if (widths.size() <= i)
                    widths.push_back(0);
                widths[i] = std::max(widths[i], row[i].size());
            }
        std::printf("\n== %s (medians of %d runs) ==\n", title.c_str(), runs);
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string line;
            for (size_t i = 0; i < rows[r].size(); ++i) {
                std::string cell = rows[r][i];
                cell.resize(widths[i], ' ');
                line += (i ? " | " : "") + cell;
            }
            // Trimming keeps empty trailing cells, padded to their width, from leaving trailing
            // blanks on the line.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            std::printf("%s\n", line.c_str());
            if (r == 0) {
                size_t total = 0;
                for (size_t w : widths)
                    total += w + 3;
                std::printf("%s\n", std::string(total - 3, '-').c_str());
            }
        }
        for (const auto& text : notes)
            std::printf("  %s\n", text.c_str());
        // The flush makes each table appear before any later output.
        std::fflush(stdout);
    }

private:
    std::string title;
    int runs;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> notes;
};

} // namespace bench
