// What the three results windows share: the picture behind them, Play Again, Exit and the menus.
#pragma once

#include "controls/sound_player.h"
#include "core/sounds.h"
#include "game_context.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace pairlo {

// The warm picture behind the results and about windows; a plain fill when it is missing.
QWidget* makeResultsBackground(QWidget* parent);

class ResultsWindow : public NamedWindow {
    Q_OBJECT
public:
    // A fixed window of the given client size in twips, titled "Pairlo", with the sound control
    // at its place and the two buttons; the window's own labels go on `background`.
    ResultsWindow(GameContext& context, const QString& name, int clientWidth, int clientHeight,
                  int waveLeft, int waveTop);

    void unload() override;

    // Back to the setup window for the next game.
    void playAgain();
    void quit();
    void showInstructions();
    void showAbout();

    QWidget* background;
    SoundPlayer* soundPlayer;
    QPushButton* playAgainButton;
    QPushButton* exitButton;
    QMenu* fileMenu;
    QAction* playAgainAction;
    QAction* exitAction;
    QMenu* helpMenu;
    QAction* howToPlayAction;
    QAction* aboutAction;
    QLabel* recordLine = nullptr;

protected:
    // A label drawn straight onto the picture, 375 twips high; a title is larger and bold.
    QLabel* label(const QString& name, const QString& text, int left, int top, int width,
                  Qt::Alignment alignment, bool title = false);
    // Sets a label's text, shrinking its font when the text would not fit its box.
    static void setCaption(QLabel* label, const QString& text);
    void playWinSound();
    // The line that tells of a new best game, hidden until shown; placed by each window where it
    // moves nothing else.
    void placeRecordLine(int left, int top, int width, Qt::Alignment alignment);
    void showRecordLine(const QString& text);
    void showEvent(QShowEvent* event) override;
    // Escape leaves the window as Exit does.
    void keyPressEvent(QKeyEvent* event) override;

    GameContext& context;

private:
    bool centred = false;
};

} // namespace pairlo
