// The game in progress as a file in the game folder, so that an interrupted game can go on.
#include "saved_game.h"

#include "board_sizes.h"
#include "deck.h"
#include "items.h"
#include "setup_choices.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace pairlo {

namespace {

const QString Header = QStringLiteral("SAVED=pairlo game 1");
const QString Trailer = QStringLiteral("END=pairlo game");
// The longest time limit the preferences can hold, 5:45.
constexpr int MaxTimeLimitSeconds = 345;
constexpr int TimeLimitStep = 15;
constexpr int AttemptsPerShuffle = 10;

QString numbered(const char* key, qsizetype index) {
    return QLatin1String(key) + QString::number(index + 1);
}

// The items of a saved game by key, each key once, or nothing when the file is not one.
std::optional<QHash<QString, QString>> savedItems(const QByteArray& bytes) {
    QStringList items = readItems(decodeText(bytes));
    // A file cut short loses its last item, so a whole file is one that still ends as written.
    if (items.size() < 2 || items.first() != Header || items.last() != Trailer)
        return std::nullopt;
    QHash<QString, QString> values;
    for (qsizetype i = 1; i + 1 < items.size(); ++i) {
        const qsizetype equals = items[i].indexOf(u'=');
        if (equals <= 0)
            return std::nullopt;
        const QString key = items[i].left(equals);
        if (values.contains(key))
            return std::nullopt;
        values.insert(key, items[i].mid(equals + 1));
    }
    return values;
}

// Takes the items out of the table one by one, so that whatever is left over was not asked for.
class ItemTaker {
public:
    explicit ItemTaker(QHash<QString, QString> values) : values(std::move(values)) {}

    std::optional<QString> text(const QString& key) {
        const auto found = values.constFind(key);
        if (found == values.constEnd())
            return std::nullopt;
        QString value = *found;
        values.erase(found);
        return value;
    }
    std::optional<int> number(const QString& key) {
        const std::optional<QString> value = text(key);
        return value ? itemCount(*value) : std::nullopt;
    }
    std::optional<bool> flag(const QString& key) {
        const std::optional<QString> value = text(key);
        return value ? itemFlag(*value) : std::nullopt;
    }
    // Takes every item left whose key begins with `stem`; returns how many there were.
    int takeAllBeginning(const QString& stem) {
        int taken = 0;
        for (auto it = values.begin(); it != values.end();) {
            if (it.key().startsWith(stem)) {
                it = values.erase(it);
                ++taken;
            } else {
                ++it;
            }
        }
        return taken;
    }
    bool allTaken() const { return values.isEmpty(); }

private:
    QHash<QString, QString> values;
};

// The figures of a game whose items all read; nothing when one is missing or out of its range.
std::optional<SavedGame> parseSavedGame(ItemTaker& items) {
    SavedGame game;
    const auto category = items.text(QStringLiteral("CATEGORY"));
    const auto pairs = items.number(QStringLiteral("PAIRS"));
    const auto cover = items.text(QStringLiteral("COVER"));
    const auto playerCount = items.number(QStringLiteral("PLAYERS"));
    const auto turn = items.number(QStringLiteral("TURN"));
    const auto timed = items.flag(QStringLiteral("TIMED"));
    const auto limit = items.number(QStringLiteral("LIMIT"));
    const auto left = items.number(QStringLiteral("LEFT"));
    const auto used = items.number(QStringLiteral("USED"));
    const auto shuffle = items.flag(QStringLiteral("SHUFFLE"));
    const auto sinceShuffle = items.number(QStringLiteral("SINCESHUFFLE"));
    if (!category || !pairs || !cover || !playerCount || !turn || !timed || !limit || !left ||
        !used || !shuffle || !sinceShuffle)
        return std::nullopt;
    if (boardSizeIndex(*pairs) < 0)
        return std::nullopt;
    if (*playerCount < 1 || *playerCount > 4 || *turn < 1 || *turn > *playerCount)
        return std::nullopt;
    game.category = *category;
    game.pairCount = *pairs;
    game.cover = *cover;
    game.currentPlayer = *turn;
    game.timed = *timed;
    game.timeLimitSeconds = *limit;
    game.secondsLeft = *left;
    game.secondsUsed = *used;
    game.shuffle = *shuffle;
    game.attemptsSinceShuffle = *sinceShuffle;
    for (int i = 0; i < *playerCount; ++i) {
        const auto name = items.text(numbered("PLAYER", i));
        const auto matches = items.number(numbered("MATCHES", i));
        const auto misses = items.number(numbered("MISSES", i));
        if (!name || !isValidPlayerName(*name) || !matches || !misses)
            return std::nullopt;
        game.players.append({*name, *matches, *misses});
        // A computer's seat and memory; a game saved before there were computer players has
        // people in every seat.
        QStringList memory;
        if (const auto computer = items.text(numbered("COMPUTER", i))) {
            const std::optional<ComputerStrength> strength = strengthFromKey(*computer);
            if (i == 0 || !strength)
                return std::nullopt;
            game.players.last().computer = strength;
            // The memory as written; what of it the board can have shown is sorted out once the
            // board is read (keepMemories).
            const auto count = items.number(numbered("MEMORY", i));
            for (int k = 0; count && k < std::min(*count, MaxCards + 1); ++k)
                memory.append(items.text(numbered("MEMORY", i) + u'.' + QString::number(k))
                                  .value_or(QString()));
            // Items the count leaves out are part of a memory that does not read.
            if (items.takeAllBeginning(numbered("MEMORY", i) + u'.') > 0)
                memory.clear();
        }
        game.memories.append(memory);
    }
    for (int i = 0; i < game.cardCount(); ++i) {
        const auto face = items.text(numbered("CARD", i));
        const auto misses = items.number(numbered("CARDMISSES", i));
        if (!face || !misses)
            return std::nullopt;
        game.faces.append(*face);
        game.cardMisses.append(*misses);
    }
    return game;
}

// True when the figures tell a game that can go on: a board of pairs partly found by the players,
// a clock with time left, and misses that the attempts can have made.
bool addsUp(const SavedGame& game) {
    int matches = 0;
    int misses = 0;
    for (const PlayerScore& player : game.players) {
        matches += player.matches;
        misses += player.misses;
    }
    if (game.timed) {
        if (game.players.size() != 1 || game.timeLimitSeconds < TimeLimitStep ||
            game.timeLimitSeconds > MaxTimeLimitSeconds ||
            game.timeLimitSeconds % TimeLimitStep != 0 || game.secondsLeft < 1 ||
            game.secondsLeft > game.timeLimitSeconds || game.secondsUsed > game.timeLimitSeconds)
            return false;
    } else if (game.timeLimitSeconds != 0 || game.secondsLeft != 0) {
        return false;
    }
    if (game.attemptsSinceShuffle > matches + misses ||
        (game.shuffle && game.attemptsSinceShuffle >= AttemptsPerShuffle))
        return false;
    if (!isPictureName(game.cover))
        return false;
    // Every picture still on the board lies there twice, and the cards gone are the pairs found.
    QHash<QString, int> copies;
    int gone = 0;
    for (qsizetype p = 0; p < game.faces.size(); ++p) {
        const QString& face = game.faces[p];
        // A card that left the board was matched, which counts it at least once.
        const int most = std::max(misses, 1);
        // A reshuffle can leave a place empty on which no card was ever found or missed.
        if (game.cardMisses[p] > most ||
            (face.isEmpty() && game.cardMisses[p] == 0 && !game.shuffle))
            return false;
        if (face.isEmpty()) {
            ++gone;
            continue;
        }
        if (!isPictureName(face))
            return false;
        ++copies[face];
    }
    for (const int n : std::as_const(copies)) {
        if (n != 2)
            return false;
    }
    // A board with nothing left on it is a finished game, not an interrupted one.
    return gone == 2 * matches && matches < game.pairCount;
}

// Each computer's memory as far as the board of the game can have shown it; a memory that does
// not read at all costs the computer what it remembered, never the player the game.
void keepMemories(SavedGame& game) {
    const BoardLayout* layout = boardLayoutFor(game.pairCount);
    const ComputerPlayer::SavedBoard board{game.faces, game.cardMisses,
                                           layout ? layout->columns : 1, int(game.players.size())};
    for (qsizetype i = 0; i < game.memories.size(); ++i) {
        const std::optional<ComputerStrength> strength = game.players[i].computer;
        const std::optional<ComputerPlayer> player =
            strength ? ComputerPlayer::fromMemoryItems(game.memories[i], *strength, board)
                     : std::nullopt;
        game.memories[i] = player ? player->memoryItems() : QStringList();
    }
    // A game with nothing remembered has no memories to keep.
    if (std::all_of(game.memories.begin(), game.memories.end(),
                    [](const QStringList& memory) { return memory.isEmpty(); }))
        game.memories.clear();
}

} // namespace

int SavedGame::attempts() const {
    return std::accumulate(players.begin(), players.end(), 0, [](int sum, const PlayerScore& p) {
        return sum + p.matches + p.misses;
    });
}

bool isPictureName(const QString& name) {
    return name.size() > 4 && name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.') &&
           !name.contains(QChar(0));
}

QByteArray formatSavedGame(const SavedGame& game) {
    QStringList items{Header,
                      QStringLiteral("CATEGORY=") + game.category,
                      QStringLiteral("PAIRS=%1").arg(game.pairCount),
                      QStringLiteral("COVER=") + game.cover,
                      QStringLiteral("PLAYERS=%1").arg(game.players.size()),
                      QStringLiteral("TURN=%1").arg(game.currentPlayer),
                      QStringLiteral("TIMED=") + onOff(game.timed),
                      QStringLiteral("LIMIT=%1").arg(game.timeLimitSeconds),
                      QStringLiteral("LEFT=%1").arg(game.secondsLeft),
                      QStringLiteral("USED=%1").arg(game.secondsUsed),
                      QStringLiteral("SHUFFLE=") + onOff(game.shuffle),
                      QStringLiteral("SINCESHUFFLE=%1").arg(game.attemptsSinceShuffle)};
    for (qsizetype i = 0; i < game.players.size(); ++i) {
        items << numbered("PLAYER", i) + u'=' + game.players[i].name
              << numbered("MATCHES", i) + u'=' + QString::number(game.players[i].matches)
              << numbered("MISSES", i) + u'=' + QString::number(game.players[i].misses);
        if (!game.players[i].computer)
            continue;
        const QStringList memory = game.memories.value(i);
        items << numbered("COMPUTER", i) + u'=' + strengthKey(*game.players[i].computer)
              << numbered("MEMORY", i) + u'=' + QString::number(memory.size());
        for (qsizetype k = 0; k < memory.size(); ++k)
            items << numbered("MEMORY", i) + u'.' + QString::number(k) + u'=' + memory[k];
    }
    for (qsizetype p = 0; p < game.faces.size(); ++p) {
        items << numbered("CARD", p) + u'=' + game.faces[p]
              << numbered("CARDMISSES", p) + u'=' +
                     QString::number(p < game.cardMisses.size() ? game.cardMisses[p] : 0);
    }
    items << Trailer;
    for (QString& item : items)
        item = writableItem(item);
    return writeItems(items);
}

SavedGameReading readSavedGame(const QByteArray& bytes,
                               const std::function<bool(const QString&)>& pictureExists) {
    SavedGameReading reading;
    reading.problem = SavedGameReading::Problem::Damaged;
    std::optional<QHash<QString, QString>> values = savedItems(bytes);
    if (!values)
        return reading;
    ItemTaker items(std::move(*values));
    std::optional<SavedGame> game = parseSavedGame(items);
    if (!game || !items.allTaken() || !addsUp(*game))
        return reading;
    keepMemories(*game);
    QStringList pictures{game->cover};
    for (const QString& face : std::as_const(game->faces)) {
        if (!face.isEmpty() && !pictures.contains(face))
            pictures.append(face);
    }
    for (const QString& picture : std::as_const(pictures)) {
        if (!pictureExists(picture)) {
            reading.problem = SavedGameReading::Problem::MissingPicture;
            reading.missingPicture = picture;
            return reading;
        }
    }
    reading.problem = SavedGameReading::Problem::None;
    reading.game = std::move(game);
    return reading;
}

bool writeSavedGame(const QString& path, const SavedGame& game, QString* error) {
    return replaceFile(path, formatSavedGame(game), error);
}

std::optional<QString> setFileAside(const QString& path) {
    const QString base = path + QStringLiteral(".damaged");
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
        if (n > 999)
            return std::nullopt;
        aside = base + QString::number(n);
    }
    // rename() never replaces an existing file, so nothing else is lost on the way.
    if (!QFile::rename(path, aside))
        return std::nullopt;
    return aside;
}

} // namespace pairlo
