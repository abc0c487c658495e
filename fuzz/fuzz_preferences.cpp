// Fuzzes the reading of the preferences file: whatever the file holds, it is either refused or
// read into choices the setup window can show and save, and what is saved, in the file's own
// encoding or in UTF-8 where that cannot hold it, reads back the same.
#include "core/preferences.h"
#include "items.h"

#include <cstddef>
#include <cstdint>

using namespace pairlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<PreferencesFile> file = readPreferencesFile(bytes);
    if (!file)
        return 0;
    const SetupChoices& choices = file->choices;
    if (choices.playerCount() < 1 || choices.playerCount() > NameBoxes)
        __builtin_trap();
    if (pairCountForSize(choices.size) == 0)
        __builtin_trap();
    if (normaliseGameTime(choices.timeLimit) != choices.timeLimit)
        __builtin_trap();
    // What is saved reads back item for item. The choices it reads back as may differ in the
    // player count the first time: the writer rewrites every item of a key from the choices, so
    // in a hand-made file where "timed=on" precedes "plyrs=3" and a second TIMED item that was
    // ignored ("timed=") follows, that item is written "timed=on" and sets one player again. From
    // the file the game wrote on, every save reads back as the choices it was written from.
    const QStringList written = updatedPreferences(file->items, choices);
    // No item of the file is lost, and those past the old game's thirty stay as they stand
    // unless they are the game's own seat items.
    if (written.size() < file->items.size())
        __builtin_trap();
    for (qsizetype i = MaxPreferenceItems; i < file->items.size(); ++i)
        if (written[i] != file->items[i] &&
            !file->items[i].startsWith(u"seat", Qt::CaseInsensitive))
            __builtin_trap();
    const QByteArray writtenBytes = preferencesFileBytes(bytes, written);
    const std::optional<PreferencesFile> once = readPreferencesFile(writtenBytes);
    if (!once || once->items != written)
        __builtin_trap();
    SetupChoices expected = choices;
    expected.players = once->choices.players;
    if (once->choices != expected)
        __builtin_trap();
    const QStringList rewritten = updatedPreferences(once->items, once->choices);
    const QByteArray rewrittenBytes = preferencesFileBytes(writtenBytes, rewritten);
    const std::optional<PreferencesFile> again = readPreferencesFile(rewrittenBytes);
    if (!again || again->choices != once->choices || again->items != rewritten)
        __builtin_trap();
    // A file the game wrote, saved again unchanged, keeps every byte.
    if (rewritten == once->items && rewrittenBytes != writtenBytes)
        __builtin_trap();
    return 0;
}
