// The about window: who made the game, where more card sets are, and the shared help commands.
#pragma once

#include "game_context.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace pairlo {

class AboutWindow : public NamedWindow {
    Q_OBJECT
public:
    explicit AboutWindow(GameContext& context);

    void goBack();
    void quit();
    void editCategories();
    void showInstructions();

    QWidget* background;
    QLabel* madeByLine;
    QLabel* contactAddress;
    QLabel* basedOnLine;
    QLabel* ownPicturesLine;
    QLabel* seeLine;
    QLabel* cardSetsLink;
    QLabel* moreCardSetsLine;
    QPushButton* backButton;

    QMenu* fileMenu;
    QAction* exitAction;
    QMenu* editMenu;
    QAction* editCategoriesAction;
    QMenu* helpMenu;
    QAction* howToPlayAction;

protected:
    // Escape goes back as "Back" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameContext& context;
};

} // namespace pairlo
