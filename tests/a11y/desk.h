// A game folder of small pictures, the platform fakes and all the game's windows, for playing
// the game from the keyboard and reading it through the accessibility interfaces.
#pragma once

#include "board/board_window.h"
#include "fake_game.h"
#include "items.h"

#include <QImage>

namespace pairlo::testing {

struct Desk : FakeGame {
    Desk() : FakeGame(1234) {
        registerGameWindows(context);
        for (int i = 1; i <= 24; ++i)
            writePicture(QStringLiteral("pic%1.gif").arg(i, 2, 10, QChar(u'0')), i);
        writePicture(QStringLiteral("blank1.gif"), 0);
        writeRaw(QStringLiteral("pairlo.cfg"),
                 writeItems({"CATGY=1", "GSIZE=0", "INTER=off", "TIMED=off", "GTIME=1:00",
                             "PLYRS=1", "PLYR1=Ann", "PLYR2=Bob", "PLYR3=", "PLYR4="}));
        writeRaw(QStringLiteral("pairlo.ini"), writeItems({"CATEGORY=Pictures.pic"}));
        writeRaw(QStringLiteral("pairlo.txt"), "How to play");
    }

    void writePicture(const QString& name, int hue) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((hue * 37) % 360, 200, 220));
        // PNG data under a .gif name: the board decides the format by the content.
        image.save(path(name), "PNG");
    }

    void setGame(int pairs, int players, bool timed = false) {
        state.categories = {{QStringLiteral("Pictures"), QStringLiteral("pic")}};
        state.selectedCategory = 1;
        state.pairCount = pairs;
        state.players.clear();
        for (int i = 1; i <= players; ++i)
            state.players.append({QStringLiteral("Player%1").arg(i), 0});
        state.currentPlayer = 0;
        state.timedGame = timed;
        state.timeLimitSeconds = 60;
        state.intermittentShuffle = false;
    }

    BoardWindow* board() const {
        return qobject_cast<BoardWindow*>(windows.find(QStringLiteral("BoardWindow")));
    }
    NamedWindow* form(const char* name) const { return windows.find(QString::fromLatin1(name)); }

    // Opens the board and runs the deal through to the start of play.
    BoardWindow* startBoard() {
        windows.show(QStringLiteral("BoardWindow"));
        if (const BoardLayout* layout = boardLayoutFor(state.pairCount))
            timers.advance(pause::DealStart + state.cardCount() * layout->dealStepDelay +
                           pause::StartPlay);
        return board();
    }
    // Runs the steps after an attempt until the cards are free again or the board has closed.
    void settle() {
        for (int t = 0; t < 5000 && board() && board()->turnTimer.isEnabled(); ++t)
            timers.advance(1);
    }
    // The partner of the card at a position.
    int partnerOf(int position) const {
        for (int p = 1; p <= state.cardCount(); ++p)
            if (p != position && board()->cardFace(p) == board()->cardFace(position))
                return p;
        return 0;
    }
};

// Makes the window the active one, so that its shortcuts and access keys work.
inline bool activate(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Sends a key to whatever holds the window's focus, or to the window itself.
inline void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace pairlo::testing
