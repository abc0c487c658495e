// Preferences, category statements, card set descriptions and the instructions.
#include "texts.h"

#include <QDir>
#include <QFile>

namespace pairlo::content {

QStringList initialPreferences() {
    return {"catgy=0", "gsize=0", "inter=off", "timed=off", "gtime=1:00",
            "plyrs=1", "plyr1=",  "plyr2=",    "plyr3=",    "plyr4="};
}

QStringList categoryStatements(const std::vector<CardSet>& categories) {
    QStringList statements;
    for (const CardSet& set : categories)
        statements << QStringLiteral("category=%1.%2").arg(set.name, set.prefix);
    return statements;
}

QStringList cardSetDescription(const CardSet& set) {
    return {QStringLiteral("name: %1").arg(set.name), QStringLiteral("prefix: %1").arg(set.prefix)};
}

QByteArray instructions() {
    return R"text(PAIRLO - a memory card game for one to four players
====================================================

THE IDEA

A board of face-down cards hides pairs of pictures. Turn two cards over.
If the two pictures are the same you have found a pair: the cards leave the
board, the pair counts for you and you may turn two more cards. If they
differ, they are turned face down again and the next player takes a turn.
Remember where every picture lies - the player who finds the most pairs wins.


SETTING UP A GAME

When Pairlo starts it shows the setup window. It remembers the choices of
the last game you started.

  Category      Pick the pictures to play with, or " Random (all categories)"
                to mix the pictures of every category together.
  Game size     Small (20 cards, 10 pairs), Medium (30 cards, 15 pairs) or
                Large (42 cards, 21 pairs). Medium needs a screen at least
                800 pixels wide, Large one at least 1024 pixels wide.
  Players       Use the + and - buttons to choose one to four players and
                type their names. Names longer than 25 characters are
                shortened; an empty name box plays as "Player 1",
                "Player 2" and so on.
  Time Game     A game for one player against the clock (see below).
  Intermittent Shuffle:
                mixes up the cards still on the board now and then (see
                below).

Press "Begin Game" to deal the cards.


PLAYING

Click a card to turn it over, then click a second card. A matching pair
chimes and disappears; a miss thuds and the cards turn back after a short
look. Below the cards the board names the player whose turn it is ("Go,
Ann") and shows how many pairs that player has found ("Matches:"). While
the cards are turning back the board ignores clicks.


TIMED GAME

Choose "Time Game" on the setup window and set the time limit with the
time buttons, from 15 seconds to 5 minutes in steps of 15 seconds. A timed
game is always played by one player. The clock on the board counts down and
sounds a warning when 10 seconds are left. Find every pair before the clock
reaches zero.


INTERMITTENT SHUFFLE

With the shuffle on, the cards that are still on the board are mixed up
after every tenth attempt (an attempt is one pair of cards turned over). The
cards vanish while "Reshuffling" is shown and come back face down in new
places, so what you remembered no longer holds.


RESULTS

At the end of a game a results window opens.

  Two to four players: the players are ranked by the pairs they found.
  One player: the results show your success ratio. Every time a card takes
      part in a missed attempt it counts against the ratio; 100% means you
      never turned a card over without finding its partner.
  Timed game: the time limit, the pairs you found and, when you cleared
      the board in time, your success ratio.

"Play Again" returns to the setup window, "Exit" ends the game.


ADDING YOUR OWN PICTURES

Pictures are GIF files in the game folder (the folder of the pairlo-game
program). The cards are 113 x 81 pixels (landscape); pictures of another
size are scaled to fit. The pictures of a category are all GIF files whose
names begin with the category's prefix, for example

    animcat.gif  animdog.gif  animowl.gif ...   for the prefix "anim"

A category needs at least 10 pictures for a small game, 15 for a medium
game and 21 for a large one. Choose a prefix of at most 5 characters that
is not the beginning of any other prefix, and do not start it with "blank".

Card covers (the backs of the cards) are the GIF files whose names begin
with "blank", for example blank1.gif. Add your own cover the same way; the
game picks one of them at random for every game.


THE CATEGORY FILE (pairlo.ini)

The file pairlo.ini in the game folder lists the categories, one statement
per line, each enclosed in double quotes:

    "category=Animals.anim"
    "category=Flags.0flag"

The text after "category=" is the name shown in the category list, then a
full stop, then the prefix of the picture files. Only the first 5
characters of a prefix count. A prefix that starts with the character 0
(zero) marks a category that is left out of " Random (all categories)"; the
0 is not part of the file names, so "0flag" uses the pictures flag*.gif.
Up to 50 categories are read. Lines that are not category statements are
ignored.

Open the file from the setup window's menu ("Edit INI File Directly").
Changes take effect when you choose "Play Again" or start Pairlo again.


THE CARD SET INSTALLER (pairlo-card-install)

The installer adds ready-made card sets. Start it from the setup window's
menu or run pairlo-card-install from the game folder. Pick the folder that
holds the card sets (the pairlo-cardsets folder that comes with Pairlo, for
instance), tick the card sets you want (click a title to see its sample
picture) and press "Install These CardSets". The installer copies the
pictures into the game folder and adds a statement for every card set to
pairlo.ini, replacing the old statement of a card set installed before.


CARD SET FILES (.plc)

A card set is a folder of GIF pictures with a small text file whose name
ends in .plc, for example flowers.plc:

    "name: Flowers"
    "prefix: flowr"

"name:" gives the category name and "prefix:" the beginning of the
picture file names (flowr*.gif). A prefix may begin with the 0 marker to
keep the card set out of the random choice. A picture named after the
prefix with the extension .bmp (flowr.bmp, about 242 x 178 pixels) is shown
as the sample of the card set in the installer. Several card sets may share
one folder as long as their prefixes differ.


FILES OF THE GAME FOLDER

  pairlo-game, pairlo-card-install   the two programs
  pairlo.cfg                         the settings of the last game started
  pairlo.ini                         the category file
  *.gif                              pictures and card covers
  *.wav                              the sounds
  pairlo.txt                         these instructions
)text";
}

QList<QPair<QString, QByteArray>> translatedInstructions() {
    QList<QPair<QString, QByteArray>> files;
    const QDir folder(QStringLiteral(":/instructions"));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.append({name, file.readAll()});
    }
    return files;
}

} // namespace pairlo::content
