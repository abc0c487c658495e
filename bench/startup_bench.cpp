// Start-up benchmark: starts each program itself and polls the X server on one connection every
// 2 ms until a viewable top-level window with the program's title appears. The clock starts just
// before the program is forked and executed. Runs are interleaved, after one unmeasured round.
//
// pairlo-bench-startup RUNS TARGET BASE_LABEL BASE_TITLE BASE_PROGRAM [LABEL TITLE PROGRAM]...
#include "report.h"

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Case {
    std::string label;
    std::string title;
    std::string program;
    std::vector<double> startMs;
    std::vector<double> peakKb;
};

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
    }
    ~WindowPoller() { xcb_disconnect(connection); }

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
        for (xcb_get_property_cookie_t cookie : names) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
            if (reply) {
                const int length = xcb_get_property_value_length(reply);
                const char* value = static_cast<const char*>(xcb_get_property_value(reply));
                if (length == int(title.size()) && std::memcmp(value, title.data(), length) == 0)
                    found = true;
            }
            std::free(reply);
        }
        return found;
    }

private:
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

// Milliseconds from exec to the window, and the program's peak resident memory then; -1 when
// the window never came.
std::pair<double, long> measure(WindowPoller& poller, const Case& target) {
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        execl(target.program.c_str(), target.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::pair<double, long> result{-1, -1};
    double next = start;
    while (nowMs() - start < 30000) {
        if (poller.titleShown(target.title)) {
            result = {nowMs() - start, peakResidentKb(pid)};
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return result;
        next += 2.0;
        const double wait = next - nowMs();
        if (wait > 0) {
            timespec pause{0, long(wait * 1e6)};
            nanosleep(&pause, nullptr);
        }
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
    if (argc < 9 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr,
                     "usage: %s RUNS TARGET BASE_LABEL BASE_TITLE BASE_PROGRAM "
                     "[LABEL TITLE PROGRAM]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const double target = std::atof(argv[2]);
    std::vector<Case> cases;
    for (int i = 3; i + 2 < argc; i += 3)
        cases.push_back(Case{argv[i], argv[i + 1], argv[i + 2], {}, {}});

    WindowPoller poller;
    bool complete = true;
    for (int run = -1; run < runs; ++run) {
        // Rotate the order so that no program always follows the same one.
        for (size_t k = 0; k < cases.size(); ++k) {
            Case& current = cases[(k + size_t(run + 1)) % cases.size()];
            const auto [ms, kb] = measure(poller, current);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no window titled \"%s\"\n", current.label.c_str(),
                             current.title.c_str());
                complete = false;
                continue;
            }
            if (run >= 0) {
                current.startMs.push_back(ms);
                current.peakKb.push_back(double(kb));
            }
        }
    }

    bench::Table table(
        "Start-up: exec to window mapped on the X server", runs,
        {"program", "median ms", "min ms", "max ms", "peak RSS MB", "ratio", "target", "verdict"});
    const double baseline = bench::median(cases[0].startMs);
    bool allMet = complete;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const double med = bench::median(c.startMs);
        std::vector<std::string> row{c.label, bench::fixed(med, 1),
                                     bench::fixed(bench::minimum(c.startMs), 1),
                                     bench::fixed(bench::maximum(c.startMs), 1),
                                     bench::fixed(bench::median(c.peakKb) / 1024.0, 1)};
        if (i == 0) {
            row.insert(row.end(), {"baseline", "", ""});
        } else {
            const double ratio = med / baseline;
            const bool met = !c.startMs.empty() && ratio <= target;
            allMet = allMet && met;
            row.insert(row.end(), {bench::fixed(ratio, 2), "<= " + bench::fixed(target, 2),
                                   met ? "PASS" : "MISS"});
        }
        table.add(row);
    }
    table.print();
    (void)allMet;
    return complete ? 0 : 1;
}
