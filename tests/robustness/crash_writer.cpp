// Rewrites one file over and over until killed, alternating between two known contents.
#include "items.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Content number `which`: many quoted items, large enough that a kill often lands mid-write.
static QByteArray content(int which) {
    QStringList items;
    for (int i = 0; i < 4000; ++i)
        items.append(QStringLiteral("plyr%1=%2 player number %3").arg(which).arg(i).arg(which));
    return pairlo::writeItems(items);
}

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::puts("ready");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        if (!pairlo::replaceFile(path, content(round % 2)))
            return 1;
    }
}
