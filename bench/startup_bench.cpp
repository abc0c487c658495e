// Start-up benchmark: starts each program itself and waits on one connection to the X server for
// a top-level window with the program's title to be mapped: told by the server's map
// notification, and polled every 10 ms besides (a window manager's frame hides the notification).
// The clock starts just before the program is forked and executed; the program's peak resident
// memory and processor time are read the moment the window is mapped, before the work that the
// program leaves until then. Runs are interleaved, after one unmeasured round, so that every
// program and its baseline meet the same state of the machine; each ratio is the median of the
// rounds' own ratios.
//
// pairlo-bench-startup RUNS [LABEL TITLE PROGRAM BASELINE TIME_TARGET MEMORY_TARGET]...
//   BASELINE is the label of an earlier case to compare with, or "-"; a target of "-" is none.
#include "report.h"

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Case {
    std::string label;
    std::string title;
    std::string program;
    int baseline = -1;     // index of the case compared with, -1 for none
    double timeTarget = 0; // 0 for none
    double memoryTarget = 0;
    std::vector<double> startMs;
    std::vector<double> peakKb;
    std::vector<double> cpuMs;
};

double target(const char* text) {
    return std::strcmp(text, "-") == 0 ? 0 : std::atof(text);
}

// One figure of every case beside its baseline's: median, extremes, ratio, target, verdict.
// False when a target is missed.
bool printTable(const char* title, int runs, const std::vector<Case>& cases, const char* unit,
                double scale, int decimals, std::vector<double> Case::*figure,
                double Case::*targetOf) {
    bench::Table table(title, runs,
                       {"program", std::string("median ") + unit, std::string("min ") + unit,
                        std::string("max ") + unit, "baseline", std::string("baseline ") + unit,
                        "ratio", "target", "verdict"});
    bool allMet = true;
    for (const Case& c : cases) {
        const std::vector<double>& values = c.*figure;
        const double med = bench::median(values) / scale;
        std::vector<std::string> row{c.label, bench::fixed(med, decimals),
                                     bench::fixed(bench::minimum(values) / scale, decimals),
                                     bench::fixed(bench::maximum(values) / scale, decimals)};
        if (c.baseline < 0) {
            row.insert(row.end(), {"-", "", "", "", ""});
        } else {
            const Case& base = cases[size_t(c.baseline)];
            const double baseMed = bench::median(base.*figure) / scale;
            // The ratio of each round's pair (the program and its baseline run in the same
            // round), then the median of those: a busy moment of the machine weighs on both sides
            // of a pair, where the ratio of the two medians would take it on one side only.
            const std::vector<double>& baseValues = base.*figure;
            std::vector<double> pairs;
            if (baseValues.size() == values.size())
                for (size_t r = 0; r < values.size(); ++r)
                    if (baseValues[r] > 0)
                        pairs.push_back(values[r] / baseValues[r]);
            const double ratio =
                !pairs.empty() ? bench::median(pairs) : (baseMed > 0 ? med / baseMed : 0);
            row.insert(row.end(),
                       {base.label, bench::fixed(baseMed, decimals), bench::fixed(ratio, 2)});
            const double limit = targetOf ? c.*targetOf : 0;
            if (limit > 0) {
                const bool met = !values.empty() && !(base.*figure).empty() && ratio <= limit;
                allMet = allMet && met;
                row.insert(row.end(), {"<= " + bench::fixed(limit, 2), bench::verdict(met)});
            } else {
                row.insert(row.end(), {"", ""});
            }
        }
        table.add(row);
    }
    table.print();
    return allMet;
}

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class WindowPoller {
public:
    WindowPoller() {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "cannot connect to the X server\n");
            std::exit(2);
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        netWmName = atom("_NET_WM_NAME");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~WindowPoller() { xcb_disconnect(connection); }

    void discardEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // Waits up to `waitMs` for a child of the root window to be mapped; its id, or 0.
    xcb_window_t nextMapped(double waitMs) {
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                std::free(event);
                if (window)
                    return window;
            }
            if (waitMs <= 0 || poll(&descriptor, 1, int(waitMs + 0.5)) <= 0)
                return 0;
            waitMs = 0;
        }
    }

    bool hasTitle(xcb_window_t window, const std::string& title) {
        const xcb_get_property_cookie_t cookies[] = {
            xcb_get_property(connection, 0, window, netWmName, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             256)};
        bool found = false;
        for (xcb_get_property_cookie_t cookie : cookies)
            found = titleMatches(cookie, title) || found;
        return found;
    }

    // True when a viewable child of the root window carries the title.
    bool titleShown(const std::string& title) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (!tree)
            return false;
        const int count = xcb_query_tree_children_length(tree);
        xcb_window_t* children = xcb_query_tree_children(tree);
        // All requests go out before the first reply is read: two round trips per poll.
        std::vector<xcb_get_window_attributes_cookie_t> attributes(count);
        for (int i = 0; i < count; ++i)
            attributes[i] = xcb_get_window_attributes(connection, children[i]);
        std::vector<xcb_window_t> viewable;
        for (int i = 0; i < count; ++i) {
            xcb_get_window_attributes_reply_t* reply =
                xcb_get_window_attributes_reply(connection, attributes[i], nullptr);
            if (reply && reply->map_state == XCB_MAP_STATE_VIEWABLE)
                viewable.push_back(children[i]);
            std::free(reply);
        }
        std::free(tree);
        std::vector<xcb_get_property_cookie_t> names;
        for (xcb_window_t window : viewable) {
            names.push_back(xcb_get_property(connection, 0, window, netWmName,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
            names.push_back(xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
        }
        bool found = false;
        for (xcb_get_property_cookie_t cookie : names)
            found = titleMatches(cookie, title) || found;
        return found;
    }

private:
    bool titleMatches(xcb_get_property_cookie_t cookie, const std::string& title) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        bool matches = false;
        if (reply) {
            const int length = xcb_get_property_value_length(reply);
            const char* value = static_cast<const char*>(xcb_get_property_value(reply));
            matches = length == int(title.size()) && std::memcmp(value, title.data(), length) == 0;
        }
        std::free(reply);
        return matches;
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_connection_t* connection;
    xcb_window_t root;
    xcb_atom_t netWmName;
};

long peakResidentKb(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    char line[256];
    long result = -1;
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            result = std::atol(line + 6);
    std::fclose(file);
    return result;
}

// Processor time of all the program's threads so far, in milliseconds: less disturbed than the
// time to the window when other work shares the machine.
double cpuMs(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(folder.c_str());
    if (!tasks)
        return -1;
    double total = 0;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        FILE* file = std::fopen((folder + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (!file)
            continue;
        unsigned long long ns = 0;
        if (std::fscanf(file, "%llu", &ns) == 1)
            total += double(ns) / 1e6;
        std::fclose(file);
    }
    closedir(tasks);
    return total;
}

struct Sample {
    double ms = -1;
    long peakKb = -1;
    double cpuMs = -1;
};

// Milliseconds from exec to the window, with the program's peak resident memory and processor
// time then; ms is -1 when the window never came.
Sample measure(WindowPoller& poller, const Case& target) {
    poller.discardEvents();
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        execl(target.program.c_str(), target.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample result;
    double nextPoll = start + 10;
    while (nowMs() - start < 30000) {
        if (const xcb_window_t window = poller.nextMapped(2)) {
            // Read first, while the program is just past its map; the title decides after.
            const Sample mapped{nowMs() - start, peakResidentKb(pid), cpuMs(pid)};
            if (poller.hasTitle(window, target.title)) {
                result = mapped;
                break;
            }
        }
        if (nowMs() >= nextPoll) {
            nextPoll += 10;
            if (poller.titleShown(target.title)) {
                result = {nowMs() - start, peakResidentKb(pid), cpuMs(pid)};
                break;
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return result;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // Let the server drop the window before the next program starts.
    timespec settle{0, 100'000'000};
    nanosleep(&settle, nullptr);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 8 || (argc - 2) % 6 != 0) {
        std::fprintf(stderr,
                     "usage: %s RUNS [LABEL TITLE PROGRAM BASELINE TIME_TARGET MEMORY_TARGET]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Case> cases;
    for (int i = 2; i + 5 < argc; i += 6) {
        Case c;
        c.label = argv[i];
        c.title = argv[i + 1];
        c.program = argv[i + 2];
        if (std::strcmp(argv[i + 3], "-") != 0) {
            for (size_t k = 0; k < cases.size(); ++k)
                if (cases[k].label == argv[i + 3])
                    c.baseline = int(k);
            if (c.baseline < 0) {
                std::fprintf(stderr, "%s: no earlier case \"%s\" to compare with\n", argv[i],
                             argv[i + 3]);
                return 2;
            }
        }
        c.timeTarget = target(argv[i + 4]);
        c.memoryTarget = target(argv[i + 5]);
        cases.push_back(c);
    }

    WindowPoller poller;
    bool complete = true;
    for (int run = -1; run < runs; ++run) {
        // Rotate the order so that no program always follows the same one.
        for (size_t k = 0; k < cases.size(); ++k) {
            Case& current = cases[(k + size_t(run + 1)) % cases.size()];
            const Sample sample = measure(poller, current);
            if (sample.ms < 0) {
                std::fprintf(stderr, "%s: no window titled \"%s\"\n", current.label.c_str(),
                             current.title.c_str());
                complete = false;
                continue;
            }
            if (run >= 0) {
                current.startMs.push_back(sample.ms);
                current.peakKb.push_back(double(sample.peakKb));
                current.cpuMs.push_back(sample.cpuMs);
            }
        }
    }

    printTable("Start-up: exec to window mapped on the X server", runs, cases, "ms", 1, 1,
               &Case::startMs, &Case::timeTarget);
    printTable("Memory at the window: peak resident memory (VmHWM) when it is mapped", runs, cases,
               "MB", 1024, 1, &Case::peakKb, &Case::memoryTarget);
    // No target: where the time to the window is spent waiting, this shows the work alone.
    printTable("Processor time of the program until its window is mapped", runs, cases, "ms", 1, 1,
               &Case::cpuMs, nullptr);
    return complete ? 0 : 1;
}
