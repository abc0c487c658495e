// What the three results windows share: the picture behind them, Play Again, Exit and the menus.
#pragma once

#include "controls/owave.h"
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

class ResultsForm : public Form {
    Q_OBJECT
public:
    // A fixed window of the given client size in twips, titled "Pairlo", with the sound control
    // at its place and the two buttons; the window's own labels go on `background`.
    ResultsForm(GameContext& context, const QString& name, int clientWidth, int clientHeight,
                int waveLeft, int waveTop);

    void Form_Unload() override;

    void cmdRestart_Click();
    void cmdExit_Click();
    void mnuPlayAgain_Click();
    void mnuExit_Click();
    void mnuHowTo_Click();
    void mnuAbout_Click();

    QWidget* background;
    OWave* OmegaWave1;
    QPushButton* cmdRestart;
    QPushButton* cmdExit;
    QMenu* mnuFile;
    QAction* mnuPlayAgain;
    QAction* mnuExit;
    QMenu* mnuHelp;
    QAction* mnuHowTo;
    QAction* mnuAbout;
    QLabel* labRecord = nullptr;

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
    void PlayAgain();
    bool centred = false;
};

} // namespace pairlo
