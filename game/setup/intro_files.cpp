// The setup window's files: the preferences it opens with and saves, and the category list.
#include "core/category_statements.h"
#include "core/preferences.h"
#include "intro_form.h"
#include "items.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace pairlo {

namespace {

// File names inside the game folder, resolved through platform.path when used.
const QString PreferencesName = QStringLiteral("pairlo.cfg");
const QString CategoriesName = QStringLiteral("pairlo.ini");

} // namespace

// Reports the message and ends the program; callers return false straight after.
void IntroForm::fail(const QString& message) {
    context.platform.messages.error(message);
    context.windows.endProgram();
}

// The lines and index are reset first, so a failed read leaves nothing from an earlier load. The
// items read are kept so that SavePreferences can build the new file from them.
bool IntroForm::LoadPreferences() {
    PreferenceLines.clear();
    SavedCategoryIndex = 0;
    QByteArray bytes;
    std::optional<PreferencesFile> file;
    if (readFileBytes(context.platform.path(PreferencesName), bytes))
        file = readPreferences(decodeText(bytes));
    if (!file) {
        fail(tr("PAIRLO.CFG not found in current directory."));
        return false;
    }
    PreferenceLines = file->items;
    SavedCategoryIndex = file->choices.category;
    showChoices(file->choices);
    return true;
}

void IntroForm::showChoices(const SetupChoices& choices) {
    // A size chosen from the file is checked against the screen as the player's choice is.
    if (choices.size != Choose_Game_Type->currentIndex())
        select(Choose_Game_Type, choices.size);
    showAutoShuffle(choices.shuffle);
    // The shuffle setting is written into the shared state as well as shown.
    context.state.IntermittentShuffle = choices.shuffle;
    if (choices.timed)
        enterTimedState();
    // A count read after the timed state keeps its rows, though the counter stays hidden.
    labCounter->setText(choices.players);
    // Rows 2 to 4 follow the player count; row 1 is always shown.
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, row <= choices.playerCount());
    labTimeGame->setText(choices.timeLimit);
    // The names as read are kept so that saving can compare each one with what was stored.
    StoredNames = choices.names;
    for (int row = 1; row <= 4; ++row) {
        // A name is shown as the file holds it; only what is typed or pasted has its quotes
        // made typographic.
        const QValidator* typing = Player[row]->validator();
        Player[row]->setValidator(nullptr);
        Player[row]->setText(shownName(choices.names[row - 1], row));
        // The same validator object is put back, so typing afterwards is handled as before.
        Player[row]->setValidator(typing);
    }
    for (int row = 2; row <= 4; ++row) {
        // A seat already the computer's keeps the name read as its person's.
        if (seatComputer[row] != 0)
            seatPersonName[row] = choices.names[row - 1];
        showSeat(row, choices.computers[row - 1]);
    }
    // Seat choices and the settings summary are refreshed last, once every field above holds its
    // new value.
    enableSeatChoices();
    describeSettings();
}

SetupChoices IntroForm::currentChoices() const {
    SetupChoices choices;
    choices.category = Choose_Category->currentIndex();
    choices.size = Choose_Game_Type->currentIndex();
    choices.players = labCounter->text();
    choices.timed = isTimedStateOn();
    choices.timeLimit = labTimeGame->text();
    // Shuffle counts as on only when the label's "value" property is exactly "on".
    choices.shuffle = labAutoShuffle->property("value").toString() == u"on";
    for (int row = 1; row <= 4; ++row) {
        // For a computer seat, the remembered person's name is saved instead of the box text, so
        // that name survives in the file.
        choices.names[row - 1] = seatComputer[row] != 0 ? seatPersonName[row] : Player[row]->text();
        choices.computers[row - 1] = seatComputer[row];
    }
    return choices;
}

bool IntroForm::SavePreferences() {
    SetupChoices choices = currentChoices();
    for (int row = 1; row <= NameBoxes; ++row)
        choices.names[row - 1] = nameToStore(choices.names[row - 1], StoredNames[row - 1], row);
    const QStringList items = updatedPreferences(PreferenceLines, choices);
    QString reason;
    // replaceFile reports the failure reason. On failure nothing held in memory changes, so the
    // next save starts again from the old lines and names.
    if (!replaceFile(context.platform.path(PreferencesName), writeItems(items), &reason)) {
        // Told once: with the disk still full the next game would only say it again.
        if (context.platform.messages.firstTimeFor(PreferencesName))
            context.platform.messages.error(
                tr("Your settings could not be saved in PAIRLO.CFG (%1). The game starts "
                   "all the same; the next setup shows the settings saved before.")
                    .arg(reason));
        return false;
    }
    // Only after a successful write are the kept lines and names updated to what is now on disk.
    PreferenceLines = items;
    StoredNames = choices.names;
    return true;
}

bool IntroForm::LoadCategories() {
    GameState& state = context.state;
    QByteArray bytes;
    if (!readFileBytes(context.platform.path(CategoriesName), bytes)) {
        fail(tr("PAIRLO.INI not found in current directory."));
        return false;
    }
    state.Categories.clear();
    ItemReader reader(decodeText(bytes));
    // Reading stops at MaxCategories valid categories; later statements are not read. Non-category
    // items are skipped silently, and each invalid one is reported.
    while (!reader.atEnd() && state.Categories.size() < MaxCategories) {
        const CategoryStatement statement = parseCategoryStatement(reader.next());
        if (statement.kind == CategoryStatement::Kind::Other)
            continue;
        if (statement.kind == CategoryStatement::Kind::Invalid) {
            context.platform.messages.show(
                tr("Invalid CATEGORY statement found in PAIRLO.INI.  This category "
                   "will be skipped."),
                Messages::errorTitle(), MessageIcon::Information);
            continue;
        }
        // Each category goes into the choice box in the same order as state.Categories.
        Choose_Category->addItem(statement.name);
        state.Categories.append({statement.name, statement.prefix});
    }
    if (!state.Categories.isEmpty())
        return true;

    // With no valid category, the player is told, the card installer is started, and the program
    // ends whether or not the start worked.
    context.platform.messages.error(tr("No valid CATEGORY statements found in PAIRLO.INI."));
    context.platform.messages.show(
        tr("The Pairlo Card Installer will run.  This program will guide you through "
           "installing the cardsets that come with Pairlo."),
        tr("Pairlo"), MessageIcon::Information);
    const QString installer = context.platform.programPath(QStringLiteral("pairlo-card-install"));
    // startDetached lets the installer go on running after this program ends just below.
    if (!context.platform.launcher.startDetached(installer, {}))
        context.platform.messages.error(
            tr("The Pairlo Card Installer could not be started from %1.").arg(installer));
    context.windows.endProgram();
    return false;
}

} // namespace pairlo
