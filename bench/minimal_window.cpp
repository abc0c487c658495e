// The baseline program of the start-up and memory benchmarks: one plain Qt Widgets window.
// With --report-memory MS it prints its peak resident memory MS milliseconds after showing and
// quits; otherwise it runs until it is ended.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pairlo Minimal"));
    // The size of the game's setup window.
    window.setFixedSize(495, 415);
    window.show();

    const QStringList arguments = QApplication::arguments();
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
