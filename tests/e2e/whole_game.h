// The whole game program on virtual time: its real windows in a copy of the generated game
// folder, with recorded timers, sounds, messages, launcher and screen.
#pragma once

#include "board/board_window.h"
#include "fake_game.h"
#include "results/ranking_window.h"
#include "results/ratio_window.h"
#include "results/timed_results_window.h"
#include "setup/open_setup.h"
#include "setup/setup_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace pairlo::testing {

// Copies the pictures, sounds and files of the generated default game folder into `target`.
inline bool copyDefaultGameFolder(const QString& target) {
    const QDir source(QStringLiteral(PAIRLO_GAME_DIR));
    const QStringList names = source.entryList(
        {QStringLiteral("*.gif"), QStringLiteral("*.wav"), QStringLiteral("pairlo.cfg"),
         QStringLiteral("pairlo.ini"), QStringLiteral("pairlo.txt")},
        QDir::Files);
    if (!names.contains(QStringLiteral("pairlo.cfg")) ||
        !names.contains(QStringLiteral("pairlo.ini")))
        return false;
    for (const QString& name : names)
        if (!QFile::copy(source.filePath(name), target + u'/' + name))
            return false;
    return true;
}

class WholeGame : public FakeGame {
public:
    explicit WholeGame(quint64 seed = 20261213) : FakeGame(seed) {
        copied = folder.isValid() && copyDefaultGameFolder(folder.path());
        registerGameWindows(context);
    }

    bool copied = false;

    SetupWindow* intro() const { return window<SetupWindow>("SetupWindow"); }
    BoardWindow* board() const { return window<BoardWindow>("BoardWindow"); }

    // Deletes the windows that have closed, as the event loop would.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The program's start: the setup window opens and loads.
    SetupWindow* start() {
        openSetupWindow(context);
        return intro();
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Replaces the text of a name box the way a player does: select all, then type.
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Moves a drop-down list down to `position` with the arrow key, as a player can.
    static void chooseEntry(QComboBox* list, int position) {
        while (list->currentIndex() < position)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > position)
            QTest::keyClick(list, Qt::Key_Up);
    }

    // "Begin Game", then the pause after the start sound: the board is open afterwards.
    BoardWindow* beginGame() {
        click(intro()->beginGameButton);
        timers.advance(SetupWindow::StartPauseMs);
        flush();
        return board();
    }

    // Lets the deal run until the cards can be clicked.
    void deal() {
        const BoardLayout* layout = boardLayoutFor(state.pairCount);
        QVERIFY(layout);
        timers.advance(pause::DealStart + state.cardCount() * layout->dealStepDelay +
                       pause::StartPlay);
    }

    // Lets the steps after an attempt run until the cards are free again or the board has gone.
    void settle() {
        for (int step = 0; step < 10'000; ++step) {
            BoardWindow* form = board();
            if (!form || !form->turnTimer.isEnabled())
                return;
            const qint64 next = timers.msUntilNextTick();
            timers.advance(next < 1 ? 1 : next);
        }
        QFAIL("the board never let go of its cards");
    }

    bool onBoard(int position) const { return board() && !board()->cards[position]->isHidden(); }
    // Two cards on the board with the same picture, read from the board as a player remembers.
    QPair<int, int> findPair() const {
        for (int a = 1; a <= state.cardCount(); ++a)
            for (int b = a + 1; b <= state.cardCount(); ++b)
                if (onBoard(a) && onBoard(b) && board()->cardFace(a) == board()->cardFace(b))
                    return {a, b};
        return {0, 0};
    }
    // Two cards on the board that do not match, the first one being `first` when given.
    QPair<int, int> findMiss(int first = 0, int notSecond = 0) const {
        for (int a = 1; a <= state.cardCount(); ++a) {
            if ((first && a != first) || !onBoard(a))
                continue;
            for (int b = 1; b <= state.cardCount(); ++b)
                if (b != a && b != notSecond && onBoard(b) &&
                    board()->cardFace(a) != board()->cardFace(b))
                    return {a, b};
        }
        return {0, 0};
    }

    // Turns two cards and waits for the board to be ready for the next attempt.
    void attempt(int a, int b) {
        QVERIFY(a > 0 && b > 0);
        click(board()->cards[a]);
        click(board()->cards[b]);
        settle();
    }
    void matchPair() {
        const auto [a, b] = findPair();
        attempt(a, b);
    }
    void missPair() {
        const auto [a, b] = findMiss();
        attempt(a, b);
    }

    // Sounds played since `mark` (a count of played names).
    qsizetype soundMark() const { return sound.playedNames().size(); }
    QStringList soundsSince(qsizetype mark) const { return sound.playedNames().mid(mark); }
};

} // namespace pairlo::testing
