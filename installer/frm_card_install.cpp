// The installer's one window: choose a folder, tick card sets, install them.
#include "frm_card_install.h"

#include "after_shown.h"
#include "backgrounds.h"
#include "folder_search.h"
#include "install.h"
#include "photo_set_window.h"
#include "pictures.h"
#include "status_line.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace pairlo {

namespace {

// Size of the plain dark green picture that defaultSample makes when its resource cannot be read;
// showSample scales it down only if the sample box is smaller than this.
const QSize SampleSize(242, 178);

// Every text label shares this look: word-wrapped, pinned to the top left, in the UI font at size
// 9.75, bold or not. The caller places it with placeTwips, and the constructor later shrinks its
// font with fitFont if the text overflows the box.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(9.75, bold));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// Builds every control on a fixed-size picture background and places each one by twips. It hides
// the controls that only the paging and finished views use, and points both lists at the starting
// folder before their change signals are connected.
frmCardInstall::frmCardInstall(WindowRegistry& windows, Platform& platform)
    : Form(windows, QStringLiteral("frmCardInstall")), platform(platform) {
    setWindowTitle(tr("Pairlo Card Install - Version 1.00"));
    setWindowIcon(readWindowIcon(QStringLiteral("installer_icon")));

    auto* client = new PictureBackground(this, QStringLiteral(":/pairlo/installer_background.jpg"),
                                         QColor(0, 96, 96));
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(9435, 7170));
    client->setFont(uiFont(8));
    setCentralWidget(client);
    // The window takes the client's fixed size and cannot be resized, so the twips layout never
    // has to reflow.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    mnuFile = addMenu(QStringLiteral("mnuFile"), tr("&File"));
    mnuMakeSet =
        addMenuItem(mnuFile, QStringLiteral("mnuMakeSet"), tr("&Make Card Set from Photos..."));
    connect(mnuMakeSet, &QAction::triggered, this, &frmCardInstall::mnuMakeSet_Click);
    mnuFile->addSeparator();
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), tr("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &frmCardInstall::mnuExit_Click);

    Label1 = makeLabel(
        client, QStringLiteral("Label1"),
        tr("Please navigate the drive and directory windows to the location of your cardsets.  "
           "If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on "
           "the CD."),
        true);
    placeTwips(Label1, 120, 120, 6615, 855);
    Label2 = makeLabel(
        client, QStringLiteral("Label2"),
        tr("If you downloaded this from the Internet, you should have also downloaded the "
           "standard cards package (or other cardsets), and unzipped them in a directory OTHER "
           "THAN where your game is installed.  Cardsets can be found at:"),
        true);
    placeTwips(Label2, 120, 960, 6615, 975);
    Label4 = makeLabel(client, QStringLiteral("Label4"), CardSetsAddress, true);
    placeTwips(Label4, 120, 1920, 6615, 255);
    QPalette address = Label4->palette();
    address.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label4->setPalette(address);
    // The address can be selected and copied; its text control is made once the window is up.
    afterFirstShown(this, [this] { Label4->setTextInteractionFlags(Qt::TextSelectableByMouse); });

    cmdExit = makeButton(client, QStringLiteral("cmdExit"), tr("Exit"));
    placeTwips(cmdExit, 240, 2280, 2055, 375);
    cmdExit->hide();
    connect(cmdExit, &QPushButton::clicked, this, &frmCardInstall::cmdExit_Click);
    cmdReturn = makeButton(client, QStringLiteral("cmdReturn"), tr("Return to Pairlo"));
    placeTwips(cmdReturn, 2520, 2280, 2055, 375);
    cmdReturn->hide();
    connect(cmdReturn, &QPushButton::clicked, this, &frmCardInstall::cmdReturn_Click);

    labSelect = makeLabel(client, QStringLiteral("labSelect"), tr("Select"), true);
    placeTwips(labSelect, 120, 2880, 735, 255);
    labGameTitle = makeLabel(client, QStringLiteral("labGameTitle"),
                             tr("Game Title (click to see sample)"), true);
    placeTwips(labGameTitle, 1200, 2880, 3615, 255);

    // Each screen row i sits 360 twips below the one before, so row 1 is at 3240 and row 10 at
    // 6480. A row's box starts disabled until ScanCardSets or RefreshRows gives it an entry. The
    // lambdas capture only the row number, and the handlers add 10 * ListPage to it to reach the
    // table entry.
    for (int i = 1; i <= 10; ++i) {
        const int top = 3240 + 360 * (i - 1);
        auto* check = new QCheckBox(client);
        check->setObjectName(QStringLiteral("Check1_%1").arg(i));
        placeTwips(check, 240, top, 255, 255);
        check->setEnabled(false);
        check->setAccessibleName(tr("Select row %1").arg(i));
        connect(check, &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        // Only indexes 1 to 10 are filled; Check1[0] and labTitle[0] stay null.
        Check1[i] = check;

        auto* title = new ClickLabel(client);
        title->setObjectName(QStringLiteral("labTitle_%1").arg(i));
        placeTwips(title, 600, top, 3975, 255);
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        title->setPalette(palette);
        title->setCursor(Qt::PointingHandCursor);
        connect(title, &ClickLabel::clicked, this, [this, i] { labTitle_Click(i); });
        labTitle[i] = title;
    }

    cmdUp = makeButton(client, QStringLiteral("cmdUp"), tr("UP"));
    placeTwips(cmdUp, 4680, 3240, 735, 375);
    cmdUp->hide();
    connect(cmdUp, &QPushButton::clicked, this, &frmCardInstall::cmdUp_Click);
    cmdDown = makeButton(client, QStringLiteral("cmdDown"), tr("DOWN"));
    placeTwips(cmdDown, 4680, 6360, 735, 375);
    cmdDown->hide();
    connect(cmdDown, &QPushButton::clicked, this, &frmCardInstall::cmdDown_Click);

    Label3 = makeLabel(client, QStringLiteral("Label3"), tr("Sample (if available)"), true);
    placeTwips(Label3, 5640, 3240, 3495, 255);
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1, 5520, 3600, 3630, 2670);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(tr("Sample picture"));

    cmdInstall = makeButton(client, QStringLiteral("cmdInstall"), tr("Install These CardSets"));
    placeTwips(cmdInstall, 6240, 6360, 2655, 375);
    connect(cmdInstall, &QPushButton::clicked, this, &frmCardInstall::cmdInstall_Click);

    // Computed once so that the drive list and the folder list start on the same volume and
    // folder.
    const QString start = startingFolder();
    Drive1 = new DriveList(client);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    placeTwips(Drive1, 6960, 240, 2175, 315);
    Drive1->setAccessibleName(tr("Drive"));
    // Called before the connect below, and showDriveOf itself raises no change, so Drive1_Change
    // does not run at start-up.
    Drive1->showDriveOf(start);
    connect(Drive1, &DriveList::Change, this, &frmCardInstall::Drive1_Change);
    Dir1 = new FolderList(client);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    placeTwips(Dir1, 6960, 600, 2175, 1890);
    Dir1->setAccessibleName(tr("Folder"));
    // Nothing is scanned until the user moves one of the lists.
    Dir1->setPath(start);
    connect(Dir1, &FolderList::Change, this, &frmCardInstall::Dir1_Change);

    StatusBar1 = new QLabel(status::Navigate(), client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    placeTwips(StatusBar1, 0, 6915, 9435, 255);
    StatusBar1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->setAutoFillBackground(true);
    StatusBar1->setIndent(3);

    // The boxes are fixed; a longer text takes a smaller font.
    for (QLabel* label : {Label1, Label2, Label3, labSelect, labGameTitle})
        fitFont(label, label->text());
    for (QPushButton* button : {cmdExit, cmdReturn, cmdUp, cmdDown, cmdInstall})
        fitFont(button, button->text());
}

// Tries three folders in order: the configured card set folder if it is an existing folder, then
// "pairlo-cardsets" beside the game folder, then the process's current folder. For example, a game
// folder /opt/pairlo/game gives /opt/pairlo/pairlo-cardsets once cleanPath removes the "game/..".
QString frmCardInstall::startingFolder() const {
    if (!platform.cardSets.isEmpty() && QFileInfo(platform.cardSets).isDir())
        return platform.cardSets;
    // Beside a game folder that the build laid out lies the distribution folder of card sets.
    const QString beside =
        QDir(platform.gameFolder).absoluteFilePath(QStringLiteral("../pairlo-cardsets"));
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    return QDir::currentPath();
}

// Starts on the first page of rows, with the built-in sample in the picture box.
void frmCardInstall::Form_Load() {
    ListPage = 0;
    showSample(defaultSample());
}

QPixmap frmCardInstall::defaultSample() const {
    QPixmap picture = readPixmap(QStringLiteral(":/pairlo/default_sample.png"));
    if (picture.isNull()) {
        picture = QPixmap(SampleSize);
        picture.fill(QColor(0, 64, 0));
    }
    return picture;
}

// For example, a picture twice the box's width and as high as the box is scaled to the box's width
// and half its height. A smaller picture is shown at its own size in the top left corner.
void frmCardInstall::showSample(const QPixmap& picture) {
    // Shown at its own size; only a picture larger than the box is scaled down to fit it.
    const QSize box = Image1->size();
    if (picture.width() > box.width() || picture.height() > box.height())
        Image1->setPixmap(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Image1->setPixmap(picture);
}

// Moves the folder list to the new volume's root. If that root holds a "pairlo install" folder,
// the list moves into it, and then into its "cardsets" subfolder when one is found. A failed
// setPath leaves the list where it was and reports that no card sets were found.
void frmCardInstall::Drive1_Change() {
    const QString root = Drive1->drive();
    if (!Dir1->setPath(root)) {
        StatusBar1->setText(status::NoCardSets());
        return;
    }
    // A distribution medium keeps its card sets in "pairlo install/cardsets".
    const QString install = findNames(root, QStringLiteral("pairlo install")).value(0);
    if (install.isEmpty() || !QFileInfo(QDir(root).filePath(install)).isDir())
        return;
    const QString installFolder = QDir(root).filePath(install);
    if (!Dir1->setPath(installFolder)) {
        StatusBar1->setText(status::NoCardSets());
        return;
    }
    const QString cardsets = findNames(installFolder, QStringLiteral("cardsets")).value(0);
    if (cardsets.isEmpty())
        return;
    if (!Dir1->setPath(QDir(installFolder).filePath(cardsets)))
        StatusBar1->setText(status::NoCardSets());
    update();
}

// Empties every entry up to CardSetCapacity, not just the ones in use. A later, smaller scan
// therefore leaves empty names beyond its count, and RefreshRows uses those empty names to disable
// rows.
void frmCardInstall::clearTable() {
    for (int i = 1; i <= CardSetCapacity; ++i) {
        CardSetNames[i].clear();
        CardSetPrefixes[i].clear();
        CardSetTicks[i] = 0;
    }
    for (int row = 1; row <= 10; ++row) {
        labTitle[row]->clear();
        Check1[row]->setChecked(false);
        Check1[row]->setEnabled(false);
        Check1[row]->setAccessibleName(tr("Select row %1").arg(row));
    }
    ListPage = 0;
}

// The table is cleared only when it held sets. A folder without any .plc file, or one that cannot
// be listed, is reported as holding no card sets, and its count stays 0.
void frmCardInstall::Dir1_Change() {
    if (CardSetCount > 0) {
        clearTable();
        update();
    }
    CardSetCount = 0;
    QStringList files;
    if (!listNames(Dir1->path(), QStringLiteral("*.plc"), EntryKinds::FilesOnly, files) ||
        files.isEmpty()) {
        StatusBar1->setText(status::NoCardSets());
        return;
    }
    ScanCardSets();
}

// Numbers the sets from entry 1 in the order scanCardSets returns them. Only the first ten get
// rows right away. The UP and DOWN buttons appear only when there are more than ten sets.
void frmCardInstall::ScanCardSets() {
    StatusBar1->setText(status::Scanning());
    CardSetCount = 0;
    const ScanResult result = scanCardSets(Dir1->path());
    for (const CardSet& set : result.sets) {
        ++CardSetCount;
        CardSetNames[CardSetCount] = set.name;
        CardSetPrefixes[CardSetCount] = set.prefix;
        if (CardSetCount <= 10) {
            showRow(CardSetCount, CardSetCount);
            Check1[CardSetCount]->setEnabled(true);
        }
    }
    StatusBar1->setText(scanStatus(result));
    if (CardSetCount > 10) {
        cmdUp->show();
        cmdDown->show();
    }
}

// The row is the screen row (1 to 10) and the entry is the table index. The title gets one note:
// either the set cannot be installed, or it installs under its category name, which drops every
// full stop ("Vol.2" installs as "Vol2").
void frmCardInstall::showRow(int row, int entry) {
    QString title = CardSetNames[entry];
    if (!isInstallable({CardSetNames[entry], CardSetPrefixes[entry]}))
        title += tr(" (no usable prefix: cannot install)");
    else if (categoryName(title) != title)
        title += tr(" (installs as %1)").arg(categoryName(title));
    labTitle[row]->setText(title);
    Check1[row]->setAccessibleName(CardSetNames[entry].isEmpty()
                                       ? tr("Select row %1").arg(row)
                                       : tr("Select %1").arg(CardSetNames[entry]));
}

// Redraws the current page from the table: entry = 10 * ListPage + row, so row 3 on page 2 is
// entry 23. The ticks come from CardSetTicks, so they survive paging, and rows without a name are
// cleared and disabled.
void frmCardInstall::RefreshRows() {
    for (int row = 1; row <= 10; ++row) {
        const int entry = 10 * ListPage + row;
        Check1[row]->setChecked(CardSetTicks[entry] == 1);
        if (!CardSetNames[entry].isEmpty()) {
            Check1[row]->setEnabled(true);
            showRow(row, entry);
        } else {
            labTitle[row]->clear();
            Check1[row]->setEnabled(false);
            Check1[row]->setAccessibleName(tr("Select row %1").arg(row));
        }
    }
}

// Stores the tick by table entry, not by row; row 4 on page 1 writes entry 14.
void frmCardInstall::Check1_Click(int index) {
    CardSetTicks[10 * ListPage + index] = Check1[index]->isChecked() ? 1 : 0;
}

// Pages forward only while entries remain past this page. With 25 sets, page 0 goes to 1 (25 >
// 10), page 1 goes to 2 (25 > 20), and page 2 stays (25 > 30 is false).
void frmCardInstall::cmdDown_Click() {
    if (CardSetCount > 10 * ListPage + 10) {
        ++ListPage;
        RefreshRows();
    }
}

void frmCardInstall::cmdUp_Click() {
    if (ListPage >= 1) {
        --ListPage;
        RefreshRows();
    }
}

// Looks in the listed folder for the first file named by the entry's file prefix plus ".bmp". If
// isInstallable refuses that prefix, no file is looked for and the default sample is shown.
void frmCardInstall::labTitle_Click(int index) {
    const QString prefix = filePrefix(CardSetPrefixes[10 * ListPage + index]);
    QString file;
    if (isInstallable({QString(), prefix}))
        file = findNames(Dir1->path(), prefix + QStringLiteral(".bmp"), EntryKinds::FilesOnly)
                   .value(0);
    const QPixmap sample =
        file.isEmpty() ? QPixmap() : readPixmap(QDir(Dir1->path()).filePath(file));
    // A sample that cannot be read as a picture counts as no sample.
    showSample(sample.isNull() ? defaultSample() : sample);
}

// Checks the ticks on every page, not only the visible one. One ticked set that cannot be
// installed refuses the whole install, and the message names each such set in quotes.
void frmCardInstall::cmdInstall_Click() {
    bool anyTicked = false;
    QStringList refused;
    for (int k = 1; k <= CardSetCount; ++k) {
        if (CardSetTicks[k] != 1)
            continue;
        anyTicked = true;
        if (!isInstallable({CardSetNames[k], CardSetPrefixes[k]}))
            refused.append(QStringLiteral("\"%1\"").arg(CardSetNames[k]));
    }
    if (!anyTicked) {
        platform.messages.error(tr("No cardsets have been selected."), installText::ErrorTitle());
        return;
    }
    if (!refused.isEmpty()) {
        platform.messages.error(
            tr("These cardsets give no usable picture prefix in their .PLC file, so they cannot "
               "be installed: %1.  Please untick them.")
                .arg(refused.join(QStringLiteral(", "))),
            installText::ErrorTitle());
        return;
    }
    BeginInstall();
}

// Hides every control but the status bar and the menu, so that the copying progress is the only
// thing shown. Make Card Set is disabled so that no new set can arrive while copying runs.
void frmCardInstall::BeginInstall() {
    mnuMakeSet->setEnabled(false);
    for (int row = 1; row <= 10; ++row) {
        Check1[row]->hide();
        labTitle[row]->hide();
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{labSelect, labGameTitle, cmdUp, cmdDown, cmdInstall,
                                         Drive1, Dir1, Label1, Label2, Label3, Label4, Image1})
        control->hide();
    InstallCardSets();
}

// Collects the ticked sets in table order. The frame interval comes from the screen's refresh
// rate, and a refresh rate of 0 is passed when the window has no screen.
void frmCardInstall::InstallCardSets() {
    QList<CardSet> ticked;
    for (int k = 1; k <= CardSetCount; ++k)
        if (CardSetTicks[k] == 1)
            ticked.append({CardSetNames[k], CardSetPrefixes[k]});
    const int frameMs = frameIntervalMs(screen() ? screen()->refreshRate() : 0);
    StatusLine statusLine(*StatusBar1, platform.timers, frameMs);
    InstallHooks hooks;
    hooks.setStatus = [&statusLine](const QString& text) { statusLine.show(text); };
    // Between two files, once a frame, the window takes its pending events: it repaints, and its
    // menu's Exit stops the copying. Taking them after every file would cost a third as much as
    // the copying itself.
    qint64 eventsDue = platform.timers.nowMs();
    // eventsDue starts at the current time, so the first file always lets events through; after
    // that, events are taken at most once per frameMs.
    hooks.afterFile = [this, &eventsDue, frameMs] {
        if (platform.timers.nowMs() < eventsDue)
            return;
        QCoreApplication::processEvents();
        eventsDue = platform.timers.nowMs() + frameMs;
    };
    // Read after each staged picture; it becomes true only through Form_QueryUnload while
    // installing is set.
    hooks.stopRequested = [this] { return stopRequested; };
    // While this is set, a close that arrives during processEvents becomes a stop request instead
    // of closing the window under the running copy.
    installing = true;
    const InstallOutcome outcome =
        installCardSets(Dir1->path(), platform.gameFolder, ticked, platform.messages, hooks);
    installing = false;
    // Puts the last status text on screen, which the frame pacing might otherwise still be holding
    // back.
    statusLine.flush();
    if (outcome == InstallOutcome::Stopped) {
        // installing is already false here, so Form_QueryUnload lets this close through.
        close();
        return;
    }
    if (outcome != InstallOutcome::Completed)
        return; // the install view stays; the menu's Exit is the way out
    // On completion the emptied first label, the Exit button and the Return button are the only
    // controls left, and the status bar keeps the final message.
    Label1->setText(QString());
    Label1->show();
    cmdExit->show();
    cmdReturn->show();
}

// Only one photo window is open at a time: a second click brings the open one to the front.
// WA_DeleteOnClose frees a closed window, so findChild no longer finds it and the next click makes
// a new one.
void frmCardInstall::mnuMakeSet_Click() {
    if (auto* open = findChild<PhotoSetWindow*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window =
        new PhotoSetWindow(platform.gameFolder, defaultCardSetsFolder(platform.gameFolder), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &PhotoSetWindow::setMade, this, &frmCardInstall::cardSetMade);
    window->show();
}

// showDriveOf raises no change, so the drive's root is not listed first. openFolder lists the
// folder afresh even when it is already the current one.
void frmCardInstall::cardSetMade(const QString& folder, const QString& name) {
    Drive1->showDriveOf(folder);
    // Moving the folder list lists the new folder, whose one card set is the new one.
    if (!Dir1->openFolder(folder))
        return;
    for (int k = 1; k <= CardSetCount; ++k) {
        if (CardSetNames[k] != name)
            continue;
        CardSetTicks[k] = 1;
        // The row on the current page; for example, entry 13 is row 3 on page 1, while on page 0
        // it is out of range and only its tick is stored.
        const int row = k - 10 * ListPage;
        if (row >= 1 && row <= 10)
            Check1[row]->setChecked(true);
    }
    StatusBar1->setText(tr("Made the card set \"%1\" in %2; it is ticked, ready to install.")
                            .arg(name, QDir::toNativeSeparators(folder)));
}

void frmCardInstall::cmdExit_Click() {
    close();
}

void frmCardInstall::cmdReturn_Click() {
    // The game is started detached, with no arguments. If it cannot be started, the installer
    // stays open so the user still has a window.
    if (!platform.launcher.startDetached(platform.programPath(QStringLiteral("pairlo-game")), {})) {
        platform.messages.error(tr("Pairlo Game could not be started."), installText::ErrorTitle());
        return;
    }
    close();
}

void frmCardInstall::mnuExit_Click() {
    // This menu is still reachable during an install through processEvents; the close then goes
    // through Form_QueryUnload.
    if (platform.messages.askYesNo(tr("Are you sure you want to exit?"), tr("Pairlo Card Install")))
        close();
}

bool frmCardInstall::Form_QueryUnload() {
    // The copying is on the stack below: it stops after the current picture and closes then.
    if (installing) {
        // The copy loop reads this after the current picture and returns Stopped, and
        // InstallCardSets then closes the window itself. Returning false keeps the window open
        // until then.
        stopRequested = true;
        return false;
    }
    return true;
}

} // namespace pairlo
