// The installer window driven as a player would, with fakes only at the platform boundary.
#include "fake_platform.h"
#include "install.h"
#include "installer_window.h"
#include "robustness/file_faults.h"
#include "status_line.h"

#include <QImage>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Creates or truncates the file at path and writes the bytes unchanged; a failed open is recorded
// as a test failure through QVERIFY, which returns from this helper only, so the calling test goes
// on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A game folder with its category file beside the distribution folder of card sets, and the
// installer window open on it.
struct Fixture : FakePlatform {
    // The distribution folder of card sets, inside the fake platform's folder; tests compare the
    // folder list against QDir::cleanPath of it because the list reports cleaned paths.
    QString sets = folder.filePath("pairlo-cardsets");
    WindowRegistry windows;
    // Filled in by the constructor from the registry's show; tests reach every widget and field of
    // the window through it.
    InstallerWindow* form = nullptr;

    // For cardSets = 12 this writes set01.plc to set12.plc, each with the name "Set NN", the
    // prefix "sNN" and one picture "sNNa.gif". The game's ini starts with a single category, so an
    // install can be seen appending lines after it. The factory must be registered before show,
    // because show builds the window from it.
    explicit Fixture(int cardSets = 0) : FakePlatform(7, QStringLiteral("pairlo")) {
        QDir(folder.path()).mkdir("pairlo-cardsets");
        writeRaw("pairlo.ini", "\"category=Colours.colo\"\r\n");
        for (int i = 1; i <= cardSets; ++i) {
            // Zero-padded to two digits, so 3 becomes "03" and the files sort in number order.
            const QString number = QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
            writeFile(sets + "/set" + number + ".plc",
                      ("name: Set " + number + "\r\nprefix: s" + number + "\r\n").toUtf8());
            writeFile(sets + "/s" + number + "a.gif", "picture");
        }
        windows.registerFactory("InstallerWindow",
                                [this] { return new InstallerWindow(windows, platform); });
        form = static_cast<InstallerWindow*>(windows.show("InstallerWindow"));
    }
    // Closes the window only while it is still open, because some tests close it themselves.
    // Posted deferred deletes are then delivered, so a window queued with deleteLater is destroyed
    // while the fake platform it was given still exists.
    ~Fixture() {
        if (windows.isOpen("InstallerWindow"))
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the folder as a double click in the folder list does.
    void open(const QString& path) {
        // A false result from openFolder fails the test at once instead of leaving later checks to
        // fail on stale rows.
        if (!form->folderList->openFolder(path))
            QFAIL("folder cannot be opened");
    }
    // Rows are numbered 1 to 10, matching the window's one-based ticks and titles; index 0 is
    // never read.
    QStringList rowTitles() const {
        QStringList titles;
        for (int row = 1; row <= 10; ++row)
            titles.append(form->titles[row]->text());
        return titles;
    }
    QList<bool> rowsEnabled() const {
        QList<bool> enabled;
        for (int row = 1; row <= 10; ++row)
            enabled.append(form->ticks[row]->isEnabled());
        return enabled;
    }
    // The install button is the marker for the selection view, because the finished-install view
    // hides it (see installsTheTickedCardSets).
    bool inSelectionView() const { return !form->installButton->isHidden(); }
};

// For example, setNames(21, 25) gives "Set 21" to "Set 25", the titles the last page of 25 sets
// shows.
QStringList setNames(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names.append(QStringLiteral("Set %1").arg(i, 2, 10, QChar(u'0')));
    return names;
}

} // namespace

class TestCardInstallWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheCardSetFolderWithoutScanning();
    void pagesThroughTheRows();
    void folderChangeClearsTheRows();
    void unreadableFolderClearsTheRows();
    void driveChangeFollowsTheInstallFolder_data();
    void driveChangeFollowsTheInstallFolder();
    void showsTheSamplePicture();
    void reachesTheOwnCardSetsInOneStep();
    void installsTheTickedCardSets();
    void refusesAnInstall_data();
    void refusesAnInstall();
    void returnsToTheGame_data();
    void returnsToTheGame();
    void menuExitAsksFirst();
    void menuExitStopsTheInstallBetweenFiles();
    void statusLineShowsOneTextAFrame();
};

// The window opens on the card-set folder but does not scan it: the count stays 0, the status asks
// the player to navigate, and all ten rows stay disabled until a folder is opened. QTRY_COMPARE
// waits because the sample picture only gets its size once the window is up.
void TestCardInstallWindow::opensOnTheCardSetFolderWithoutScanning() {
    Fixture f(3);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Pairlo Card Install - Version 1.00"));
    QCOMPARE(f.form->centralWidget()->size(), QSize(629, 478));
    QCOMPARE(f.form->folderList->path(), QDir::cleanPath(f.sets));
    QCOMPARE(f.form->driveList->itemText(0), QDir::rootPath());
    QCOMPARE(f.form->cardSetCount, 0);
    QCOMPARE(f.form->statusLabel->text(), status::navigate());
    QCOMPARE(f.rowsEnabled(), QList<bool>(10, false));
    QTRY_COMPARE(f.form->sample->pixmap().size(), QSize(242, 178)); // once the window is up
    QVERIFY(f.form->exitButton->isHidden() && f.form->returnButton->isHidden());
    QVERIFY(f.form->previousPageButton->isHidden() && f.form->nextPageButton->isHidden());
}

// 25 sets fill pages 0, 1 and 2 with 10, 10 and 5 rows. A tick belongs to a set, not to a row:
// ticking row 2 on page 0 marks Set 02, row 2 on page 1 shows unticked for Set 12, and going back
// restores the tick, with cardSetTicks[2] holding 1. A further Next on the last page keeps the
// page at 2, and three Previous clicks from page 2 stop at 0.
void TestCardInstallWindow::pagesThroughTheRows() {
    Fixture f(25);
    f.open(f.sets);
    QCOMPARE(f.form->statusLabel->text(), QStringLiteral("Found 25 Cardsets."));
    QVERIFY(!f.form->previousPageButton->isHidden() && !f.form->nextPageButton->isHidden());
    QCOMPARE(f.rowTitles(), setNames(1, 10));
    f.form->ticks[2]->click();

    f.form->nextPageButton->click();
    QCOMPARE(f.rowTitles(), setNames(11, 20));
    QVERIFY(!f.form->ticks[2]->isChecked());
    f.form->nextPageButton->click();
    QCOMPARE(f.rowTitles(), setNames(21, 25) + QStringList(5, QString()));
    QCOMPARE(f.rowsEnabled(),
             QList<bool>({true, true, true, true, true, false, false, false, false, false}));
    f.form->nextPageButton->click();
    QCOMPARE(f.form->listPage, 2);

    f.form->previousPageButton->click();
    f.form->previousPageButton->click();
    f.form->previousPageButton->click();
    QCOMPARE(f.form->listPage, 0);
    QCOMPARE(f.rowTitles(), setNames(1, 10));
    QVERIFY(f.form->ticks[2]->isChecked());
    QCOMPARE(f.form->cardSetTicks[2], 1);
}

// Opening another folder drops the count, the ticks and the titles together, while the paging
// buttons, once shown, stay visible.
void TestCardInstallWindow::folderChangeClearsTheRows() {
    Fixture f(12);
    f.open(f.sets);
    f.form->ticks[1]->click();
    f.open(f.gameFolder);
    QCOMPARE(f.form->cardSetCount, 0);
    QCOMPARE(f.form->cardSetTicks[1], 0);
    QCOMPARE(f.rowTitles(), QStringList(10, QString()));
    QCOMPARE(f.rowsEnabled(), QList<bool>(10, false));
    QVERIFY(!f.form->ticks[1]->isChecked());
    QCOMPARE(f.form->statusLabel->text(), status::noCardSets());
    QVERIFY(!f.form->previousPageButton->isHidden() && !f.form->nextPageButton->isHidden());
}

// A folder that cannot be read is one without card sets, not a click that does nothing.
void TestCardInstallWindow::unreadableFolderClearsTheRows() {
    Fixture f(12);
    const QString locked = f.sets + "/locked";
    QVERIFY(QDir(f.sets).mkdir("locked"));
    writeFile(locked + "/x.plc", "name: X\r\nprefix: x\r\n");
    // Without the read permission the folder can still be entered but its entries cannot be
    // listed.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    f.open(f.sets);
    {
        testing::WithoutRootPowers powers;
        f.open(locked);
    }
    // Read permission is given back straight away so the temporary folder can still be removed
    // when the fixture ends.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The list still moves into the locked folder, so the player sees where they are even though
    // nothing in it can be read.
    QCOMPARE(f.form->folderList->path(), locked);
    QCOMPARE(f.form->cardSetCount, 0);
    QCOMPARE(f.rowTitles(), QStringList(10, QString()));
    QCOMPARE(f.rowsEnabled(), QList<bool>(10, false));
    QCOMPARE(f.form->statusLabel->text(), status::noCardSets());
}

// Each row builds a layout under a new drive folder and gives the folder the list should land in,
// relative to that drive. "missing" builds nothing, so the list stays on the card-set folder;
// because the drive sits beside it, that folder is drive + "/../pairlo-cardsets" once cleaned.
// "other" has its card set in a subfolder the change does not follow, so the list lands on the
// drive's root, where there are none.
void TestCardInstallWindow::driveChangeFollowsTheInstallFolder_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("status");
    QTest::newRow("install folder with card sets") << "Pairlo Install/CardSets"
                                                   << "Pairlo Install/CardSets"
                                                   << "Found 1 Cardsets.";
    QTest::newRow("install folder without card sets folder") << "pairlo install"
                                                             << "pairlo install"
                                                             << "Found 1 Cardsets.";
    QTest::newRow("plain drive") << "other"
                                 << "" << status::noCardSets();
    QTest::newRow("drive not ready keeps the folder")
        << "missing"
        << "../pairlo-cardsets" << status::noCardSets();
}

void TestCardInstallWindow::driveChangeFollowsTheInstallFolder() {
    QFETCH(QString, layout);
    QFETCH(QString, folder);
    Fixture f;
    const QString drive = f.folder.filePath("drive");
    if (layout != "missing") {
        QVERIFY(QDir().mkpath(drive + "/" + layout));
        writeFile(drive + "/" + layout + "/x.plc", "name: X\r\nprefix: x\r\n");
    }
    f.form->driveList->addItem(drive);
    // Selecting the newly added last item is what sets off the drive change.
    f.form->driveList->setCurrentIndex(f.form->driveList->count() - 1);
    QCOMPARE(f.form->folderList->path(), QDir::cleanPath(drive + "/" + folder));
    QTEST(f.form->statusLabel->text(), "status");
}

// From the game folder, the own card sets button lands on the card-set folder and scans it in the
// same click, showing its 3 sets in rows 1 to 3.
void TestCardInstallWindow::reachesTheOwnCardSetsInOneStep() {
    Fixture f(3);
    f.open(f.gameFolder);
    f.form->ownCardSetsButton->click();
    QCOMPARE(f.form->folderList->path(), QDir::cleanPath(f.sets));
    QCOMPARE(f.form->cardSetCount, 3);
    QCOMPARE(f.rowTitles(), setNames(1, 3) + QStringList(7, QString()));
    // Before any set is made there, the folder is made and shown empty.
    QVERIFY(QDir(f.sets).removeRecursively());
    f.open(f.gameFolder);
    f.form->ownCardSetsButton->click();
    QVERIFY(QFileInfo(f.sets).isDir());
    QCOMPARE(f.form->folderList->path(), QDir::cleanPath(f.sets));
    QCOMPARE(f.form->statusLabel->text(), status::noCardSets());
}

// Rows follow the .plc files a, b, c. Row 1's set has its own sample, HID.bmp, shown at its 100 x
// 60 size. Row 2 has no sample, row 3's sample is not a picture, and row 4 holds no set; each of
// these shows the default sample.
void TestCardInstallWindow::showsTheSamplePicture() {
    Fixture f;
    writeFile(f.sets + "/a.plc", "name: Hidden\r\nprefix: 0hid\r\n");
    writeFile(f.sets + "/b.plc", "name: Plain\r\nprefix: plain\r\n");
    writeFile(f.sets + "/c.plc", "name: Broken sample\r\nprefix: broken\r\n");
    QImage sample(100, 60, QImage::Format_RGB32);
    sample.fill(Qt::red);
    QVERIFY(sample.save(f.sets + "/HID.bmp", "BMP"));
    writeFile(f.sets + "/broken.bmp", "not a picture");
    f.open(f.sets);
    const QImage defaultSample = f.form->defaultSample().toImage();

    f.form->showSampleOf(1);
    QCOMPARE(f.form->sample->pixmap().size(), QSize(100, 60));
    for (int row : {2, 3, 4}) {
        f.form->showSampleOf(row);
        QCOMPARE(f.form->sample->pixmap().toImage(), defaultSample);
    }
}

// With 12 sets, row 1 on page 0 is Set 01 and row 2 on page 1 is Set 12. Only those two sets'
// pictures are copied, and one category line per set, its name and prefix joined by a dot, is
// appended after the existing line in set order.
void TestCardInstallWindow::installsTheTickedCardSets() {
    Fixture f(12);
    f.open(f.sets);
    f.form->ticks[1]->click();
    f.form->nextPageButton->click();
    f.form->ticks[2]->click();
    f.form->installButton->click();

    QVERIFY(f.messages.entries.isEmpty());
    QVERIFY(QFile::exists(f.gameFolder + "/s01a.gif"));
    QVERIFY(QFile::exists(f.gameFolder + "/s12a.gif"));
    QVERIFY(!QFile::exists(f.gameFolder + "/s02a.gif"));
    QFile ini(f.gameFolder + "/pairlo.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("\"category=Colours.colo\"\r\n\"category=Set 01.s01\"\r\n"
                                       "\"category=Set 12.s12\"\r\n"));
    QCOMPARE(f.form->statusLabel->text(), installText::copiedAndUpdated());
    QVERIFY(!f.form->exitButton->isHidden() && !f.form->returnButton->isHidden());
    QVERIFY(!f.form->navigateHint->isHidden());
    QCOMPARE(f.form->navigateHint->text(), QString());
    // After a finished install only the exit and return buttons and the emptied hint remain; each
    // selection control is checked as hidden, and a failure names the widget by its object name.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             f.form->ticks[1], f.form->titles[1], f.form->installButton, f.form->driveList,
             f.form->folderList, f.form->sample, f.form->downloadHint, f.form->nextPageButton})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
}

void TestCardInstallWindow::refusesAnInstall_data() {
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing ticked") << ""
                                    << "No cardsets have been selected.";
    QTest::newRow("card set without a prefix")
        << "Empty"
        << "These cardsets give no usable picture prefix in their .PLC file, so they cannot be "
           "installed: \"Empty\".  Please untick them.";
}

// set00.plc sorts before set01, so the set without a prefix takes row 1, and its title says it
// cannot be installed. For "nothing ticked", row 2 is clicked twice, which leaves no tick at all.
void TestCardInstallWindow::refusesAnInstall() {
    QFETCH(QString, tick);
    QFETCH(QString, message);
    Fixture f(2);
    writeFile(f.sets + "/set00.plc", "name: Empty\r\nprefix:\r\n");
    f.open(f.sets);
    QCOMPARE(f.form->titles[1]->text(), QStringLiteral("Empty (no usable prefix: cannot install)"));
    f.form->ticks[2]->click();
    if (!tick.isEmpty())
        f.form->ticks[1]->click();
    else
        f.form->ticks[2]->click();
    f.form->installButton->click();
    QCOMPARE(f.messages.texts(), QStringList{message});
}

void TestCardInstallWindow::returnsToTheGame_data() {
    QTest::addColumn<bool>("starts");
    QTest::newRow("game starts, installer closes") << true;
    QTest::newRow("game fails to start, installer stays") << false;
}

// returnToGame launches the game from the game folder once and with no arguments. The installer
// closes only when the launch succeeds; a failed launch leaves it open with exactly one message.
void TestCardInstallWindow::returnsToTheGame() {
    QFETCH(bool, starts);
    Fixture f;
    f.launcher.succeed = starts;
    f.form->returnToGame();
    QCOMPARE(f.launcher.starts.size(), 1);
    QCOMPARE(f.launcher.starts[0].program, f.gameFolder + "/pairlo-game");
    QCOMPARE(f.launcher.starts[0].arguments, QStringList());
    QCOMPARE(f.windows.isOpen("InstallerWindow"), !starts);
    QCOMPARE(f.messages.texts().size(), starts ? 0 : 1);
}

// The first scripted answer (false) keeps the window open in the selection view with its ticks
// intact; the second (true) closes it.
void TestCardInstallWindow::menuExitAsksFirst() {
    Fixture f(3);
    f.open(f.sets);
    f.form->ticks[3]->click();
    f.messages.scriptAnswers({false, true});
    f.form->exitAction->trigger();
    QVERIFY(f.windows.isOpen("InstallerWindow"));
    QVERIFY(f.inSelectionView());
    QCOMPARE(f.form->cardSetTicks[3], 1);
    QCOMPARE(f.messages.entries[0].text, QStringLiteral("Are you sure you want to exit?"));
    QCOMPARE(f.messages.entries[0].title, QStringLiteral("Pairlo Card Install"));
    QVERIFY(f.messages.entries[0].question);
    f.form->exitAction->trigger();
    QVERIFY(!f.windows.isOpen("InstallerWindow"));
}

void TestCardInstallWindow::menuExitStopsTheInstallBetweenFiles() {
    Fixture f(12);
    f.open(f.sets);
    // Every set is ticked through the window's array directly rather than by clicking ten rows per
    // page.
    for (int k = 1; k <= f.form->cardSetCount; ++k)
        f.form->cardSetTicks[k] = 1;
    f.messages.scriptAnswers({true});
    // The player chooses Exit while the first picture is being copied.
    QTimer::singleShot(0, f.form, [&f] { f.form->exitAction->trigger(); });
    f.form->installButton->click();

    QVERIFY(!f.windows.isOpen("InstallerWindow"));
    // The pictures copied so far are dropped with the install they belonged to.
    QCOMPARE(QDir(f.gameFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"pairlo.ini"});
    QFile ini(f.path("pairlo.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("\"category=Colours.colo\"\r\n"));
}

// With a 16 ms frame, the first text shows at once and later texts within the same frame collapse
// to the newest, shown when the frame ends; flush shows any pending text at once and leaves no
// timer armed.
void TestCardInstallWindow::statusLineShowsOneTextAFrame() {
    QLabel label;
    ManualTimerHost timers;
    StatusLine status(label, timers, 16);
    status.show("first");
    QCOMPARE(label.text(), QString("first"));
    status.show("second");
    status.show("third");
    QCOMPARE(label.text(), QString("first"));
    timers.advance(16);
    QCOMPARE(label.text(), QString("third"));
    // A frame without a new text ends the pacing: the next text comes up at once.
    timers.advance(16);
    QVERIFY(!timers.hasArmedTimers());
    status.show("fourth");
    QCOMPARE(label.text(), QString("fourth"));
    status.show("last");
    status.flush();
    QCOMPARE(label.text(), QString("last"));
    QVERIFY(!timers.hasArmedTimers());

    // frameIntervalMs turns a refresh rate into a frame length: 1000 / 60 is about 16.7 and gives
    // 17, and 1000 / 144 is about 6.9 and gives 7. A rate of 0 gives 17, the same as 60 Hz.
    QCOMPARE(frameIntervalMs(60), 17);
    QCOMPARE(frameIntervalMs(144), 7);
    QCOMPARE(frameIntervalMs(0), 17);
}

QTEST_MAIN(TestCardInstallWindow)
#include "test_installer_window.moc"
