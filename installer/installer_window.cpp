// The installer's one window: choose a folder, tick card sets, install them.
#include "installer_window.h"

#include "after_shown.h"
#include "backgrounds.h"
#include "folder_search.h"
#include "install.h"
#include "photo_module.h"
#include "pictures.h"
#include "status_line.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace pairlo {

namespace {

const QSize SampleSize(242, 178);

// Every caption is built the same way: word-wrapped, anchored top-left, at a 9.75-point uiFont in
// bold or regular. The constructor later shrinks the font with fitFont when the text overflows its
// fixed box.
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

// Every control is placed at a fixed twips position on a client of fixed size. Rows and table
// entries count from 1, and nothing is scanned here; the card set table fills only when the folder
// or drive list changes.
InstallerWindow::InstallerWindow(WindowRegistry& windows, Platform& platform)
    : NamedWindow(windows, QStringLiteral("InstallerWindow")), platform(platform) {
    setWindowTitle(tr("Pairlo Card Install - Version 1.00"));
    setWindowIcon(readWindowIcon(QStringLiteral("installer_icon")));

    auto* client = new PictureBackground(this, QStringLiteral(":/pairlo/installer_background.jpg"),
                                         QColor(0, 96, 96));
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(9435, 7170));
    client->setFont(uiFont(8));
    setCentralWidget(client);
    // With the client's fixed size and this constraint, the window takes exactly the client's size
    // and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    fileMenu = addMenu(QStringLiteral("fileMenu"), tr("&File"));
    makeSetAction =
        addMenuItem(fileMenu, QStringLiteral("makeSetAction"), tr("&Make Card Set from Photos..."));
    connect(makeSetAction, &QAction::triggered, this, &InstallerWindow::makeSetFromPhotos);
    fileMenu->addSeparator();
    exitAction = addMenuItem(fileMenu, QStringLiteral("exitAction"), tr("E&xit"));
    connect(exitAction, &QAction::triggered, this, &InstallerWindow::quit);

    navigateHint = makeLabel(
        client, QStringLiteral("navigateHint"),
        tr("Please navigate the drive and directory windows to the location of your cardsets.  "
           "If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on "
           "the CD."),
        true);
    placeTwips(navigateHint, 120, 120, 6615, 855);
    downloadHint = makeLabel(
        client, QStringLiteral("downloadHint"),
        tr("If you downloaded this from the Internet, you should have also downloaded the "
           "standard cards package (or other cardsets), and unzipped them in a directory OTHER "
           "THAN where your game is installed.  Cardsets can be found at:"),
        true);
    placeTwips(downloadHint, 120, 960, 6615, 975);
    cardSetsLink = makeLabel(client, QStringLiteral("cardSetsLink"), CardSetsAddress, true);
    placeTwips(cardSetsLink, 120, 1920, 6615, 255);
    QPalette address = cardSetsLink->palette();
    address.setColor(QPalette::WindowText, QColor(0, 0, 192));
    cardSetsLink->setPalette(address);
    // The address can be selected and copied; its text control is made once the window is up.
    afterFirstShown(this,
                    [this] { cardSetsLink->setTextInteractionFlags(Qt::TextSelectableByMouse); });

    exitButton = makeButton(client, QStringLiteral("exitButton"), tr("Exit"));
    placeTwips(exitButton, 240, 2280, 2055, 375);
    // Exit and Return to Pairlo stay hidden until copyCardSets finishes with Completed, and only
    // then appear.
    exitButton->hide();
    connect(exitButton, &QPushButton::clicked, this, &InstallerWindow::finish);
    returnButton = makeButton(client, QStringLiteral("returnButton"), tr("Return to Pairlo"));
    placeTwips(returnButton, 2520, 2280, 2055, 375);
    returnButton->hide();
    connect(returnButton, &QPushButton::clicked, this, &InstallerWindow::returnToGame);

    selectHeading = makeLabel(client, QStringLiteral("selectHeading"), tr("Select"), true);
    placeTwips(selectHeading, 120, 2880, 735, 255);
    titleHeading = makeLabel(client, QStringLiteral("titleHeading"),
                             tr("Game Title (click to see sample)"), true);
    placeTwips(titleHeading, 1200, 2880, 3615, 255);

    // Ten screen rows sit 360 twips apart: row i starts at 3240 + 360 × (i − 1), so row 1 is at
    // 3240 and row 10 at 6480. Each lambda captures the row number, not a table entry; tick and
    // showSampleOf add 10 × listPage to reach the entry.
    for (int i = 1; i <= 10; ++i) {
        const int top = 3240 + 360 * (i - 1);
        auto* check = new QCheckBox(client);
        check->setObjectName(QStringLiteral("ticks[%1]").arg(i));
        placeTwips(check, 240, top, 255, 255);
        // A row stays disabled until listCardSets or refreshRows puts a card set in it.
        check->setEnabled(false);
        check->setAccessibleName(tr("Select row %1").arg(i));
        connect(check, &QCheckBox::clicked, this, [this, i] { tick(i); });
        ticks[i] = check;

        auto* title = new ClickLabel(client);
        title->setObjectName(QStringLiteral("titles[%1]").arg(i));
        placeTwips(title, 600, top, 3975, 255);
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        title->setPalette(palette);
        title->setCursor(Qt::PointingHandCursor);
        connect(title, &ClickLabel::clicked, this, [this, i] { showSampleOf(i); });
        titles[i] = title;
    }

    previousPageButton = makeButton(client, QStringLiteral("previousPageButton"), tr("UP"));
    placeTwips(previousPageButton, 4680, 3240, 735, 375);
    // The paging buttons are shown by listCardSets only when more than ten card sets are found.
    previousPageButton->hide();
    connect(previousPageButton, &QPushButton::clicked, this, &InstallerWindow::previousPage);
    nextPageButton = makeButton(client, QStringLiteral("nextPageButton"), tr("DOWN"));
    placeTwips(nextPageButton, 4680, 6360, 735, 375);
    nextPageButton->hide();
    connect(nextPageButton, &QPushButton::clicked, this, &InstallerWindow::nextPage);

    sampleCaption =
        makeLabel(client, QStringLiteral("sampleCaption"), tr("Sample (if available)"), true);
    placeTwips(sampleCaption, 5640, 3240, 3495, 255);
    sample = new QLabel(client);
    sample->setObjectName(QStringLiteral("sample"));
    placeTwips(sample, 5520, 3600, 3630, 2670);
    sample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sample->setAccessibleName(tr("Sample picture"));

    installButton =
        makeButton(client, QStringLiteral("installButton"), tr("Install These CardSets"));
    placeTwips(installButton, 6240, 6360, 2655, 375);
    connect(installButton, &QPushButton::clicked, this, &InstallerWindow::installTicked);

    // The starting folder is worked out once and fed to both the drive list and the folder list,
    // so the two agree from the start.
    const QString start = startingFolder();
    driveList = new DriveList(client);
    driveList->setObjectName(QStringLiteral("driveList"));
    placeTwips(driveList, 6960, 240, 2175, 315);
    driveList->setAccessibleName(tr("Drive"));
    driveList->showDriveOf(start);
    connect(driveList, &DriveList::changed, this, &InstallerWindow::chooseDrive);
    folderList = new FolderList(client);
    folderList->setObjectName(QStringLiteral("folderList"));
    placeTwips(folderList, 6960, 600, 2175, 1890);
    folderList->setAccessibleName(tr("Folder"));
    // Nothing is scanned until the user moves one of the lists.
    folderList->setPath(start);
    connect(folderList, &FolderList::changed, this, &InstallerWindow::chooseFolder);
    ownCardSetsButton = makeButton(client, QStringLiteral("ownCardSetsButton"), ownCardSetsText());
    placeTwips(ownCardSetsButton, 6960, 2550, 2175, 330);
    connect(ownCardSetsButton, &QPushButton::clicked, this, &InstallerWindow::openOwnCardSets);

    // The status bar starts with the navigation hint and is later replaced by scan, install or
    // card-set-made texts.
    statusLabel = new QLabel(status::navigate(), client);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    placeTwips(statusLabel, 0, 6915, 9435, 255);
    statusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLabel->setAutoFillBackground(true);
    statusLabel->setIndent(3);

    // The boxes are fixed; a longer text takes a smaller font.
    for (QLabel* label : {navigateHint, downloadHint, sampleCaption, selectHeading, titleHeading})
        fitFont(label, label->text());
    for (QPushButton* button : {exitButton, returnButton, previousPageButton, nextPageButton,
                                installButton, ownCardSetsButton})
        fitFont(button, button->text());
}

// Three choices are tried in order. First comes platform.cardSets when it is non-empty and is a
// folder. Next comes the "pairlo-cardsets" folder beside the game folder, so /opt/pairlo/game
// leads to /opt/pairlo/pairlo-cardsets. Last comes the process's current folder.
QString InstallerWindow::startingFolder() const {
    if (!platform.cardSets.isEmpty() && QFileInfo(platform.cardSets).isDir())
        return platform.cardSets;
    // Beside a game folder that the build laid out lies the distribution folder of card sets.
    const QString beside =
        QDir(platform.gameFolder).absoluteFilePath(QStringLiteral("../pairlo-cardsets"));
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    return QDir::currentPath();
}

// Resets the table to its first page. The sample is cleared so the deferred check below can tell
// whether the user has clicked a title in the meantime.
void InstallerWindow::load() {
    listPage = 0;
    // The default sample is decoded once the window is on the screen, out of the way of its
    // first appearance; a sample chosen by then stays.
    sample->clear();
    afterFirstShown(sample, [this] {
        if (sample->pixmap().isNull())
            showSample(defaultSample());
    });
}

// Never returns a null picture. When the resource cannot be decoded, a dark green picture of
// SampleSize takes its place, so showSample always has something to draw.
QPixmap InstallerWindow::defaultSample() const {
    QPixmap picture = readPixmap(QStringLiteral(":/pairlo/default_sample.png"));
    if (picture.isNull()) {
        picture = QPixmap(SampleSize);
        picture.fill(QColor(0, 64, 0));
    }
    return picture;
}

// For example, a 400×300 picture in a 242×178 box becomes 237×178, keeping its aspect ratio. A
// 200×100 picture is shown as it is.
void InstallerWindow::showSample(const QPixmap& picture) {
    // Shown at its own size; only a picture larger than the box is scaled down to fit it.
    const QSize box = sample->size();
    if (picture.width() > box.width() || picture.height() > box.height())
        sample->setPixmap(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        sample->setPixmap(picture);
}

// Walks down from the chosen drive's root: to "pairlo install" if it is there, then to "cardsets"
// inside it. The list stops at the deepest level found. Any setPath failure reports no card sets
// and ends the walk.
void InstallerWindow::chooseDrive() {
    const QString root = driveList->drive();
    if (!folderList->setPath(root)) {
        statusLabel->setText(status::noCardSets());
        return;
    }
    // A distribution medium keeps its card sets in "pairlo install/cardsets".
    const QString install = findNames(root, QStringLiteral("pairlo install")).value(0);
    // A file that happens to have the name does not count; the list then stays at the drive root.
    if (install.isEmpty() || !QFileInfo(QDir(root).filePath(install)).isDir())
        return;
    const QString installFolder = QDir(root).filePath(install);
    if (!folderList->setPath(installFolder)) {
        statusLabel->setText(status::noCardSets());
        return;
    }
    const QString cardsets = findNames(installFolder, QStringLiteral("cardsets")).value(0);
    if (cardsets.isEmpty())
        return;
    if (!folderList->setPath(QDir(installFolder).filePath(cardsets)))
        statusLabel->setText(status::noCardSets());
    update();
}

// Empties all CardSetCapacity table entries and their ticks, then resets the ten rows to empty,
// unticked, disabled and generically named. cardSetCount is left alone; chooseFolder sets it to
// zero right after.
void InstallerWindow::clearTable() {
    for (int i = 1; i <= CardSetCapacity; ++i) {
        cardSetNames[i].clear();
        cardSetPrefixes[i].clear();
        cardSetTicks[i] = 0;
    }
    for (int row = 1; row <= 10; ++row) {
        titles[row]->clear();
        ticks[row]->setChecked(false);
        ticks[row]->setEnabled(false);
        ticks[row]->setAccessibleName(tr("Select row %1").arg(row));
    }
    listPage = 0;
}

// A folder that cannot be listed, or has no "*.plc" file, is reported as having no card sets
// before any scan starts. The old table is cleared only when something was listed.
void InstallerWindow::chooseFolder() {
    if (cardSetCount > 0) {
        clearTable();
        update();
    }
    cardSetCount = 0;
    QStringList files;
    if (!listNames(folderList->path(), QStringLiteral("*.plc"), EntryKinds::FilesOnly, files) ||
        files.isEmpty()) {
        statusLabel->setText(status::noCardSets());
        return;
    }
    listCardSets();
}

// Entries fill in the order the scan returns them. On page 0 row and entry are the same number, so
// the first ten sets go straight onto the screen. Later entries are only stored, and reached
// through paging.
void InstallerWindow::listCardSets() {
    statusLabel->setText(status::scanning());
    statusLabel->setToolTip({});
    cardSetCount = 0;
    const ScanResult result = scanCardSets(folderList->path());
    for (const CardSet& set : result.sets) {
        ++cardSetCount;
        cardSetNames[cardSetCount] = set.name;
        cardSetPrefixes[cardSetCount] = set.prefix;
        if (cardSetCount <= 10) {
            showRow(cardSetCount, cardSetCount);
            ticks[cardSetCount]->setEnabled(true);
        }
    }
    statusLabel->setText(scanStatus(result));
    if (cardSetCount > 10) {
        previousPageButton->show();
        nextPageButton->show();
    }
}

// Here row is the screen row and entry the table index. A set without a usable prefix is marked as
// not installable. A name that categoryName changes, such as one holding full stops ("Cats vs.
// Dogs"), shows the name it will be registered under.
void InstallerWindow::showRow(int row, int entry) {
    QString title = cardSetNames[entry];
    if (!isInstallable({cardSetNames[entry], cardSetPrefixes[entry]}))
        title += tr(" (no usable prefix: cannot install)");
    else if (categoryName(title) != title)
        title += tr(" (installs as %1)").arg(categoryName(title));
    titles[row]->setText(title);
    ticks[row]->setAccessibleName(cardSetNames[entry].isEmpty()
                                      ? tr("Select row %1").arg(row)
                                      : tr("Select %1").arg(cardSetNames[entry]));
}

// Entry = 10 × listPage + row, so row 3 on page 1 shows entry 13. An empty name marks an entry
// past the end of the list, and its row is blanked and disabled.
void InstallerWindow::refreshRows() {
    for (int row = 1; row <= 10; ++row) {
        const int entry = 10 * listPage + row;
        ticks[row]->setChecked(cardSetTicks[entry] == 1);
        if (!cardSetNames[entry].isEmpty()) {
            ticks[row]->setEnabled(true);
            showRow(row, entry);
        } else {
            titles[row]->clear();
            ticks[row]->setEnabled(false);
            ticks[row]->setAccessibleName(tr("Select row %1").arg(row));
        }
    }
}

// Ticks are kept in cardSetTicks, not in the checkboxes, so they survive paging; refreshRows
// restores the boxes from them.
void InstallerWindow::tick(int index) {
    cardSetTicks[10 * listPage + index] = ticks[index]->isChecked() ? 1 : 0;
}

// Moves on only while entries lie beyond this page. With 23 sets, page 0 goes to 1 (23 > 10) and
// page 1 to 2 (23 > 20), but page 2 stays (23 > 30 fails).
void InstallerWindow::nextPage() {
    if (cardSetCount > 10 * listPage + 10) {
        ++listPage;
        refreshRows();
    }
}

void InstallerWindow::previousPage() {
    if (listPage >= 1) {
        --listPage;
        refreshRows();
    }
}

// Looks for "<prefix>.bmp" in the source folder, using the file form of the stored prefix. The
// lookup is skipped when isInstallable, given an empty name, rejects the prefix; the default
// sample then shows.
void InstallerWindow::showSampleOf(int index) {
    const QString prefix = filePrefix(cardSetPrefixes[10 * listPage + index]);
    QString file;
    if (isInstallable({QString(), prefix}))
        file = findNames(folderList->path(), prefix + QStringLiteral(".bmp"), EntryKinds::FilesOnly)
                   .value(0);
    const QPixmap sample =
        file.isEmpty() ? QPixmap() : readPixmap(QDir(folderList->path()).filePath(file));
    // A sample that cannot be read as a picture counts as no sample.
    showSample(sample.isNull() ? defaultSample() : sample);
}

// Both checks run before anything is hidden or copied. Only entries up to cardSetCount are looked
// at. Every ticked set without a usable prefix is collected, so one message names them all, quoted
// and comma-separated.
void InstallerWindow::installTicked() {
    bool anyTicked = false;
    QStringList refused;
    for (int k = 1; k <= cardSetCount; ++k) {
        if (cardSetTicks[k] != 1)
            continue;
        anyTicked = true;
        if (!isInstallable({cardSetNames[k], cardSetPrefixes[k]}))
            refused.append(QStringLiteral("\"%1\"").arg(cardSetNames[k]));
    }
    if (!anyTicked) {
        platform.messages.error(tr("No cardsets have been selected."), installText::errorTitle());
        return;
    }
    if (!refused.isEmpty()) {
        platform.messages.error(
            tr("These cardsets give no usable picture prefix in their .PLC file, so they cannot "
               "be installed: %1.  Please untick them.")
                .arg(refused.join(QStringLiteral(", "))),
            installText::errorTitle());
        return;
    }
    beginInstall();
}

// The selection controls are hidden and Make Card Set is disabled before copying, so the table
// cannot change during the install. The File menu's Exit stays reachable.
void InstallerWindow::beginInstall() {
    makeSetAction->setEnabled(false);
    for (int row = 1; row <= 10; ++row) {
        ticks[row]->hide();
        titles[row]->hide();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             selectHeading, titleHeading, previousPageButton, nextPageButton, installButton,
             driveList, folderList, ownCardSetsButton, navigateHint, downloadHint, sampleCaption,
             cardSetsLink, sample})
        control->hide();
    copyCardSets();
}

// The install gets the ticked sets in table order. frameMs comes from the screen's refresh rate,
// with 0 passed when there is no screen. The installing flag brackets the run so that mayClose
// turns a close into a stop request.
void InstallerWindow::copyCardSets() {
    QList<CardSet> ticked;
    for (int k = 1; k <= cardSetCount; ++k)
        if (cardSetTicks[k] == 1)
            ticked.append({cardSetNames[k], cardSetPrefixes[k]});
    const int frameMs = frameIntervalMs(screen() ? screen()->refreshRate() : 0);
    StatusLine statusLine(*statusLabel, platform.timers, frameMs);
    InstallHooks hooks;
    // Status texts go through statusLine. flush() is called once the run ends, before the outcome
    // is acted on.
    hooks.setStatus = [&statusLine](const QString& text) { statusLine.show(text); };
    // Between two files, once a frame, the window takes its pending events: it repaints, and its
    // menu's Exit stops the copying. Taking them after every file would cost a third as much as
    // the copying itself.
    qint64 eventsDue = platform.timers.nowMs();
    // eventsDue starts at now, so the first file takes events at once; after that they are taken
    // at most once per frameMs. With frameMs 16 and files done at 0, 5, 10 and 17 ms, events run
    // at 0 and 17 only.
    hooks.afterFile = [this, &eventsDue, frameMs] {
        if (platform.timers.nowMs() < eventsDue)
            return;
        QCoreApplication::processEvents();
        eventsDue = platform.timers.nowMs() + frameMs;
    };
    // Reads the member on every call, so a close asked for during processEvents takes effect after
    // the current picture.
    hooks.stopRequested = [this] { return stopRequested; };
    installing = true;
    const InstallOutcome outcome =
        installCardSets(folderList->path(), platform.gameFolder, ticked, platform.messages, hooks);
    // Cleared before the close() below, so that close is not turned into another stop request.
    installing = false;
    statusLine.flush();
    if (outcome == InstallOutcome::Stopped) {
        close();
        return;
    }
    if (outcome != InstallOutcome::Completed)
        return; // the install view stays; the menu's Exit is the way out
    navigateHint->setText(QString());
    navigateHint->show();
    exitButton->show();
    returnButton->show();
}

// A photo window already open as a direct child named "PhotoSetWindow" is raised instead of
// opening a second. When the module cannot be loaded, its problem text is shown.
void InstallerWindow::makeSetFromPhotos() {
    if (auto* open =
            findChild<QWidget*>(QStringLiteral("PhotoSetWindow"), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return;
    }
    const PhotoModule module = loadPhotoModule(photoModuleCandidates);
    if (!module.openWindow) {
        platform.messages.error(module.problem, installText::errorTitle());
        return;
    }
    // The QPointer makes the callback do nothing if the installer is gone by the time the photo
    // window reports a new set.
    QPointer<InstallerWindow> installer(this);
    QWidget* window =
        module.openWindow(platform.gameFolder, defaultCardSetsFolder(platform.gameFolder), this,
                          [installer](const QString& folder, const QString& name) {
                              if (installer)
                                  installer->cardSetMade(folder, name);
                          });
    window->setWindowIcon(readWindowIcon(QStringLiteral("installer_icon")));
    // The photo window is deleted when closed, so a later findChild no longer finds it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void InstallerWindow::openOwnCardSets() {
    // Made when it is not there yet, so that the button always leads somewhere: it is where the
    // player's sets made from photos go.
    const QString folder = defaultCardSetsFolder(platform.gameFolder);
    QDir().mkpath(folder);
    driveList->showDriveOf(folder);
    if (!folderList->openFolder(folder))
        statusLabel->setText(status::noCardSets());
}

// Every entry with the new set's name is ticked, duplicates included. Only ticks that fall on the
// current page are checked on screen.
void InstallerWindow::cardSetMade(const QString& folder, const QString& name) {
    driveList->showDriveOf(folder);
    // Moving the folder list lists the new folder, whose one card set is the new one.
    if (!folderList->openFolder(folder))
        return;
    for (int k = 1; k <= cardSetCount; ++k) {
        if (cardSetNames[k] != name)
            continue;
        cardSetTicks[k] = 1;
        const int row = k - 10 * listPage;
        if (row >= 1 && row <= 10)
            ticks[row]->setChecked(true);
    }
    // The bar holds one line: the folder gives way in its middle so that the sentence fits, and
    // the whole of it is the bar's tooltip.
    const QString sentence = tr("Made the card set \"%1\" in %2; it is ticked, ready to install.");
    const QString path = QDir::toNativeSeparators(folder);
    const QFontMetrics metrics(statusLabel->font());
    // The room is the label's content width, less its indent and two average character widths.
    // roomForPath is what remains after the sentence with an empty folder, clamped to 0. A final
    // right elision covers a name too long to fit even then.
    const int room = statusLabel->contentsRect().width() - statusLabel->indent() -
                     2 * metrics.averageCharWidth();
    const int roomForPath = room - metrics.horizontalAdvance(sentence.arg(name, QString()));
    const QString shown =
        sentence.arg(name, metrics.elidedText(path, Qt::ElideMiddle, std::max(roomForPath, 0)));
    statusLabel->setText(metrics.elidedText(shown, Qt::ElideRight, room));
    statusLabel->setToolTip(sentence.arg(name, path));
}

void InstallerWindow::finish() {
    close();
}

// The window closes only when the game program starts; otherwise an error shows and the installer
// stays open.
void InstallerWindow::returnToGame() {
    if (!platform.launcher.startDetached(platform.programPath(QStringLiteral("pairlo-game")), {})) {
        platform.messages.error(tr("Pairlo Game could not be started."), installText::errorTitle());
        return;
    }
    close();
}

// Exit from the menu always asks first; during copying it can be chosen while afterFile processes
// events.
void InstallerWindow::quit() {
    if (platform.messages.askYesNo(tr("Are you sure you want to exit?"), tr("Pairlo Card Install")))
        close();
}

// While installing, the close is refused and only stopRequested is set. The hooks read it after
// the current picture. installCardSets then returns Stopped, and copyCardSets, with installing
// cleared, calls close() again, which now goes through.
bool InstallerWindow::mayClose() {
    // The copying is on the stack below: it stops after the current picture and closes then.
    if (installing) {
        stopRequested = true;
        return false;
    }
    return true;
}

} // namespace pairlo
