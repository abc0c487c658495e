// The window that makes a card set from the player's photos: choose them, name the set, see and
// adjust every card, make it. The reading and making run on a thread of their own.
#pragma once

#include "crop_view.h"
#include "photo_set.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <thread>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace pairlo {

class PhotoSetWindow : public QDialog {
    Q_OBJECT
public:
    PhotoSetWindow(const QString& gameFolder, const QString& cardSetsFolder,
                   QWidget* parent = nullptr);
    ~PhotoSetWindow() override;

    // Reads the photos of a folder, or the files given, for the preview.
    void choosePhotos(const QStringList& paths);
    void chooseFolder();
    void chooseFiles();
    void makeSet();
    void cancelWork();
    // True while photos are read or the set is made.
    bool busy() const { return worker.joinable(); }
    const QList<PhotoPreview>& photos() const { return previews; }
    const MadeSet& result() const { return made; }

    QPushButton* chooseFolderButton;
    QPushButton* choosePhotosButton;
    QLabel* sourceLine;
    QLineEdit* nameBox;
    QLineEdit* prefixBox;
    QLabel* problemLine;
    QListWidget* cardList;
    CropView* cropView;
    QPushButton* automaticCropButton;
    QListWidget* passedOverList;
    QLabel* countLine;
    QProgressBar* progressBar;
    QLabel* progressLine;
    QPushButton* cancelButton;
    QPushButton* makeSetButton;
    QPushButton* closeButton;

signals:
    // A set was made: its folder and name.
    void setMade(const QString& folder, const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void runInBackground(std::function<void()> work, std::function<void()> finished);
    MakeHooks hooksFor(int thisRun);
    void progressed(int done, int total, const QString& path);
    void previewsRead(QList<PhotoPreview> read);
    void setMadeResult(MadeSet result);
    void showCard(int row);
    void cardSelected();
    void cropChanged(const CardCrop& crop);
    void nameEdited();
    void updateChecks();
    void setWorking(bool working, const QString& what);

    QString gameFolder;
    QString cardSetsFolder;
    PrefixesInUse inUse;
    bool prefixEdited = false;
    QList<PhotoPreview> previews;
    QList<int> cardIndex; // preview index of each card in the list
    QImage shownPhoto;
    int shownIndex = -1;
    MadeSet made;
    std::thread worker;
    std::atomic<bool> cancel{false};
    // Counts the runs, so that progress posted by an earlier run is not shown for a later one.
    int run = 0;
};

} // namespace pairlo
