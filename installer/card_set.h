// Card set files (*.plc) and the scan of a folder for them.
#pragma once

#include <QCoreApplication>

#include "category_names.h"

#include <QList>
#include <QString>

#include <optional>

namespace pairlo {

struct CardSet {
    QString name;
    QString prefix; // as written in the file, exclusion marker "0" included
};

// The one card set a file's text describes: the first "name:" item and the first "prefix:" item
// after it. Nothing when either is missing.
std::optional<CardSet> readCardSet(const QString& text);

// A card set without a plain file prefix would take every picture of its folder (or reach
// outside it), so it is refused.
bool isInstallable(const CardSet& set);

inline constexpr int CardSetCapacity = 100;

struct ScanResult {
    bool foundFiles = false; // the folder holds at least one card set file
    bool failed = false;     // listing or reading stopped part way; `sets` holds what was read
    bool leftOut = false;    // more card sets than the table holds; the first ones are in `sets`
    QList<CardSet> sets;     // in listing order, at most `capacity`
};

// Reads every card set file of the folder, in listing order. Folders named like card set files
// are not card set files and are passed over.
ScanResult scanCardSets(const QString& folder, int capacity = CardSetCapacity);

// The status bar text that reports a scan.
QString scanStatus(const ScanResult& result);

namespace status {
// The status bar's texts, in the player's language.
inline QString navigate() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "Please navigate to a drive or directory with .PLC files.");
}
inline QString noCardSets() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "No Cardset (.PLC) files found in this directory.");
}
inline QString scanning() {
    return QCoreApplication::translate("pairlo::InstallerWindow",
                                       "Found Pairlo Cardset (.PLC) files.");
}
} // namespace status

// The card sets folder beside the game folder, where sets made from photos go.
QString defaultCardSetsFolder(const QString& gameFolder);
// The installer window's way to that folder, as the player sees it named.
inline QString ownCardSetsText() {
    return QCoreApplication::translate("pairlo::InstallerWindow", "My Card Sets");
}

} // namespace pairlo
