// The installer's drive list (mounted volumes) and folder list (a folder tree of a volume).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

namespace pairlo {

// The mounted volumes, root first. changed() is raised whenever another drive is chosen.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // The root folder of the chosen volume.
    QString drive() const;
    // Chooses the volume that holds the folder, without raising changed().
    void showDriveOf(const QString& folder);

signals:
    void changed();
};

// The folders from the volume's root down to the current folder, then its subfolders; a double
// click (or Enter) moves into a folder. changed() is raised whenever the folder changes, and also
// when the current folder itself is opened again, which lists it afresh.
class FolderList : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    QString path() const { return current; }
    // Moves to the folder; false (and no move) when it is not a folder.
    bool setPath(const QString& folder);
    // What a double click does: moves into the folder, or lists the current one afresh.
    bool openFolder(const QString& folder);

signals:
    void changed();

protected:
    // The chain is always open: no expand arrows.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void fill();
    QString current;
    // The tree is built once the window is on the screen: its icons come from the icon theme.
    bool shown = false;
};

// A label that reports clicks, for the list rows' titles.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace pairlo
