// The installer's one window: choose a folder, tick card sets, install them.
#pragma once

#include "card_set.h"
#include "folder_lists.h"
#include "photo_module.h"
#include "platform.h"
#include "windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include <array>

namespace pairlo {

class InstallerWindow : public NamedWindow {
    Q_OBJECT
public:
    InstallerWindow(WindowRegistry& windows, Platform& platform);

    void load() override;
    void chooseDrive();
    void chooseFolder();
    void listCardSets();
    void tick(int index);
    void nextPage();
    void previousPage();
    void showSampleOf(int index);
    void installTicked();
    // Closes the window once the install is done.
    void finish();
    void returnToGame();
    void quit();
    // Opens the window that makes a card set from photos; the set made is listed and ticked.
    void makeSetFromPhotos();
    // Where makeSetFromPhotos looks for the photo module.
    QStringList photoModuleCandidates = pairlo::photoModuleCandidates();
    void cardSetMade(const QString& folder, const QString& name);
    // Lists the player's own card sets folder, where sets made from photos go.
    void openOwnCardSets();

    // The card set table; entries 1 to cardSetCount are in use, entry 0 is a spare.
    std::array<QString, CardSetCapacity + 1> cardSetNames;
    std::array<QString, CardSetCapacity + 1> cardSetPrefixes;
    std::array<int, CardSetCapacity + 1> cardSetTicks{};
    int cardSetCount = 0;
    int listPage = 0;

    QLabel* navigateHint;
    QLabel* downloadHint;
    QLabel* sampleCaption;
    QLabel* cardSetsLink;
    QPushButton* exitButton;
    QPushButton* returnButton;
    QLabel* selectHeading;
    QLabel* titleHeading;
    // Rows 1 to 10; entry 0 is a spare that is never made.
    std::array<QCheckBox*, 11> ticks{};
    std::array<ClickLabel*, 11> titles{};
    QPushButton* previousPageButton;
    QPushButton* nextPageButton;
    QLabel* sample;
    QPushButton* installButton;
    DriveList* driveList;
    FolderList* folderList;
    QPushButton* ownCardSetsButton;
    QLabel* statusLabel;
    QMenu* fileMenu;
    QAction* makeSetAction;
    QAction* exitAction;

    // The built-in default sample: four cards face down.
    QPixmap defaultSample() const;

protected:
    bool mayClose() override;

private:
    void beginInstall();
    void copyCardSets();
    void refreshRows();
    void clearTable();
    void showRow(int row, int entry);
    void showSample(const QPixmap& picture);
    QString startingFolder() const;

    Platform& platform;
    bool installing = false;
    bool stopRequested = false;
};

} // namespace pairlo
