// The text files of the game folder and of the card sets.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "drawing.h"

namespace pairlo::content {

// One item per key, holding the settings of a fresh setup window.
QStringList initialPreferences();
QStringList categoryStatements(const std::vector<CardSet>& categories);
QStringList cardSetDescription(const CardSet& set);
QByteArray instructions();
// The instructions in the other languages: file name ("pairlo-de.txt") and contents.
QList<QPair<QString, QByteArray>> translatedInstructions();

} // namespace pairlo::content
