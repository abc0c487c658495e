// The setup window: choices for the next game, its preferences and categories, and the start.
#pragma once

#include "controls/owave.h"
#include "core/saved_game.h"
#include "core/setup_choices.h"
#include "core/sounds.h"
#include "game_context.h"
#include "timer.h"

#include <QComboBox>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace pairlo {

// A choose-only drop-down list that also tells when its list is opened.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent = nullptr) : QComboBox(parent) {}
    void showPopup() override;
    std::function<void()> onDropDown;
};

class IntroForm : public Form {
    Q_OBJECT
public:
    explicit IntroForm(GameContext& context);

    void Form_Load() override;
    void Form_Unload() override;

    void Choose_Category_Click();
    void Choose_Category_DropDown();
    void Choose_Game_Type_Click();
    void Choose_Game_Type_DropDown();
    void cmdPlus_Click();
    void cmdMinus_Click();
    void cmdTimedGame_Click();
    void cmdTimePlus_Click();
    void cmdTimeMinus_Click();
    void cmdAutoShuffle_Click();
    void cmdBeginGame_Click();
    void mnuResume_Click();
    void mnuExit_Click();
    void mnuRun_Click();
    void mnuEditINI_Click();
    void mnuHowTo_Click();
    void mnuBestGames_Click();
    void mnuHelpAbout_Click();
    // Who takes seat `row` (2 to 4): 0 a person, else the computer at that strength.
    void mnuSeat_Click(int row, int computer);

    // False when the program has been ended.
    bool LoadPreferences();
    bool LoadCategories();
    // False when the file could not be written (the player has been told).
    bool SavePreferences();
    void CheckPictureSupply();

    // The timed state is on exactly when the time buttons are enabled.
    bool isTimedStateOn() const;
    // The choices as the controls show them now.
    SetupChoices currentChoices() const;
    // True from the start sound until the board opens; the window takes no input meanwhile.
    bool isStarting() const { return starting; }

    QWidget* background;
    QLabel* Label1;
    DropDownList* Choose_Category;
    QLabel* Label3;
    DropDownList* Choose_Game_Type;
    QPushButton* cmdTimedGame;
    QPushButton* cmdTimeMinus;
    QLabel* labTimeGame;
    QPushButton* cmdTimePlus;
    QLabel* labPlayers;
    QPushButton* cmdMinus;
    QLabel* labCounter;
    QPushButton* cmdPlus;
    // Rows 1 to 4; entry 0 is never made.
    std::array<QLabel*, 5> labPlayer{};
    std::array<QLabel*, 5> labNum{};
    std::array<QLabel*, 5> labName{};
    std::array<QLineEdit*, 5> Player{};
    QPushButton* cmdAutoShuffle;
    QLabel* labAutoShuffle;
    QPushButton* cmdBeginGame;
    OWave* OmegaWave1;

    QMenu* mnuFile;
    QAction* mnuResume;
    QAction* mnuExit;
    QMenu* mnuEdit;
    QAction* mnuRun;
    QAction* mnuEditINI;
    QMenu* mnuHelp;
    QAction* mnuHowTo;
    QAction* mnuBestGames;
    QAction* mnuHelpAbout;
    QMenu* mnuSeats;
    // For seats 2 to 4, the menu of who takes it and its choices: a person, then the strengths.
    std::array<QMenu*, 5> mnuSeat{};
    std::array<std::array<QAction*, 4>, 5> mnuSeatChoice{};

    QStringList PreferenceLines; // the items of the preferences file, as read
    // The names the preferences file holds for the rows, as it holds them.
    std::array<QString, NameBoxes> StoredNames;
    int SavedCategoryIndex = 0;
    bool GameMayBegin = false;

    static constexpr int StartPauseMs = 801; // more than 800 ms after the start sound

protected:
    bool Form_QueryUnload() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void play(Sound sound);
    // Keeps the names of the labels that show a setting in step with their texts.
    void describeSettings();
    // Shows the intermittent shuffle as on or off.
    void showAutoShuffle(bool on);
    void select(DropDownList* list, int position);
    void setRowVisible(int row, bool visible);
    // Shows seat `row` as a person's with a name box, or as the computer's with its strength.
    void showSeat(int row, int computer);
    void showComputerNames();
    // Seats can be given to the computer only on the rows in play of a game that is not timed.
    void enableSeatChoices();
    void buildSeatMenus();
    void enterTimedState();
    // Sets the controls from the choices read as the window loads.
    void showChoices(const SetupChoices& choices);
    void fail(const QString& message);
    void finishStart();
    // The interrupted game's file: a damaged one is reported and set aside. Resume Game is
    // enabled exactly while a usable one is there.
    std::optional<SavedGame> readInterruptedGame();
    // True when no interrupted game is waiting, or the player agrees to discard it.
    bool mayDiscardInterruptedGame();

    GameContext& context;
    // Who takes each seat, and the name a person had typed in a seat the computer now takes.
    std::array<int, 5> seatComputer{};
    std::array<QString, 5> seatPersonName{};
    Timer startPause;
    bool starting = false;
    bool centred = false;
};

} // namespace pairlo
