// The setup window: choices for the next game, its preferences and categories, and the start.
#pragma once

#include "controls/sound_player.h"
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

class SetupWindow : public NamedWindow {
    Q_OBJECT
public:
    explicit SetupWindow(GameContext& context);

    void load() override;
    void unload() override;

    void chooseCategory();
    void openCategoryList();
    void chooseSize();
    void openSizeList();
    void addPlayer();
    void removePlayer();
    void toggleTimedGame();
    void lengthenTimeLimit();
    void shortenTimeLimit();
    void toggleShuffle();
    void beginGame();
    void resumeGame();
    void quit();
    void runInstaller();
    void editCategories();
    void showInstructions();
    void showBestGames();
    void showAbout();
    // Help > Language: the player picks the desktop's language or one the game speaks.
    void chooseLanguage();
    // Shows every open window in `language` ("" the desktop's, "en" English) at once, keeps the
    // choice for both programs' next start, and carries the choices on this window over.
    void switchLanguage(const QString& language);
    // Who takes seat `row` (2 to 4): 0 a person, else the computer at that strength.
    void chooseSeat(int row, int computer);

    // False when the program has been ended.
    bool loadPreferences();
    bool loadCategories();
    // False when the file could not be written (the player has been told).
    bool savePreferences();
    void checkPictureSupply();

    // The timed state is on exactly when the time buttons are enabled.
    bool isTimedStateOn() const;
    // The choices as the controls show them now.
    SetupChoices currentChoices() const;
    // True from the start sound until the board opens; the window takes no input meanwhile.
    bool isStarting() const { return starting; }

    QWidget* background;
    QLabel* categoryLabel;
    DropDownList* categoryList;
    QLabel* sizeLabel;
    DropDownList* sizeList;
    QPushButton* timedGameButton;
    QPushButton* timeMinusButton;
    QLabel* timeLimitDisplay;
    QPushButton* timePlusButton;
    QLabel* playersLabel;
    QPushButton* playerMinusButton;
    QLabel* playerCountDisplay;
    QPushButton* playerPlusButton;
    // Rows 1 to 4; entry 0 is never made.
    std::array<QLabel*, 5> rowLabels{};
    std::array<QLabel*, 5> rowNumbers{};
    std::array<QLabel*, 5> nameLabels{};
    std::array<QLineEdit*, 5> nameBoxes{};
    QPushButton* shuffleButton;
    QLabel* shuffleDisplay;
    QPushButton* beginGameButton;
    SoundPlayer* soundPlayer;

    QMenu* fileMenu;
    QAction* resumeAction;
    QAction* exitAction;
    QMenu* editMenu;
    QAction* runInstallerAction;
    QAction* editCategoriesAction;
    QMenu* helpMenu;
    QAction* howToPlayAction;
    QAction* bestGamesAction;
    QAction* languageAction;
    QAction* aboutAction;
    QMenu* seatsMenu;
    // For seats 2 to 4, the menu of who takes it and its choices: a person, then the strengths.
    std::array<QMenu*, 5> seatMenus{};
    std::array<std::array<QAction*, 4>, 5> seatChoices{};

    QStringList preferenceLines; // the items of the preferences file, as read
    QByteArray preferenceBytes;  // the file they were read from, written back in its encoding
    // The names the preferences file holds for the rows, as it holds them.
    std::array<QString, NameBoxes> storedNames;
    int savedCategoryIndex = 0;
    bool gameMayBegin = false;

    static constexpr int StartPauseMs = 801; // more than 800 ms after the start sound

protected:
    bool mayClose() override;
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
    // Reads a file the window cannot open without; on failure tells why and ends the program:
    // `missing` for a file that is not there, the file and the reason for one that cannot be read.
    bool readFile(const QString& path, QByteArray& bytes, const QString& missing);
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
