// Installing card sets: copying their pictures into the game folder and registering their
// categories in the category file.
#pragma once

#include "card_set.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace pairlo {

class Messages;

// The name a card set is registered under: the game reads a name up to its first full stop, so
// full stops are taken out.
QString categoryName(const QString& name);

// The category statement the game reads for a card set: its name without full stops and its
// prefix as the file gives it.
QString categoryStatement(const CardSet& set);

// True when the entry is a category statement whose prefix (after its first ".", or after its
// last one) is the given prefix, both as the game uses them (categoryPrefix) and without regard
// to case. A statement whose prefix merely ends with it belongs to another category.
bool isStatementFor(const QString& entry, const QString& prefix);

// The category file's items with a statement for every card set, in order: the last statement
// for the same prefix is replaced in its place, otherwise the statement is added at the end. A
// statement whose prefix after its first full stop is the set's wins over one that only has it
// after its last full stop.
QStringList mergeStatements(QStringList entries, const QList<CardSet>& sets);

// The category file with a statement for every card set as mergeStatements places them. Only the
// replaced statements change, in place; every other byte (comments, odd quoting, line ends) stays
// as it was, and the added statements follow at the end. A file saved as UTF-16 is written back
// whole in its own encoding, every character the install leaves alone kept. The statements are
// written in the file's own encoding (UTF-16, UTF-8, or the Windows code page of a file that is
// not UTF-8); nothing when a card set's name cannot be written in it, with the names in
// `unwritable`.
std::optional<QByteArray> rewriteCategoryFile(const QByteArray& old, const QList<CardSet>& sets,
                                              QStringList* unwritable = nullptr);

// Source and game folder are one folder, so nothing must be deleted or copied.
bool isSameFolder(const QString& source, const QString& gameFolder);

// Refused: the category file cannot hold a card set's name; nothing was copied or written.
enum class InstallOutcome { Completed, ReplaceFailed, CopyFailed, Stopped, Refused };

struct InstallHooks {
    std::function<void(const QString&)> setStatus;
    // Runs after every picture copied: the window repaints and its menu stays usable.
    std::function<void()> afterFile;
    // Asked after every picture copied: true ends the run there, the category file untouched.
    std::function<bool()> stopRequested;
};

// Copies the pictures of the card sets (ticked, in table order, each with a file prefix) from
// the source folder into the game folder and rewrites the game folder's "pairlo.ini". Failures
// are shown as messages and end the run at once. The pictures land together once all are
// copied, so a failure or a stop while copying (a full disk) leaves the game folder as it was,
// and the category file keeps its bytes unless it is written whole.
InstallOutcome installCardSets(const QString& sourceFolder, const QString& gameFolder,
                               const QList<CardSet>& sets, Messages& messages,
                               const InstallHooks& hooks);

namespace installText {
// The installer's messages and status texts, in the player's language.
inline QString errorTitle() {
    return QCoreApplication::translate("pairlo::InstallerWindow", "Pairlo Card Install Error!");
}
inline QString informationTitle() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "Pairlo Card Install Information");
}
inline QString replaceError() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "There was an error replacing a file.");
}
inline QString copyError() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "There was an error copying a file.");
}
inline QString pictureNotCopied(const QString& name, const QString& reason) {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "%1 could not be copied into the game folder: %2. No "
                                       "cardset was installed; the pictures and PAIRLO.INI in "
                                       "the game folder are as they were.")
        .arg(name, reason);
}
inline QString picturesNotWritten(const QString& reason) {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "The copied pictures could not be written to the disk: "
                                       "%1. No cardset was installed; the pictures and PAIRLO.INI "
                                       "in the game folder are as they were.")
        .arg(reason);
}
inline QString pictureNotPlaced(const QString& name, const QString& reason) {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "%1 could not take its place in the game folder: %2. The "
                                       "pictures before it were installed, the others were not, "
                                       "and PAIRLO.INI is as it was.")
        .arg(name, reason);
}
inline QString categoriesNotRead(const QString& reason) {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "PAIRLO.INI in the game folder could not be read: %1. No "
                                       "cardset was installed; the game folder is as it was.")
        .arg(reason);
}
inline QString categoriesNotWritten(const QString& reason) {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "PAIRLO.INI could not be updated: %1. It is as it was, so "
                                       "the game does not offer the new categories yet.")
        .arg(reason);
}
inline QString nameNotWritable(const QString& names) {
    return QCoreApplication::translate(
               "pairlo::InstallerWindow",
               "PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold "
               "the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text "
               "editor, or give the cardset another name, and install again.")
        .arg(names);
}
inline QString sameFolder() {
    return QCoreApplication::translate(
        "pairlo::InstallerWindow",
        "The Source Directory is the same as your Game directory, so no "
        "card files will be copied.  Updating INI file with categories.");
}
inline QString doneCopying() {
    return QCoreApplication::translate(
        "pairlo::InstallerWindow",
        "Done copying cardsets.  Updating PAIRLO.INI file with categories.");
}
inline QString updatedOnly() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "PAIRLO.INI updated with categories.");
}
inline QString copiedAndUpdated() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "Files copied and PAIRLO.INI updated with categories.");
}
} // namespace installText

} // namespace pairlo
