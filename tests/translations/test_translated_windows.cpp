// Every window of both programs drawn in every shipped language: each text translated and shown
// whole in its box, menus with one access key per entry and none twice in a menu, and English
// exactly as before once the translation is taken away.
#include "core/game_history.h"
#include "e2e/whole_game.h"
#include "installer_window.h"
#include "language.h"
#include "messages.h"
#include "results/help_commands.h"
#include "ts_file.h"
#include "twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QXmlStreamWriter>
#include <QtTest>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Every language the programs ship, from the build's one list, in alphabetical order.
const QStringList Languages = [] {
    QStringList languages = QString::fromUtf8(PAIRLO_LANGUAGES).split(u',');
    languages.sort();
    return languages;
}();
const QStringList PlayerNames = {"Ada", "Bo", "Chiara", "Dmitri"};

// A text as a window shows it: access key markers taken out.
QString plain(QString text) {
    // The pair "&&" stands for one shown ampersand, so it is parked as \x01 while the single
    // markers are removed and then put back; "&Open && Close" becomes "Open & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Returns, in lower case, the character after the first single '&'. A "&&" pair is stepped over
// whole, so in "Save && &Quit" the key is 'q'. A text with no marker, or one whose only '&' is its
// last character, gives a null QChar.
QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toLower();
        if (text[i] == u'&')
            ++i;
    }
    return QChar();
}

// Why a control's text does not show whole in its box, or an empty string.
QString cutOff(const QWidget* widget) {
    // Rich text is not measured, because its markup would be counted as width. An empty result
    // here and below means the text fits.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString text = plain(label->text());
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QFontMetrics metrics(label->font());
        // The margin is taken off each side of the contents rect: a 200x40 rect with a margin of 4
        // leaves a box of 192x32.
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                         -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // A line may break where the script allows it: between words, or between almost any
            // two characters of Chinese or Japanese.
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            // toNextBoundary() returns -1 past the last break, so the loop ends when `to` is no
            // longer past `from`. Each piece is trimmed so that a trailing space is not counted as
            // width.
            for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from;
                 from = to, to = breaks.toNextBoundary()) {
                const QString word = text.mid(from, to - from).trimmed();
                if (metrics.horizontalAdvance(word) > box.width())
                    return QStringLiteral("the word \"%1\" is wider than its box").arg(word);
            }
            // Wrapping the whole text at the box's width gives the height it needs, and 2 pixels
            // of overflow are forgiven. Text that needs 42 pixels passes in a box 40 high; text
            // that needs 45 is reported.
            const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap, text);
            if (needed.height() > box.height() + 2)
                return QStringLiteral("%1 pixels of text in a box %2 high")
                    .arg(needed.height())
                    .arg(box.height());
            return {};
        }
        // An unwrapped label must fit its full width on one line, and one line's height, with the
        // same 2-pixel allowance.
        if (metrics.horizontalAdvance(text) > box.width())
            return QStringLiteral("%1 pixels wide in a box of %2")
                .arg(metrics.horizontalAdvance(text))
                .arg(box.width());
        if (metrics.height() > box.height() + 2)
            return QStringLiteral("%1 pixels high in a box of %2")
                .arg(metrics.height())
                .arg(box.height());
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QString text = plain(button->text());
        if (text.isEmpty())
            return {};
        // The button's frame on either side.
        const int room = button->width() - 4;
        const int needed = QFontMetrics(button->font()).horizontalAdvance(text);
        if (needed > room)
            return QStringLiteral("%1 pixels wide on a button with room for %2")
                .arg(needed)
                .arg(room);
        return {};
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        // The option takes the combo box's own state, size and font, and its editability, so the
        // style reports the field beside the arrow that the box really has.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        for (int i = 0; i < list->count(); ++i) {
            // The drive list shows the paths of the machine's volumes, long or short.
            if (list->itemText(i).startsWith(u'/'))
                continue;
            // Only the first entry that is too wide is reported.
            const int needed = QFontMetrics(list->font()).horizontalAdvance(list->itemText(i));
            if (needed > room)
                return QStringLiteral("entry \"%1\" is %2 pixels wide in a field of %3")
                    .arg(list->itemText(i))
                    .arg(needed)
                    .arg(room);
        }
    }
    // Any other kind of widget is never reported.
    return {};
}

// Fails with each fault on a line of its own, however many there are.
void expectNone(const QStringList& faults) {
    // Each fault goes out as its own warning before the verify, because the QVERIFY2 message
    // carries only the count.
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

// Every text a player sees or hears in a window, by a name that is the same in every language.
using Texts = QMap<QString, QString>;

// Keys are "title", a control's object name, "<class>#<n>" for unnamed controls, ".name" for
// accessible names, "[i]" for list entries, and "menu i" or "menu item <name>" for menus. The
// counter of unnamed controls runs over every widget in findChildren() order, so an unnamed label
// met after two other unnamed widgets gets "QLabel#3". The keys match across languages only while
// that order stays the same.
Texts textsOf(QWidget* window) {
    Texts texts;
    texts[QStringLiteral("title")] = window->windowTitle();
    int unnamed = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        QString key = widget->objectName();
        if (key.isEmpty())
            key = QStringLiteral("%1#%2").arg(widget->metaObject()->className()).arg(++unnamed);
        if (!widget->accessibleName().isEmpty())
            texts[key + QStringLiteral(".name")] = widget->accessibleName();
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts[key] = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts[key] = button->text();
        else if (const auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts[key + QStringLiteral("[%1]").arg(i)] = list->itemText(i);
    }
    // Menu titles are keyed by their place in the bar. Items are keyed by object name, so items
    // without a name share one key and only the last of them is kept.
    if (const auto* main = qobject_cast<QMainWindow*>(window)) {
        const QList<QAction*> menus = main->menuBar()->actions();
        for (qsizetype i = 0; i < menus.size(); ++i) {
            QAction* menu = menus[i];
            texts[QStringLiteral("menu %1").arg(i)] = menu->text();
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    texts[QStringLiteral("menu item ") + item->objectName()] = item->text();
        }
    }
    // Empty texts are dropped, so separators and blank controls are not counted as left
    // untranslated when an empty text equals an empty text.
    texts.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
    return texts;
}

// The pixel sizes of the fonts of a window's texts, by the names of textsOf().
QMap<QString, int> fontSizesOf(QWidget* window) {
    // Only named labels and buttons are recorded. QFontInfo gives the pixel size of the font
    // actually resolved, not only the one requested.
    QMap<QString, int> sizes;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() &&
            (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
            sizes[widget->objectName()] = QFontInfo(widget->font()).pixelSize();
    return sizes;
}

// Where a named control lies in its parent, and the parent's width.
struct Place {
    // The geometry in the parent's coordinates.
    QRect rect;
    // Kept with the rect so that the mirror position can be worked out from the left-to-right
    // layout alone.
    int parentWidth = 0;
};

// The windows of a language: their texts by window, and what is wrong with them.
struct Survey {
    // Keyed by window name, then by the keys of textsOf().
    QMap<QString, Texts> texts;
    QMap<QString, QMap<QString, int>> fontSizes;
    QMap<QString, QMap<QString, Place>> places;
    // Readable lines, one per fault, collected across all windows.
    QStringList faults;

    // A window that did not open adds only a fault and leaves no entry in the maps, so later
    // lookups by its name find empty maps.
    void look(const QString& name, QWidget* window) {
        if (!window) {
            faults << name + QStringLiteral(": did not open");
            return;
        }
        texts[name] = textsOf(window);
        fontSizes[name] = fontSizesOf(window);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A hidden widget (the pause panel) is sized when it is shown.
            if (!widget->isVisibleTo(window))
                continue;
            // Only visible, named controls that have a parent get a place. Faults are checked for
            // unnamed ones too, and are then reported with an empty name.
            if (!widget->objectName().isEmpty() && widget->parentWidget())
                places[name][widget->objectName()] = {widget->geometry(),
                                                      widget->parentWidget()->width()};
            const QString fault = cutOff(widget);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 %2: %3").arg(name, widget->objectName(), fault);
        }
        // Access keys are checked only on main windows, the ones with a menu bar.
        if (auto* main = qobject_cast<QMainWindow*>(window))
            checkAccessKeys(name, main);
    }

    // Menu titles share one map for the whole bar. Each menu's items get a fresh map, so the same
    // letter may appear in two different menus but not twice within one menu or twice in the bar.
    void checkAccessKeys(const QString& name, QMainWindow* window) {
        QMap<QChar, QString> bar;
        for (QAction* menu : window->menuBar()->actions()) {
            addKey(name, bar, menu->text());
            if (!menu->menu())
                continue;
            QMap<QChar, QString> items;
            // Separators have no text and so no key to check.
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator())
                    addKey(name + QStringLiteral(" ") + plain(menu->text()), items, item->text());
        }
        // Buttons that answer Alt and a letter must not take a menu's letter.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QKeySequence shortcut = button->shortcut();
            // Only shortcuts whose first key takes exactly the Alt modifier are compared, and they
            // are compared only with the letters of the menu bar, not with those of menu items.
            if (shortcut.isEmpty() || shortcut[0].keyboardModifiers() != Qt::AltModifier)
                continue;
            // For letters the Qt key code is the upper-case character code, so Alt+F becomes 'f'
            // and clashes with a menu titled "&File".
            const QChar key = QChar(shortcut[0].key()).toLower();
            if (bar.contains(key))
                faults << QStringLiteral("%1: the button \"%2\" and the menu \"%3\" both take "
                                         "Alt+%4")
                              .arg(name, plain(button->text()), plain(bar[key]), key);
        }
    }

    // The first text to take a key keeps it, and each later one is reported with that first text.
    // "&Save" followed by "&Settings" gives a fault for 's'.
    void addKey(const QString& where, QMap<QChar, QString>& keys, const QString& text) {
        const QChar key = accessKey(text);
        if (key.isNull())
            faults << QStringLiteral("%1: \"%2\" has no access key").arg(where, text);
        else if (keys.contains(key))
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                          .arg(where, keys[key], text, key);
        else
            keys[key] = text;
    }
};

// Players are named in order, so at most four can be asked for. An untimed game gives player i 5+i
// pairs (6, 7, 8 and 9 for four players); a timed one gives each player 21.
void fillResults(GameState& state, int players, bool timed) {
    state.players.clear();
    for (int i = 1; i <= players; ++i)
        state.players.append({PlayerNames[i - 1], timed ? 21 : 5 + i});
    state.pairCount = 21;
    state.timedGame = timed;
    state.timeLimitSeconds = 150;
    state.cardMisses.clear();
    // One miss count per card position, cycling 1, 2, 0.
    for (int position = 1; position <= state.cardCount(); ++position)
        state.cardMisses.append(position % 3);
}

// Opens every window of the game and of the installer in the language installed now.
Survey surveyAllWindows() {
    // Every window opens in a fresh WholeGame, so no state carries over from one window to the
    // next.
    Survey survey;
    // The setup window with four named players, then a board of each size from it.
    for (int size = 0; size < 3; ++size) {
        WholeGame game;
        // When the folder was not copied or the setup window did not open, the survey stops at
        // once and every later window goes unchecked.
        if (!game.copied) {
            survey.faults << QStringLiteral("the game folder could not be copied");
            return survey;
        }
        SetupWindow* intro = game.start();
        if (!intro) {
            survey.look(QStringLiteral("SetupWindow"), nullptr);
            return survey;
        }
        // Three clicks add three rows after the first. Name boxes are numbered from 1.
        for (int i = 1; i < PlayerNames.size(); ++i)
            WholeGame::click(intro->playerPlusButton);
        for (int row = 1; row <= PlayerNames.size(); ++row)
            WholeGame::typeInto(intro->nameBoxes[row], PlayerNames[row - 1]);
        WholeGame::chooseEntry(intro->sizeList, size);
        // The setup window is the same for every size, so it is surveyed only on the first pass.
        if (size == 0)
            survey.look(QStringLiteral("SetupWindow"), intro);
        BoardWindow* board = game.beginGame();
        // Cards are dealt only on a board that opened; look() reports a board that did not.
        if (board)
            game.deal();
        survey.look(QStringLiteral("BoardWindow %1").arg(size), board);
    }
    {
        WholeGame game;
        SetupWindow* intro = game.start();
        // A timed game for one player, for the texts only a timed board shows.
        WholeGame::click(intro->timedGameButton);
        WholeGame::typeInto(intro->nameBoxes[1], PlayerNames[0]);
        BoardWindow* board = game.beginGame();
        if (board)
            game.deal();
        survey.look(QStringLiteral("BoardWindow timed"), board);
    }
    const struct {
        const char* window;
        int players;
        bool timed;
    } results[] = {
        {"RankingWindow", 4, false}, {"RatioWindow", 1, false}, {"TimedResultsWindow", 1, true}};
    for (const auto& result : results) {
        WholeGame game;
        // The state is filled before the window is shown, so the window opens on those results.
        fillResults(game.state, result.players, result.timed);
        survey.look(QLatin1String(result.window), game.windows.show(QLatin1String(result.window)));
    }
    {
        WholeGame game;
        survey.look(QStringLiteral("AboutWindow"),
                    game.windows.show(QStringLiteral("AboutWindow")));
    }
    {
        // A record of every kind for every size, and a row of games of one player.
        WholeGame game;
        QByteArray history;
        // Three records for each card count, nine in all. For 20 cards a lone untimed game has 10
        // pairs and a ratio of 80, then the same game timed with a limit of 150, then a two-player
        // untimed game with no ratio and 23 attempts.
        for (int cards : {20, 30, 42}) {
            const int pairs = cards / 2;
            FinishedGame alone;
            alone.finished = QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC);
            alone.cardCount = cards;
            alone.category = QStringLiteral("Animals");
            alone.players = {{PlayerNames[0], pairs, pairs}};
            alone.attempts = cards;
            alone.secondsUsed = 90;
            alone.ratio = 100 - cards;
            history += historyLine(alone);
            alone.timed = true;
            alone.timeLimitSeconds = 150;
            history += historyLine(alone);
            FinishedGame together = alone;
            together.timed = false;
            together.timeLimitSeconds = 0;
            together.ratio.reset();
            together.players = {{PlayerNames[2], pairs, pairs}, {PlayerNames[3], 0, 3}};
            together.attempts += 3;
            history += historyLine(together);
        }
        // The records are written raw to the history file before the window is opened on them.
        game.writeRaw(QLatin1String(HistoryFileName), history);
        survey.look(QStringLiteral("BestGamesWindow"),
                    game.windows.show(QStringLiteral("BestGamesWindow")));
    }
    {
        WholeGame game;
        // The installer gets its own registry with a factory, since it is not one of the game's
        // own windows.
        WindowRegistry windows;
        windows.registerFactory(QStringLiteral("InstallerWindow"),
                                [&] { return new InstallerWindow(windows, game.platform); });
        auto* installer =
            static_cast<InstallerWindow*>(windows.show(QStringLiteral("InstallerWindow")));
        survey.look(QStringLiteral("InstallerWindow"), installer);
        // Opening the card-set folder fills the list, so the second survey sees the window with
        // entries.
        installer->folderList->openFolder(QStringLiteral(PAIRLO_CARDSETS_DIR));
        // Buttons that show only while a long list or a finished install is on the window.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 installer->previousPageButton, installer->nextPageButton, installer->exitButton,
                 installer->returnButton})
            hidden->show();
        // A second name, so that the first survey of this window is kept rather than overwritten.
        survey.look(QStringLiteral("InstallerWindow with card sets"), installer);
        // Closed, with its pending events processed, before the registry and the game leave scope.
        installer->close();
        WholeGame::flush();
    }
    return survey;
}

// Texts that are data and read the same in every language: names typed by the players, names
// of categories and card sets, addresses.
bool isData(const QString& text) {
    // The match is anchored to the whole text. It accepts the listed names, texts with '@', web
    // addresses, paths, texts with no Latin letter (such as "42" or "–"), and a score such as "Bo:
    // 7", with an optional bullet, an ordinary or no-break space, and an ordinary or full-width
    // colon. It is compiled once, because it is static.
    static const QRegularExpression data(QStringLiteral(
        "^(Pairlo|Ada|Bo|Chiara|Dmitri|Animals|Fruit and Vegetables|Shapes|Outer Space|Flags|"
        "Flowers|Weather|Dominoes|.*@.*|https?://.*|/.*|[^A-Za-z]*|"
        // a player's name and pairs on the board
        "(\u25CF )?(Ada|Bo|Chiara|Dmitri)[\\s\u00a0]?[:\uFF1A][\\s\u00a0]?[0-9]+)$"));
    return data.match(text).hasMatch();
}

} // namespace

// cleanup() runs after each test function, so no test leaves a language or a right-to-left layout
// behind for the next one.
class TranslatedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        installTranslations(QString());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void everyWindowInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        // An empty language means no translation installed: plain English.
        QTest::newRow("en") << QString();
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyWindowInEveryLanguage() {
        QFETCH(QString, language);
        // Computed once, on the first row: cleanup has removed every translation before it runs,
        // so it is the English survey. Later rows reuse it.
        static const Survey english = surveyAllWindows();
        QVERIFY(installTranslations(language));
        // The English row compares English with itself and does not open the windows a second
        // time.
        const Survey translated = language.isEmpty() ? english : surveyAllWindows();
        QStringList faults = translated.faults;
        // What the translation leaves as it is in English has to be a word the translation
        // keeps on purpose or data.
        const TsFile ts =
            readTsFile(QStringLiteral(PAIRLO_SOURCE_DIR "/translations/pairlo_%1.ts")
                           .arg(language.isEmpty() ? QStringLiteral("de") : language));
        // A source whose translation is the same text was left unchanged by the translator on
        // purpose.
        QSet<QString> kept;
        for (const TsMessage& message : ts.messages)
            if (message.translation == message.source)
                kept.insert(message.source);
        if (!language.isEmpty()) {
            // A longer text may take a smaller font, but one still easy to read.
            for (auto window = english.fontSizes.begin(); window != english.fontSizes.end();
                 ++window) {
                // A control missing from the translated survey defaults to its English size and is
                // never reported. Otherwise a font is reported only when it is below both its
                // English size and ReadablePixelSize, so an English font smaller than
                // ReadablePixelSize may not shrink at all.
                const auto& theirs = translated.fontSizes.value(window.key());
                for (auto size = window->begin(); size != window->end(); ++size)
                    if (theirs.value(size.key(), size.value()) <
                        std::min(size.value(), ReadablePixelSize))
                        faults << QStringLiteral("%1 %2: font of %3 pixels instead of %4")
                                      .arg(window.key(), size.key())
                                      .arg(theirs.value(size.key()))
                                      .arg(size.value());
            }
            for (auto window = english.texts.begin(); window != english.texts.end(); ++window) {
                // A text missing from the translated window reads as empty, differs from the
                // English, and is not reported. Texts found only in the translated window are not
                // looked at.
                const Texts& theirs = translated.texts.value(window.key());
                for (auto text = window->begin(); text != window->end(); ++text)
                    if (theirs.value(text.key()) == text.value() && !isData(text.value()) &&
                        !kept.contains(text.value()))
                        faults << QStringLiteral("%1 %2: \"%3\" is not translated")
                                      .arg(window.key(), text.key(), text.value());
            }
        }
        expectNone(faults);
    }

    // A right-to-left window is the left-to-right one in a mirror: every control at the same
    // height and size, as far from the right edge of its parent as it was from the left.
    void everyWindowMirroredRightToLeft() {
        // Both surveys run in the default language. Only the layout direction differs between
        // them.
        const Survey leftToRight = surveyAllWindows();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const Survey rightToLeft = surveyAllWindows();
        QStringList faults;
        for (auto window = leftToRight.places.begin(); window != leftToRight.places.end();
             ++window) {
            const auto& mirrored = rightToLeft.places.value(window.key());
            if (mirrored.isEmpty())
                faults << window.key() + QStringLiteral(": not shown right to left");
            for (auto control = window->begin(); control != window->end(); ++control) {
                const QRect rect = control->rect;
                // The mirror keeps y and size and moves x to parentWidth - x - width. In a parent
                // 800 wide, a control at x 20 and 100 wide is expected at x 680.
                const QRect expected(control->parentWidth - rect.x() - rect.width(), rect.y(),
                                     rect.width(), rect.height());
                // A control missing from the mirrored survey gives a null rect, and so a mismatch.
                const QRect seen = mirrored.value(control.key()).rect;
                if (seen != expected)
                    faults << QStringLiteral("%1 %2: at %3,%4 %5x%6 instead of %7,%8 %9x%10")
                                  .arg(window.key(), control.key())
                                  .arg(seen.x())
                                  .arg(seen.y())
                                  .arg(seen.width())
                                  .arg(seen.height())
                                  .arg(expected.x())
                                  .arg(expected.y())
                                  .arg(expected.width())
                                  .arg(expected.height());
            }
        }
        expectNone(faults);
        // Card 1 lies at the top right of a right-to-left board.
        const Place first = rightToLeft.places.value(QStringLiteral("BoardWindow 0"))
                                .value(QStringLiteral("card[1]"));
        // In a parent 800 wide, the first card's right edge must lie past 600.
        QVERIFY(first.rect.right() > first.parentWidth * 3 / 4);
    }

    // Help > Language shows the setup window in the chosen language at once, with what the
    // player had set kept (a default name in the new language), and keeps the choice for the
    // next start; a right-to-left language turns the window round.
    void languageChosenInTheGame() {
        // Test mode moves QStandardPaths to test locations, so the stored language choice does not
        // touch the real user's settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(setLanguageChoice(QString()));
        WholeGame game;
        SetupWindow* intro = game.start();
        QVERIFY(intro);
        WholeGame::click(intro->playerPlusButton);
        WholeGame::typeInto(intro->nameBoxes[1], QStringLiteral("Ada"));
        // The real window, answered as a player would.
        QStringList offered;
        // The zero timer fires inside the dialog's event loop and answers it as a player would: it
        // reads the entries, picks the one whose data is "de", then presses OK. With no dialog or
        // list it returns, and offered stays empty.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* list =
                dialog ? dialog->findChild<QComboBox*>(QStringLiteral("languageList")) : nullptr;
            if (!list)
                return;
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            list->setCurrentIndex(list->findData(QStringLiteral("de")));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // The checks that follow read what the timer saw, so they rely on trigger() returning only
        // after the dialog is answered.
        intro->languageAction->trigger();
        QVERIFY(offered.contains(QStringLiteral("Deutsch")));
        QVERIFY(offered.contains(QStringLiteral("English")));
        QCOMPARE(offered.value(0), QStringLiteral("Desktop language"));
        // The registry now holds a new setup window built in German. The old pointer must differ
        // from it, and the player count, the typed name and the German default name must carry
        // over.
        auto* german = qobject_cast<SetupWindow*>(game.windows.find(QStringLiteral("SetupWindow")));
        QVERIFY(german);
        QVERIFY(german != intro);
        QVERIFY(german->isVisible());
        QCOMPARE(german->beginGameButton->text(), QStringLiteral("Spiel starten"));
        QCOMPARE(german->playerCountDisplay->text(), QStringLiteral("2"));
        QCOMPARE(german->nameBoxes[1]->text(), QStringLiteral("Ada"));
        QCOMPARE(german->nameBoxes[2]->text(), QStringLiteral("Spieler 2"));
        QCOMPARE(languageChoice(), QStringLiteral("de"));
        WholeGame::flush();

        // Only when Hebrew ships. A right-to-left window puts the begin button in the left half of
        // the background.
        if (Languages.contains(QStringLiteral("he"))) {
            german->switchLanguage(QStringLiteral("he"));
            auto* hebrew =
                qobject_cast<SetupWindow*>(game.windows.find(QStringLiteral("SetupWindow")));
            QVERIFY(hebrew);
            QCOMPARE(hebrew->layoutDirection(), Qt::RightToLeft);
            QVERIFY(hebrew->beginGameButton->x() < hebrew->background->width() / 2);
            german = hebrew;
            WholeGame::flush();
        }
        german->switchLanguage(QStringLiteral("en"));
        auto* english =
            qobject_cast<SetupWindow*>(game.windows.find(QStringLiteral("SetupWindow")));
        QVERIFY(english);
        QCOMPARE(english->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(english->beginGameButton->text(), QStringLiteral("Begin Game"));
        QCOMPARE(english->nameBoxes[2]->text(), QStringLiteral("Player 2"));
        // Choosing English stores "en" rather than an empty choice; the line after it clears the
        // choice for later tests.
        QCOMPARE(languageChoice(), QStringLiteral("en"));
        QVERIFY(setLanguageChoice(QString()));
    }

    // A made-up language whose every text is the English one 40 % longer between marks: every
    // window shows it, so a text the windows show untranslated stands out, and the boxes a
    // longer text would not fit are told.
    void pseudoTranslationThroughEveryWindow() {
        // The German file serves only for its source texts, contexts, comments and plural flags;
        // its German translations are not used.
        const TsFile english =
            readTsFile(QStringLiteral(PAIRLO_SOURCE_DIR "/translations/pairlo_de.ts"));
        QVERIFY(!english.messages.isEmpty());
        QTemporaryDir folder;
        QFile ts(folder.filePath(QStringLiteral("pseudo.ts")));
        QVERIFY(ts.open(QIODevice::WriteOnly));
        QXmlStreamWriter xml(&ts);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("TS"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        // German has two plural forms, so each plural message below gets two forms.
        xml.writeAttribute(QStringLiteral("language"), QStringLiteral("de"));
        // The text goes between ⟪ and ⟫, followed by tildes for two fifths of its length, rounded
        // down. A text of 10 characters gets 4 tildes and becomes 16 long; a text of under 3
        // characters gets none.
        const auto lengthened = [](const QString& text) {
            return QStringLiteral("\u27ea%1%2\u27eb")
                .arg(text, QString(int(text.size() * 2 / 5), u'~'));
        };
        for (const TsMessage& message : english.messages) {
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), message.context);
            xml.writeStartElement(QStringLiteral("message"));
            if (message.numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), message.source);
            if (!message.comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message.comment);
            // The name of the instructions file is a file name, not a text.
            const QString text = message.source == QLatin1String("pairlo.txt")
                                     ? message.source
                                     : lengthened(message.source);
            xml.writeStartElement(QStringLiteral("translation"));
            if (message.numerus) {
                xml.writeTextElement(QStringLiteral("numerusform"), text);
                xml.writeTextElement(QStringLiteral("numerusform"), text);
            } else {
                xml.writeCharacters(text);
            }
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        ts.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(PAIRLO_LRELEASE),
                       {QStringLiteral("-silent"), ts.fileName(), QStringLiteral("-qm"),
                        folder.filePath(QStringLiteral("pseudo.qm"))});
        // lrelease compiles the file to .qm and must finish within 60 seconds with exit code 0.
        QVERIFY(lrelease.waitForFinished(60000));
        QCOMPARE(lrelease.exitCode(), 0);

        // The real translations are removed first, so only the pseudo-translation answers.
        QVERIFY(installTranslations(QString()));
        QTranslator pseudo;
        QVERIFY(pseudo.load(folder.filePath(QStringLiteral("pseudo.qm"))));
        QCoreApplication::installTranslator(&pseudo);
        const Survey survey = surveyAllWindows();
        // Removed before the local translator is destroyed at the end of the test.
        QCoreApplication::removeTranslator(&pseudo);
        // What a text 40 % longer would cut off is told; the languages' own texts are held to
        // their boxes above.
        for (const QString& fault : survey.faults)
            qInfo().noquote() << QStringLiteral("40 % longer:") << fault;
        QStringList faults;
        for (auto window = survey.texts.begin(); window != survey.texts.end(); ++window)
            for (auto text = window->begin(); text != window->end(); ++text)
                if (!text.value().contains(u'\u27ea') && !isData(text.value()))
                    faults << QStringLiteral("%1 %2: \"%3\" is shown untranslated")
                                  .arg(window.key(), text.key(), text.value());
        expectNone(faults);
    }

    // Each call opens a fresh game and reads its setup window.
    void setupWindowFollowsTheLanguage() {
        auto setupTexts = [] {
            WholeGame game;
            SetupWindow* intro = game.start();
            return intro ? textsOf(intro) : Texts();
        };
        const Texts english = setupTexts();
        // More than 20 texts show that the window really opened and was read.
        QVERIFY(english.size() > 20);
        QCOMPARE(english.value(QStringLiteral("beginGameButton")), QStringLiteral("Begin Game"));
        QVERIFY(installTranslations(QStringLiteral("fr")));
        const Texts french = setupTexts();
        // The same keys mean the same controls with non-empty texts, in the same order for unnamed
        // ones.
        QCOMPARE(french.keys(), english.keys());
        QCOMPARE(french.value(QStringLiteral("beginGameButton")), QStringLiteral("Commencer"));
        QStringList same;
        for (auto text = english.begin(); text != english.end(); ++text)
            if (french.value(text.key()) == text.value() && !isData(text.value()))
                same << text.key() + QStringLiteral(": ") + text.value();
        expectNone(same);
        QVERIFY(installTranslations(QString()));
        // Removing the translation must restore every English text exactly.
        QCOMPARE(setupTexts(), english);
    }

    // A name never typed shows as the row's default name in the player's language, as does the
    // English default earlier versions stored; the file keeps what it held, and a typed name
    // stays as typed whatever the language.
    void defaultNamesFollowTheLanguage() {
        WholeGame game;
        // Quoted lines ending in CRLF. Row 1 is empty, row 2 holds the English default, row 3
        // holds a typed name, and there are three players.
        game.writeRaw(QStringLiteral("pairlo.cfg"),
                      "\"catgy=0\"\r\n\"gsize=0\"\r\n\"plyrs=3\"\r\n\"plyr1=\"\r\n"
                      "\"plyr2=Player 2\"\r\n\"plyr3=Chiara\"\r\n\"plyr4=\"\r\n");
        // Each round checks the three rows, optionally types into row 1, and begins a game. It
        // then closes the board, so that the next start opens a setup window again.
        const auto begin = [&](const QString& language, const QStringList& shown,
                               const QString& typed = QString()) {
            QVERIFY(installTranslations(language));
            SetupWindow* intro = game.start();
            QVERIFY(intro);
            for (int row = 1; row <= 3; ++row)
                QCOMPARE(intro->nameBoxes[row]->text(), shown[row - 1]);
            if (!typed.isEmpty())
                WholeGame::typeInto(intro->nameBoxes[1], typed);
            QVERIFY(game.beginGame());
            QCOMPARE(game.state.players.value(0).name, typed.isEmpty() ? shown[0] : typed);
            QCOMPARE(game.state.players.value(1).name, shown[1]);
            game.windows.close(QStringLiteral("BoardWindow"));
            WholeGame::flush();
        };
        begin(QStringLiteral("de"), {"Spieler 1", "Spieler 2", "Chiara"});
        // After the German round the file still holds the empty row and the English default; the
        // translated names shown were not written back.
        const QByteArray kept = game.read(QStringLiteral("pairlo.cfg"));
        QVERIFY(kept.contains("\"plyr1=\"\r\n\"plyr2=Player 2\"\r\n\"plyr3=Chiara\"\r\n"));
        begin(QStringLiteral("fr"), {"Joueur 1", "Joueur 2", "Chiara"}, QStringLiteral("Anna"));
        // A typed name is written as typed and then shows unchanged in English.
        QVERIFY(game.read(QStringLiteral("pairlo.cfg")).contains("\"plyr1=Anna\"\r\n"));
        begin(QString(), {"Anna", "Player 2", "Chiara"});
    }

    // Message boxes speak the language too, their buttons through Qt's own translation.
    void messageBoxesInTheLanguage() {
        QVERIFY(installTranslations(QStringLiteral("de")));
        QStringList seen;
        // The zero timer answers the modal box with No, so askYesNo() must return false.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen << box->windowTitle() << box->text();
            for (QAbstractButton* button : box->buttons())
                seen << plain(button->text());
            box->button(QMessageBox::No)->click();
        });
        QtMessages messages;
        QVERIFY(!messages.askYesNo(
            QCoreApplication::translate("pairlo::InstallerWindow",
                                        "Are you sure you want to exit?"),
            QCoreApplication::translate("pairlo::InstallerWindow", "Pairlo Card Install")));
        QCOMPARE(seen.mid(0, 2), (QStringList{QStringLiteral("Pairlo-Kartensätze installieren"),
                                              QStringLiteral("Möchtest du wirklich aufhören?")}));
        // The buttons come from Qt's own translations, so installTranslations() has to load those
        // as well.
        QVERIFY2(seen.contains(QStringLiteral("Ja")) && seen.contains(QStringLiteral("Nein")),
                 qPrintable(seen.join(u',')));

        WholeGame game;
        editCategoryFile(game.context);
        game.windows.show(QStringLiteral("AboutWindow"));
        openInstructions(game.context);
        // The first message recorded by these calls must be in German.
        QCOMPARE(game.messages.entries.value(0).title, QStringLiteral("Pairlo – Hinweis"));
        QVERIFY(game.messages.entries.value(0).text.startsWith(QStringLiteral("Achtung:")));
    }

    // F1 opens the instructions in the player's language where they are, in English otherwise.
    void instructionsInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("translatedFilePresent");
        QTest::addColumn<QString>("opened");
        // English always opens the base file. German opens its own file only when that file is
        // there.
        QTest::newRow("English") << QString() << true << "pairlo.txt";
        QTest::newRow("German") << "de" << true << "pairlo-de.txt";
        QTest::newRow("German file missing") << "de" << false << "pairlo.txt";
    }
    void instructionsInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, translatedFilePresent);
        QFETCH(QString, opened);
        QVERIFY(installTranslations(language));
        WholeGame game;
        // The base file comes with the copied game folder. The German file is copied in only for
        // rows that want it.
        QFile english(game.path(QStringLiteral("pairlo.txt")));
        QVERIFY(english.exists());
        if (translatedFilePresent)
            QVERIFY(QFile::copy(QDir(QStringLiteral(PAIRLO_GAME_DIR)).filePath("pairlo-de.txt"),
                                game.path(QStringLiteral("pairlo-de.txt"))));
        openInstructions(game.context);
        // Exactly one file must have been opened.
        QCOMPARE(game.launcher.opened, QStringList{game.path(opened)});
    }
};

// QTEST_MAIN creates the application and runs each slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TranslatedWindowsTest)
#include "test_translated_windows.moc"
