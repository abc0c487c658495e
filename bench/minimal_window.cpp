// The baselines of the start-up and memory benchmarks: one plain Qt Widgets window (a label), or (built as
// pairlo-bench-menubar) a main window with a menu bar of three menus like the game's setup window.
// With --report-memory MS it prints its peak resident memory MS milliseconds after showing and
// quits; otherwise it runs until it is ended. --full-screen shows the window full screen, as the
// baseline of a board filling the screen.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The client area has the size of the game's setup window.
const QSize ClientSize(495, 415);

// A bare window shows one line of text, so that it pays for fonts as every real window does.
[[maybe_unused]] std::unique_ptr<QWidget> plainWindow() {
    auto window = std::make_unique<QLabel>(QStringLiteral("Hello from a bare Qt window."));
    window->setAlignment(Qt::AlignCenter);
    window->setWindowTitle(QStringLiteral("Pairlo Minimal"));
    window->setFixedSize(ClientSize);
    return window;
}

[[maybe_unused]] std::unique_ptr<QWidget> menuBarWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Pairlo Menu Bar"));
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu* edit = window->menuBar()->addMenu(QStringLiteral("&Edit Categories"));
    edit->addAction(QStringLiteral("&Run Cardset Installer"));
    edit->addAction(QStringLiteral("Edit &INI File Directly"));
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&How to Play"))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("&About"));
    auto* client = new QWidget;
    client->setFixedSize(ClientSize);
    window->setCentralWidget(client);
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
#ifdef PAIRLO_BENCH_MENU_BAR
    const std::unique_ptr<QWidget> window = menuBarWindow();
#else
    const std::unique_ptr<QWidget> window = plainWindow();
#endif
    if (arguments.contains(QStringLiteral("--full-screen"))) {
        // Free to take the screen's size.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (auto* main = qobject_cast<QMainWindow*>(window.get()))
            main->centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->showFullScreen();
        // Without a window manager the state alone does not resize the window.
        window->setGeometry(window->screen()->geometry());
    } else {
        window->show();
    }

    const int option = arguments.indexOf(QStringLiteral("--report-memory"));
    if (option > 0) {
        const int delayMs = arguments.value(option + 1).toInt();
        QTimer::singleShot(delayMs, &application, [] {
            std::printf("peak_kb %ld\n", peakResidentKb());
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    return application.exec();
}
