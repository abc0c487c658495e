// No window shows a text that did not pass through translation: under a pseudo-translation that
// marks every translated text, each window of both programs is opened (the setup window of a
// fresh game folder, the board dealt and resumed, the three results windows, the about window,
// the best games and the installer, with the statuses of an install) and every visible text
// outside the marks has to be data: a player's or a category's name, a number, a time, a path.
#include "core/game_history.h"
#include "e2e/whole_game.h"
#include "install.h"
#include "installer_window.h"
#include "items.h"
#include "language.h"
#include "robustness/file_faults.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Marks every text of the programs' own contexts; Qt's own texts are left to Qt.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source || !*source || !QByteArray(context).startsWith("pairlo"))
            return {};
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }
};

// The names the test types and the names the game folder and the card sets bring: data.
QStringList dataNames = {QStringLiteral("Ada"), QStringLiteral("Bo")};

// What is left of a text once the marked parts and the data are taken out, when it still holds
// a word; an empty string otherwise.
QString unmarkedWords(QString text) {
    static const QRegularExpression innermost(QStringLiteral("⟦[^⟦⟧]*⟧"));
    while (text.contains(innermost))
        text.remove(innermost);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    text.remove(markup);
    static const QRegularExpression addresses(QStringLiteral("\\S*(@|://)\\S*|(^|\\s)/\\S*"));
    text.remove(addresses);
    for (const QString& name : dataNames)
        text.remove(name);
    // Dates are written by the locale, in its own month names.
    static const QRegularExpression dates(QStringLiteral("\\b\\d{1,2}\\.? \\p{L}+\\.? \\d{4}\\b"));
    text.remove(dates);
    for (QChar c : text)
        if (c.isLetter())
            return text.trimmed();
    return {};
}

// Every text a player can see or hear in the window, with where it is.
QList<QPair<QString, QString>> textsOf(QWidget* window) {
    QList<QPair<QString, QString>> texts{{QStringLiteral("title"), window->windowTitle()}};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        texts.append({name + QStringLiteral(" accessible name"), widget->accessibleName()});
        texts.append(
            {name + QStringLiteral(" accessible description"), widget->accessibleDescription()});
        texts.append({name + QStringLiteral(" tooltip"), widget->toolTip()});
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts.append({name, label->text()});
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({name, button->text()});
        else if (const auto* box = qobject_cast<QLineEdit*>(widget))
            texts.append({name, box->text()}), texts.append({name, box->placeholderText()});
        else if (const auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts.append({name + QStringLiteral("[%1]").arg(i), list->itemText(i)});
    }
    if (const auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* menu : main->menuBar()->actions()) {
            texts.append({QStringLiteral("menu"), menu->text()});
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    texts.append({item->objectName(), item->text()}),
                        texts.append(
                            {item->objectName() + QStringLiteral(" tooltip"), item->toolTip()});
        }
    }
    return texts;
}

struct Check {
    QStringList faults;
    void look(const QString& window, QWidget* form) {
        if (!form) {
            faults << window + QStringLiteral(": did not open");
            return;
        }
        for (const auto& [where, text] : textsOf(form))
            if (const QString words = unmarkedWords(text); !words.isEmpty())
                faults << QStringLiteral("%1 %2: \"%3\" (%4)").arg(window, where, text, words);
    }
    void lookAt(const QString& where, const QString& text) {
        if (const QString words = unmarkedWords(text); !words.isEmpty())
            faults << QStringLiteral("%1: \"%2\" (%3)").arg(where, text, words);
    }
};

void fillResults(GameState& state, int players, bool timed) {
    state.players.clear();
    for (int i = 1; i <= players; ++i)
        state.players.append({dataNames.value(i % 2), 21 / players});
    state.pairCount = 21;
    state.timedGame = timed;
    state.timeLimitSeconds = 150;
    state.cardMisses = QList<int>(state.cardCount(), 2);
    state.newRecord = true;
}

} // namespace

class EveryTextTranslatedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(installTranslations(QString()));
        QCoreApplication::installTranslator(&marking);
        // The texts of the game folder's own category file are data.
        WholeGame game;
        QVERIFY(game.start());
        for (const Category& category : game.state.categories)
            dataNames << category.name;
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&marking); }

    // The setup window of a fresh game folder (default names), a board dealt from it, and the
    // same game resumed after the program ended in the middle of it.
    void setupAndBoard() {
        Check check;
        WholeGame game;
        SetupWindow* intro = game.start();
        check.look(QStringLiteral("SetupWindow"), intro);
        QVERIFY(intro);
        for (int i = 1; i < 4; ++i)
            WholeGame::click(intro->playerPlusButton);
        check.look(QStringLiteral("SetupWindow, four players"), intro);
        BoardWindow* board = game.beginGame();
        QVERIFY(board);
        game.deal();
        game.missPair();
        check.look(QStringLiteral("BoardWindow"), game.board());
        board->pauseAction->trigger();
        check.look(QStringLiteral("BoardWindow paused"), game.board());
        game.board()->waitForFiles();
        game.windows.close(QStringLiteral("BoardWindow"));
        WholeGame::flush();

        intro = game.start();
        QVERIFY(intro && intro->resumeAction->isEnabled());
        intro->resumeAction->trigger();
        game.timers.advance(SetupWindow::StartPauseMs);
        WholeGame::flush();
        QVERIFY(game.board());
        check.look(QStringLiteral("BoardWindow resumed"), game.board());
        game.board()->waitForFiles();
        game.windows.close(QStringLiteral("BoardWindow"));
        WholeGame::flush();

        // A timed game alone, with its clock.
        intro = game.start();
        QVERIFY(intro);
        game.messages.scriptAnswers({true}); // Begin Game gives the interrupted game up
        WholeGame::click(intro->timedGameButton);
        QVERIFY(game.beginGame());
        game.deal();
        check.look(QStringLiteral("BoardWindow timed"), game.board());
        expectNone(check.faults);
    }

    void resultsAboutAndBestGames() {
        Check check;
        const struct {
            const char* window;
            int players;
            bool timed;
        } results[] = {{"RankingWindow", 4, false},
                       {"RatioWindow", 1, false},
                       {"TimedResultsWindow", 1, true}};
        for (const auto& result : results) {
            WholeGame game;
            fillResults(game.state, result.players, result.timed);
            check.look(QLatin1String(result.window),
                       game.windows.show(QLatin1String(result.window)));
        }
        {
            WholeGame game;
            check.look(QStringLiteral("AboutWindow"),
                       game.windows.show(QStringLiteral("AboutWindow")));
        }
        {
            WholeGame game;
            QByteArray history;
            for (bool timed : {false, true}) {
                FinishedGame alone;
                alone.finished = QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC);
                alone.cardCount = 20;
                alone.category = dataNames.last();
                alone.players = {{dataNames[0], 10, 4}};
                alone.attempts = 14;
                alone.secondsUsed = 90;
                alone.ratio = 71;
                alone.timed = timed;
                alone.timeLimitSeconds = timed ? 150 : 0;
                history += historyLine(alone);
            }
            FinishedGame together;
            together.finished = QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
            together.cardCount = 30;
            together.category = dataNames.last();
            together.players = {{dataNames[0], 9, 3}, {dataNames[1], 6, 4}};
            together.attempts = 22;
            history += historyLine(together);
            game.writeRaw(QLatin1String(HistoryFileName), history);
            check.look(QStringLiteral("BestGamesWindow"),
                       game.windows.show(QStringLiteral("BestGamesWindow")));
        }
        expectNone(check.faults);
    }

    // The details of a failure to save or read a file come from the programs, not from the C
    // library in its locale's language: the settings saved on a read-only file as the player
    // meets it, then the reasons of a full disk, a missing folder and a folder in place of a file.
    void failureDetails() {
        Check check;
        WholeGame game;
        SetupWindow* intro = game.start();
        QVERIFY(intro);
        QVERIFY(QFile::setPermissions(game.path(QStringLiteral("pairlo.cfg")),
                                      QFile::ReadOwner | QFile::ReadUser));
        QVERIFY(game.beginGame());
        QCOMPARE(game.messages.entries.size(), 1);
        check.lookAt(QStringLiteral("settings read-only"), game.messages.entries[0].text);
        QVERIFY(game.messages.entries[0].text.contains(QStringLiteral("⟦the file is read-only⟧")));
        game.board()->waitForFiles();

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString reason;
        {
            FullDisk full;
            QVERIFY(!replaceFile(folder.filePath(QStringLiteral("big")), QByteArray(64 * 1024, 'x'),
                                 &reason));
        }
        check.lookAt(QStringLiteral("full disk"), reason);
        QVERIFY(!replaceFile(folder.filePath(QStringLiteral("missing/pairlo.cfg")), "x", &reason));
        check.lookAt(QStringLiteral("missing folder"), reason);
        QByteArray bytes;
        QVERIFY(!readFileBytes(folder.path(), bytes, &reason));
        check.lookAt(QStringLiteral("folder for a file"), reason);
        QVERIFY(!readFileBytes(folder.filePath(QStringLiteral("none")), bytes, &reason));
        check.lookAt(QStringLiteral("missing file"), reason);
        expectNone(check.faults);
    }

    // The installer's window with card sets listed, and every status of an install that
    // replaces a picture the game folder already holds.
    void installer() {
        Check check;
        WholeGame game;
        WindowRegistry windows;
        windows.registerFactory(QStringLiteral("InstallerWindow"),
                                [&] { return new InstallerWindow(windows, game.platform); });
        auto* form = static_cast<InstallerWindow*>(windows.show(QStringLiteral("InstallerWindow")));
        QVERIFY(form);
        form->folderList->openFolder(QStringLiteral(PAIRLO_CARDSETS_DIR));
        for (int i = 1; i <= form->cardSetCount; ++i)
            dataNames << form->cardSetNames[i];
        check.look(QStringLiteral("InstallerWindow"), form);
        form->close();
        WholeGame::flush();

        QTemporaryDir source;
        QVERIFY(source.isValid());
        for (const char* name : {"tsta.gif", "tstb.gif"}) {
            QFile file(source.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QFile old(game.path(QLatin1String(name)));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        QStringList statuses;
        InstallHooks hooks;
        hooks.setStatus = [&](const QString& text) { statuses << text; };
        const InstallOutcome outcome = installCardSets(
            source.path(), game.platform.gameFolder,
            {CardSet{QStringLiteral("Tests"), QStringLiteral("tst")}}, game.messages, hooks);
        QCOMPARE(outcome, InstallOutcome::Completed);
        QVERIFY(statuses.size() >= 4);
        for (const QString& status : statuses)
            check.lookAt(QStringLiteral("install status"), status);
        expectNone(check.faults);
    }

private:
    static void expectNone(const QStringList& faults) {
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts not translated").arg(faults.size())));
    }

    MarkingTranslator marking;
};

QTEST_MAIN(EveryTextTranslatedTest)
#include "test_every_text_translated.moc"
