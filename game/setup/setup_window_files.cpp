// The setup window's files: the preferences it opens with and saves, and the category list.
#include "category_names.h"
#include "core/preferences.h"
#include "items.h"
#include "setup_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace pairlo {

namespace {

const QString PreferencesName = QStringLiteral("pairlo.cfg");
const QString CategoriesName = QStringLiteral("pairlo.ini");

} // namespace

void SetupWindow::fail(const QString& message) {
    context.platform.messages.error(message);
    context.windows.endProgram();
}

bool SetupWindow::readFile(const QString& path, QByteArray& bytes, const QString& missing) {
    QString reason;
    if (readFileBytes(path, bytes, &reason))
        return true;
    // A file that is there but cannot be read is named with the reason, never called missing.
    if (!QFileInfo::exists(path))
        fail(missing);
    else
        fail(tr("The file %1 could not be read (%2).").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

bool SetupWindow::loadPreferences() {
    preferenceLines.clear();
    preferenceBytes.clear();
    savedCategoryIndex = 0;
    const QString path = context.platform.path(PreferencesName);
    QByteArray bytes;
    if (!readFile(path, bytes, tr("PAIRLO.CFG not found in current directory.")))
        return false;
    QString unreadableItem;
    const std::optional<PreferencesFile> file = readPreferencesFile(bytes, {}, &unreadableItem);
    if (!file) {
        fail(tr("Your settings could not be read from %1: the item \"%2\" has no value the game "
                "can use. Please correct it or remove it.")
                 .arg(QDir::toNativeSeparators(path), unreadableItem));
        return false;
    }
    preferenceLines = file->items;
    preferenceBytes = bytes;
    savedCategoryIndex = file->choices.category;
    showChoices(file->choices);
    return true;
}

void SetupWindow::showChoices(const SetupChoices& choices) {
    // A size chosen from the file is checked against the screen as the player's choice is.
    if (choices.size != sizeList->currentIndex())
        select(sizeList, choices.size);
    showAutoShuffle(choices.shuffle);
    context.state.intermittentShuffle = choices.shuffle;
    if (choices.timed)
        enterTimedState();
    // A count read after the timed state keeps its rows, though the counter stays hidden.
    playerCountDisplay->setText(choices.players);
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, row <= choices.playerCount());
    timeLimitDisplay->setText(choices.timeLimit);
    storedNames = choices.names;
    for (int row = 1; row <= 4; ++row) {
        // A name is shown as the file holds it; only what is typed or pasted has its quotes
        // made typographic.
        const QValidator* typing = nameBoxes[row]->validator();
        nameBoxes[row]->setValidator(nullptr);
        nameBoxes[row]->setText(shownName(choices.names[row - 1], row));
        nameBoxes[row]->setValidator(typing);
    }
    for (int row = 2; row <= 4; ++row) {
        // A seat already the computer's keeps the name read as its person's.
        if (seatComputer[row] != 0)
            seatPersonName[row] = choices.names[row - 1];
        showSeat(row, choices.computers[row - 1]);
    }
    enableSeatChoices();
    describeSettings();
}

SetupChoices SetupWindow::currentChoices() const {
    SetupChoices choices;
    choices.category = categoryList->currentIndex();
    choices.size = sizeList->currentIndex();
    choices.players = playerCountDisplay->text();
    choices.timed = isTimedStateOn();
    choices.timeLimit = timeLimitDisplay->text();
    choices.shuffle = shuffleDisplay->property("value").toString() == u"on";
    for (int row = 1; row <= 4; ++row) {
        choices.names[row - 1] =
            seatComputer[row] != 0 ? seatPersonName[row] : nameBoxes[row]->text();
        choices.computers[row - 1] = seatComputer[row];
    }
    return choices;
}

bool SetupWindow::savePreferences() {
    SetupChoices choices = currentChoices();
    for (int row = 1; row <= NameBoxes; ++row)
        choices.names[row - 1] = nameToStore(choices.names[row - 1], storedNames[row - 1], row);
    const QStringList items = updatedPreferences(preferenceLines, choices);
    const QByteArray bytes = preferencesFileBytes(preferenceBytes, items);
    QString reason;
    if (!replaceFile(context.platform.path(PreferencesName), bytes, &reason)) {
        // Told once: with the disk still full the next game would only say it again.
        if (context.platform.messages.firstTimeFor(PreferencesName))
            context.platform.messages.error(
                tr("Your settings could not be saved in PAIRLO.CFG (%1). The game starts "
                   "all the same; the next setup shows the settings saved before.")
                    .arg(reason));
        return false;
    }
    preferenceLines = items;
    preferenceBytes = bytes;
    storedNames = choices.names;
    return true;
}

bool SetupWindow::loadCategories() {
    GameState& state = context.state;
    QByteArray bytes;
    if (!readFile(context.platform.path(CategoriesName), bytes,
                  tr("PAIRLO.INI not found in current directory.")))
        return false;
    state.categories.clear();
    ItemReader reader(decodeText(bytes));
    while (!reader.atEnd() && state.categories.size() < MaxCategories) {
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
        // A prefix of the exclusion marker alone would take in every picture of the game folder,
        // card covers included; the installer refuses such a set too.
        if (filePrefix(statement.prefix).isEmpty()) {
            context.platform.messages.show(
                tr("The category \"%1\" in PAIRLO.INI has an empty prefix, which would take in "
                   "every picture of the game.  This category will be skipped.")
                    .arg(statement.name),
                Messages::errorTitle(), MessageIcon::Information);
            continue;
        }
        categoryList->addItem(statement.name);
        state.categories.append({statement.name, statement.prefix});
    }
    if (!state.categories.isEmpty())
        return true;

    context.platform.messages.error(tr("No valid CATEGORY statements found in PAIRLO.INI."));
    context.platform.messages.show(
        tr("The Pairlo Card Installer will run.  This program will guide you through "
           "installing the cardsets that come with Pairlo."),
        tr("Pairlo"), MessageIcon::Information);
    const QString installer = context.platform.programPath(QStringLiteral("pairlo-card-install"));
    if (!context.platform.launcher.startDetached(installer, {}))
        context.platform.messages.error(
            tr("The Pairlo Card Installer could not be started from %1.").arg(installer));
    context.windows.endProgram();
    return false;
}

} // namespace pairlo
