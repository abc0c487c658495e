// The about window: who made the game, where more card sets are, and the shared help commands.
#pragma once

#include "game_context.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace pairlo {

class HelpAbout : public Form {
    Q_OBJECT
public:
    explicit HelpAbout(GameContext& context);

    void Command1_Click();
    void mnuExit_Click();
    void mnuEditINI_Click();
    void mnuHowTo_Click();

    QWidget* background;
    QLabel* Label1;
    QLabel* Label9;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label6;
    QPushButton* Command1;

    QMenu* mnuFile;
    QAction* mnuExit;
    QMenu* mnuEdit;
    QAction* mnuEditINI;
    QMenu* mnuHelp;
    QAction* mnuHowTo;

protected:
    // Escape goes back as "Back" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameContext& context;
};

} // namespace pairlo
