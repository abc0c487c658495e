// The installer's drive list (mounted volumes) and folder list (a folder tree of a volume).
#include "folder_lists.h"

#include "after_shown.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace pairlo {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    QStringList roots;
    // A volume is kept only if it is valid, ready, and has a directory as its root path.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        // Single files mounted into place (as containers do) are no drives.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    // The same root can appear for more than one mount, so duplicates are dropped before sorting.
    roots.removeDuplicates();
    // The filesystem root sorts first and the other roots follow in plain string order. The root
    // is added below if no volume reported it, so index 0 is always the root.
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        const QString root = QDir::rootPath();
        if ((a == root) != (b == root))
            return a == root;
        return a < b;
    });
    if (!roots.contains(QDir::rootPath()))
        roots.prepend(QDir::rootPath());
    addItems(roots);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
}

QString DriveList::drive() const {
    return currentText();
}

// A folder whose mount point is not in the list selects index 0, the root. The signal blocker
// keeps this selection from emitting changed.
void DriveList::showDriveOf(const QString& folder) {
    const QString root = QStorageInfo(folder).rootPath();
    const int index = findText(root);
    const QSignalBlocker quiet(this);
    setCurrentIndex(index >= 0 ? index : 0);
}

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(8);
    setColumnCount(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setExpandsOnDoubleClick(false);
    // fill does nothing until shown is set here, so a setPath made before the first show only
    // records current. The tree is built once the widget appears.
    afterFirstShown(this, [this] {
        shown = true;
        fill();
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        // Each item carries its full path in UserRole, so activating any item opens that folder.
        openFolder(item->data(0, Qt::UserRole).toString());
    });
}

// Opening the folder already shown still emits changed, so the window scans it again. setPath
// alone would return quietly.
bool FolderList::openFolder(const QString& folder) {
    if (QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) == current) {
        emit changed();
        return true;
    }
    return setPath(folder);
}

bool FolderList::setPath(const QString& folder) {
    // A folder that cannot be read is still moved into: its listing fails, and the window says
    // that it holds no card sets.
    const QFileInfo info(folder);
    // Only a directory is accepted. A path to a file or to nothing returns false and leaves
    // current unchanged.
    if (!info.isDir())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == current)
        return true;
    current = clean;
    fill();
    emit changed();
    return true;
}

void FolderList::fill() {
    if (!shown || current.isEmpty())
        return;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The chain of folders from the root down to the current one.
    QStringList chain;
    // For "/data/games/cards" the chain becomes "/", "/data", "/data/games", "/data/games/cards".
    // The loop stops at the root, or earlier if cdUp fails.
    for (QDir dir(current);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    QTreeWidgetItem* parent = nullptr;
    QTreeWidgetItem* here = nullptr;
    for (const QString& folder : chain) {
        // The root has no file name, so its full path is shown instead.
        const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, name);
        item->setIcon(0, open);
        item->setData(0, Qt::UserRole, folder);
        item->setToolTip(0, folder);
        item->setExpanded(true);
        // Each item nests under the one before it, so here ends as the current folder's item,
        // which receives the subfolders.
        parent = here = item;
    }
    // Only subfolders are listed, sorted by name without regard to case. Hidden folders are not
    // listed, since QDir::Hidden is not requested.
    const QStringList children =
        QDir(current).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QTreeWidgetItem(here);
        item->setText(0, child);
        item->setIcon(0, closed);
        item->setData(0, Qt::UserRole, QDir(current).filePath(child));
    }
    expandAll();
    setCurrentItem(here);
    // The current folder is scrolled to the top, so its subfolders sit below it in view.
    scrollToItem(here, QAbstractItemView::PositionAtTop);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // clicked fires only for a left-button release still inside the label, so dragging off the
    // label before releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace pairlo
