// The installer's one window: choose a folder, tick card sets, install them.
#pragma once

#include "card_set.h"
#include "folder_lists.h"
#include "platform.h"
#include "windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include <array>

namespace pairlo {

class frmCardInstall : public Form {
    Q_OBJECT
public:
    frmCardInstall(WindowRegistry& windows, Platform& platform);

    void Form_Load() override;
    void Drive1_Change();
    void Dir1_Change();
    void ScanCardSets();
    void Check1_Click(int index);
    void cmdDown_Click();
    void cmdUp_Click();
    void labTitle_Click(int index);
    void cmdInstall_Click();
    void cmdExit_Click();
    void cmdReturn_Click();
    void mnuExit_Click();
    // Opens the window that makes a card set from photos; the set made is listed and ticked.
    void mnuMakeSet_Click();
    void cardSetMade(const QString& folder, const QString& name);

    // The card set table; entries 1 to CardSetCount are in use, entry 0 is a spare.
    std::array<QString, CardSetCapacity + 1> CardSetNames;
    std::array<QString, CardSetCapacity + 1> CardSetPrefixes;
    std::array<int, CardSetCapacity + 1> CardSetTicks{};
    int CardSetCount = 0;
    int ListPage = 0;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* cmdExit;
    QPushButton* cmdReturn;
    QLabel* labSelect;
    QLabel* labGameTitle;
    // Rows 1 to 10; entry 0 is a spare that is never made.
    std::array<QCheckBox*, 11> Check1{};
    std::array<ClickLabel*, 11> labTitle{};
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QLabel* Image1;
    QPushButton* cmdInstall;
    DriveList* Drive1;
    FolderList* Dir1;
    QLabel* StatusBar1;
    QMenu* mnuFile;
    QAction* mnuMakeSet;
    QAction* mnuExit;

    // The built-in default sample (ImageList1's one picture).
    QPixmap defaultSample() const;

protected:
    bool Form_QueryUnload() override;

private:
    void BeginInstall();
    void InstallCardSets();
    void RefreshRows();
    void clearTable();
    void showRow(int row, int entry);
    void showSample(const QPixmap& picture);
    QString startingFolder() const;

    Platform& platform;
    bool installing = false;
    bool stopRequested = false;
};

} // namespace pairlo
