// A board window over a game folder of its own, with the platform fakes and virtual time.
#pragma once

#include "board/board_window.h"
#include "items.h"
#include "platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pairlo;

namespace board_fixture {

// A column of the current data row, for use inside an expression.
template <typename T> T column(const char* name) {
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// A results window that only has to exist.
class StandInForm : public NamedWindow {
public:
    using NamedWindow::NamedWindow;
};

struct Choice {
    int pairs = 10;
    int players = 1;
    bool timed = false;
    bool shuffle = false;
    QString clock = QStringLiteral("1:00");
    int currentPlayer = 0;
    // The computer's strength in each seat from the second on; 0 for a person.
    QList<int> computers = {};
    // Real Qt timers and real message boxes in place of virtual time and the recorder.
    bool real = false;
};

// Records the boxes and lets time pass while each one is open, as a player who takes a while.
class SlowMessages : public RecordingMessages {
public:
    std::function<void()> whileOpen;
    void show(const QString& text, const QString& title, MessageIcon icon) override {
        if (whileOpen)
            whileOpen();
        RecordingMessages::show(text, title, icon);
    }
    bool askYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        if (whileOpen)
            whileOpen();
        return RecordingMessages::askYesNo(text, title, icon);
    }
};

// A game folder with decodable pictures and covers, the platform fakes and a window registry.
struct Board {
    QTemporaryDir dir;
    ManualTimerHost timers;
    QtTimerHost realTimers;
    RecordingSoundDevice sound;
    SlowMessages messages;
    QtMessages realMessages;
    RecordingLauncher launcher;
    FixedScreenMetrics screen{1280};
    Random random{1234};
    Platform platform;
    GameState state;
    WindowRegistry windows;
    GameContext context{state, platform, windows};
    QPointer<BoardWindow> form;

    explicit Board(const Choice& game, int pictures = 24, bool undecodable = false)
        : platform{dir.path(), game.real ? static_cast<TimerHost&>(realTimers) : timers,
                   sound,      game.real ? static_cast<Messages&>(realMessages) : messages,
                   launcher,   screen,
                   random} {
        for (int i = 1; i <= pictures; ++i)
            writePicture(QStringLiteral("pic%1.gif").arg(i, 2, 10, QChar(u'0')), i);
        writePicture(QStringLiteral("blank1.gif"), 0);
        if (undecodable) {
            QFile broken(dir.path() + QStringLiteral("/pic01.gif"));
            if (broken.open(QIODevice::WriteOnly))
                broken.write("not a picture");
        }
        state.categories = {{QStringLiteral("Pictures"), QStringLiteral("pic")}};
        state.selectedCategory = 1;
        state.pairCount = game.pairs;
        for (int i = 1; i <= game.players; ++i) {
            state.players.append({QStringLiteral("Player%1").arg(i), 0});
            if (const int computer = game.computers.value(i - 2); i >= 2 && computer != 0) {
                state.players.last().name = QStringLiteral("Computer %1").arg(i);
                state.players.last().computer = ComputerStrength(computer);
            }
        }
        state.currentPlayer = game.currentPlayer;
        state.timedGame = game.timed;
        state.timeLimitSeconds = clockSeconds(game.clock);
        state.intermittentShuffle = game.shuffle;
        state.cardMisses =
            QList<int>(MaxCards, 7); // the board must reset what an earlier game left

        windows.registerFactory("BoardWindow", [this] { return new BoardWindow(context); });
        for (const char* name :
             {"RankingWindow", "RatioWindow", "TimedResultsWindow", "AboutWindow"})
            windows.registerFactory(
                name, [this, name] { return new StandInForm(windows, QString::fromLatin1(name)); });
    }

    ~Board() {
        for (const QString& name : windows.openNames())
            delete windows.find(name);
        delete form.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void writePicture(const QString& name, int hue) {
        QImage image(60, 44, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((hue * 37) % 360, 200, 220));
        // PNG data under a .gif name: the board decides the format by the content.
        image.save(dir.path() + u'/' + name, "PNG");
    }

    BoardWindow* open() {
        form = qobject_cast<BoardWindow*>(windows.show("BoardWindow"));
        return form;
    }

    int dealMs() const {
        const BoardLayout* layout = boardLayoutFor(state.pairCount);
        return pause::DealStart + state.cardCount() * layout->dealStepDelay + pause::StartPlay;
    }

    // Opens the board and runs the deal through to the start of play.
    BoardWindow* start() {
        open();
        if (form)
            timers.advance(dealMs());
        return form;
    }

    void click(int position) { QTest::mouseClick(form->cards[position], Qt::LeftButton); }

    // Positions of a matching pair still on the board, and of two cards that do not match.
    QPair<int, int> pair() const {
        for (int a = 1; a <= state.cardCount(); ++a)
            for (int b = a + 1; b <= state.cardCount(); ++b)
                if (!form->cards[a]->isHidden() && form->cardFace(a) == form->cardFace(b))
                    return {a, b};
        return {0, 0};
    }
    QPair<int, int> miss() const {
        for (int a = 1; a <= state.cardCount(); ++a)
            for (int b = a + 1; b <= state.cardCount(); ++b)
                if (!form->cards[a]->isHidden() && !form->cards[b]->isHidden() &&
                    form->cardFace(a) != form->cardFace(b))
                    return {a, b};
        return {0, 0};
    }

    // Clicks a pair, or two different cards, and waits until the cards are free again.
    void findPair() {
        const auto [a, b] = pair();
        click(a);
        click(b);
        settle();
    }
    // Runs the steps after an attempt until the cards are free again or the board has closed.
    void settle() {
        for (int t = 0;
             t < 5000 && form && windows.isOpen("BoardWindow") && form->turnTimer.isEnabled(); ++t)
            timers.advance(1);
    }
    void missPair() {
        const auto [a, b] = miss();
        click(a);
        click(b);
        timers.advance(3000);
    }
    // A miss, and the steps after it until the cards are free again, not a moment longer.
    void missAndSettle() {
        const auto [a, b] = miss();
        click(a);
        click(b);
        settle();
    }

    QStringList soundsSince(qsizetype from) const { return sound.playedNames().mid(from); }
    int faceUpCount() const {
        int count = 0;
        for (int p = 1; p <= state.cardCount(); ++p)
            count += form->cards[p]->pictureName() == form->game().coverFileName ? 0 : 1;
        return count;
    }
    bool cardsEnabled() const {
        for (int p = 1; p <= state.cardCount(); ++p)
            if (!form->cards[p]->isHidden() && !form->cards[p]->isEnabled())
                return false;
        return true;
    }
    // Lets time pass a millisecond at a time until the number of face-up cards changes; the time
    // it took, or -1 when nothing changed within `limit`.
    int untilFacesChange(int limit = 5000) {
        const int before = faceUpCount();
        for (int t = 1; t <= limit; ++t) {
            timers.advance(1);
            if (!form || !windows.isOpen("BoardWindow") || faceUpCount() != before)
                return t;
        }
        return -1;
    }
    int visibleCards() const {
        int count = 0;
        for (int p = 1; p <= state.cardCount(); ++p)
            count += form->cards[p]->isHidden() ? 0 : 1;
        return count;
    }
};

} // namespace board_fixture

using namespace board_fixture;
