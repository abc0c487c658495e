// Preferences, category statements, card set descriptions and the instructions.
#include "texts.h"

#include <QDir>
#include <QFile>

namespace pairlo::content {

// The defaults as key=value strings, each key five characters long. The numbers start at 0, both
// switches are off, the time is 1:00, plyrs is 1 and plyr1 to plyr4 have empty values. The
// instructions allow times from 15 seconds to 5 minutes in 15-second steps, and 1:00 fits.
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

// The two lines of a .plc file as the instructions show them, such as name: Flowers and prefix:
// flowr, again without the surrounding quotes. Neither value is checked or shortened here.
QStringList cardSetDescription(const CardSet& set) {
    return {QStringLiteral("name: %1").arg(set.name), QStringLiteral("prefix: %1").arg(set.prefix)};
}

// The English instructions as one raw string literal. The text delimiter means quotes, backslashes
// and a lone )" inside need no escaping. The literal converts to QByteArray on return.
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
                Large (42 cards, 21 pairs). The board shrinks to fit your
                screen; only a very small screen is too small for the
                larger boards.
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

You can play with the keyboard too: Tab or an arrow key shows a bright
frame, the arrow keys move it, and Space or Enter turns the framed card.

The board fits its window: drag the window's edges or maximise it and the
cards grow or shrink with it. F11 (or "Full Screen" in the board's File
menu) fills the screen; F11 or Escape gives the window back.

P (or "Pause" in the File menu) covers the cards and stops the clock;
P again plays on. A game against the clock pauses by itself when you switch
to another window.


PLAYING AGAINST THE COMPUTER

The computer can take the places of players 2 to 4: choose "Computer
Players" in the setup window's File menu, or right-click the player's name
box. It plays at one of three strengths: "Beginner" soon forgets what it saw,
"Good" remembers about as well as an attentive adult, and "Perfect memory"
forgets nothing. It only knows the cards that were turned over for
everyone to see, and it turns its cards at a person's pace.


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
  One player: the results show your success ratio (not when the shuffle
      was on). Each card counts once, or, if it was in more than one
      missed attempt, once for every missed attempt it was in. The ratio
      is the number of cards divided by that count, in whole per cent. A
      card's first miss costs nothing: 100 % means that no card was missed
      twice, even if every card was missed once. Every card missed twice
      gives 50 %.
  Timed game: the time limit, the pairs you found and, when you cleared
      the board in time, your success ratio.

"Play Again" returns to the setup window, "Exit" ends the game.


STOPPED GAMES AND BEST GAMES

The game in progress is saved after every attempt. If the game is closed
before the end, "Resume Game" in the setup window's File menu brings the
board back as it was.

"Best Games..." in the setup window's Help menu shows the best games for
each board size and, for a player you choose, how their success ratio has
changed over their last games. A results window says so when a game beats
the best one.


THE GAME FOLDER

Your pictures, settings and categories live in your game folder. When
Pairlo is installed as a package, every player has a game folder of their
own: ~/.local/share/pairlo (the hidden folder .local in your home folder).
The pictures, covers and sounds that come with the game appear there as
links to /usr/share/games/pairlo; put your own pictures beside them. A copy
of Pairlo that runs from a folder of its own (as after a build) uses that
folder, the one that holds the pairlo-game program.

If you delete pairlo.cfg or pairlo.ini, the next start gives you the
game's own again.


ADDING YOUR OWN PICTURES

Pictures are GIF files in the game folder, scaled to the card. A card is
113 x 81 pixels on a board of the usual size and grows with the window, so
pictures of that shape look best, and larger ones stay sharp on a large
screen (the pictures that come with the game are 452 x 324). The pictures
of a category are all GIF files whose names begin with the category's
prefix, for example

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

Open the file from the setup window's menu ("Edit Categories" > "Edit INI
File Directly"). Changes take effect when you choose "Play Again" or start
Pairlo again.


THE CARD SET INSTALLER (pairlo-card-install)

The installer adds ready-made card sets. Start it from the setup window's
menu ("Edit Categories" > "Run Cardset Installer"), from your desktop's
menu (Pairlo Card Install) or by typing pairlo-card-install. Its folder
list opens at the card sets that come with Pairlo (for the package, in
/usr/share/games/pairlo/cardsets). Double-click a folder to list the card
sets in it, tick the ones you want (click a title to see its sample
picture) and press "Install These CardSets". The installer copies the
pictures into your game folder and adds a statement for every card set to
pairlo.ini, replacing the old statement of a card set installed before.


CARD SETS FROM YOUR PHOTOS

In the installer, "Make Card Set from Photos..." in the File menu turns
your photos (JPEG, PNG, WebP, BMP, GIF or HEIC) into a card set. Choose a
folder ("Choose Folder...") or some photos ("Choose Photos..."), give the
set a name and look at the cards: each photo is cut to the card's shape
around its most interesting part, and a click on a card lets you move or
zoom its frame. A set needs at least 10 different photos. "Make Card Set"
puts the set in the folder pairlo-cardsets beside your game folder
(~/.local/share/pairlo-cardsets for the package) and lists it in the
installer, ticked: press "Install These CardSets" to play with it.

Without a window, pairlo-card-install --make-set NAME --from FOLDER makes
the same set; pairlo-card-install --help tells more.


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

  pairlo.cfg                         the settings of the last game started
  pairlo.ini                         the category file
  pairlo.sav                         the game in progress ("Resume Game")
  pairlo.hst                         the finished games ("Best Games...")
  pairlo-board.ini                   the size each board was last shown at
  *.gif                              pictures and card covers
  *.wav                              the sounds
  pairlo.txt                         these instructions
  pairlo-de.txt, pairlo-fr.txt ...   these instructions in other languages
)text";
}

// Reads each plain file in the resource folder into a (file name, contents) pair, sorted by name.
// A file that fails to open is skipped without notice, and an empty or absent folder gives an
// empty list.
QList<QPair<QString, QByteArray>> translatedInstructions() {
    QList<QPair<QString, QByteArray>> files;
    // A path starting with ':' makes QDir look in the resources built into the program rather than
    // on disk.
    const QDir folder(QStringLiteral(":/instructions"));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        // readAll returns the whole file as raw bytes, with no text decoding.
        if (file.open(QIODevice::ReadOnly))
            files.append({name, file.readAll()});
    }
    return files;
}

} // namespace pairlo::content
