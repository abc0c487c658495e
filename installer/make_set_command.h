// The installer's command line for making a card set from photos without a window.
#pragma once

#include <QString>

class QCommandLineParser;
#include <QStringList>

#include <cstdio>
#include <optional>

namespace pairlo {

struct MakeSetArguments {
    QString name;
    QString from;
    QString to;           // empty: the card sets folder beside the game folder
    bool install = false; // install the set into the game folder once it is made
};

// What the arguments (program name first) ask for: nothing (the window opens), a set to make,
// or a usage error with its text.
struct MakeSetCommand {
    bool asked = false;
    std::optional<MakeSetArguments> arguments;
    QString error;
};
MakeSetCommand parseMakeSetCommand(const QStringList& arguments);
// The same from main's own arguments, before any application object exists.
bool asksToMakeSet(int argc, char* argv[]);

// Makes the set and prints each photo passed over with its reason and what the set serves; 0 when
// a set was made (its folder in `madeFolder`), 1 when none was, 2 for a usage error. It lives in
// the photo module (make_set_run.cpp); makeSetMain installs the set when asked and prints the last
// line, where the set is and how to install it.
int runMakeSet(const MakeSetCommand& command, const QString& gameFolder, std::FILE* out,
               std::FILE* err, QString* madeFolder);

// main's part: the whole command, with an application object of its own and no window; the
// photo module is loaded for the making. With --install the set is installed into the game
// folder as the window installs it; 0 only when both the making and the install worked.
int makeSetMain(int argc, char* argv[]);
// The options above, for --help.
void describeMakeSetOptions(QCommandLineParser& parser);

} // namespace pairlo
