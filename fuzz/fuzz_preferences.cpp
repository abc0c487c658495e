// Fuzzes the reading of the preferences file: whatever the file holds, it is either refused or
// read into choices the setup window can show and save, and what is saved reads back the same.
#include "core/preferences.h"
#include "items.h"

#include <cstddef>
#include <cstdint>

using namespace pairlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<PreferencesFile> file = readPreferences(decodeText(bytes));
    if (!file)
        return 0;
    const SetupChoices& choices = file->choices;
    if (file->items.size() > MaxPreferenceItems)
        __builtin_trap();
    if (choices.playerCount() < 1 || choices.playerCount() > NameBoxes)
        __builtin_trap();
    if (pairCountForSize(choices.size) == 0)
        __builtin_trap();
    if (normaliseGameTime(choices.timeLimit) != choices.timeLimit)
        __builtin_trap();
    // A file the game wrote itself reads back as the choices it was written from.
    const QStringList written = updatedPreferences(file->items, choices);
    const std::optional<PreferencesFile> again = readPreferences(decodeText(writeItems(written)));
    if (!again || again->choices != choices || again->items != written)
        __builtin_trap();
    return 0;
}
