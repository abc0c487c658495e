// Rewrites one file over and over until killed, alternating between two known contents: many
// items, or with "saved" after the path, two saved games as the board writes them.
#include "items.h"
#include "core/saved_game.h"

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

// Saved game number `which`: the same game one attempt apart.
static pairlo::SavedGame savedGame(int which) {
    pairlo::SavedGame game;
    game.category = QStringLiteral("Animals");
    game.pairCount = 21;
    game.cover = QStringLiteral("blank1.gif");
    for (int i = 0; i < 21; ++i)
        game.faces << QStringLiteral("ani%1.gif").arg(i) << QStringLiteral("ani%1.gif").arg(i);
    game.cardMisses = QList<int>(42, 0);
    game.players = {{QStringLiteral("Ann"), 0, which}, {QStringLiteral("Bo"), 0, 0}};
    game.currentPlayer = 1 + which;
    game.attemptsSinceShuffle = which;
    game.cardMisses[0] = game.cardMisses[2] = which;
    return game;
}

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool saved = argc > 2 && QByteArray(argv[2]) == "saved";
    std::puts("ready");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        const bool written = saved ? pairlo::writeSavedGame(path, savedGame(round % 2))
                                   : pairlo::replaceFile(path, content(round % 2));
        if (!written)
            return 1;
    }
}
