// The history of finished games kept beside the preferences, and the best games it holds.
#include "game_history.h"

#include "board_sizes.h"
#include "items.h"
#include "setup_choices.h"

#include <QFileInfo>

#include <algorithm>

namespace pairlo {

namespace {

constexpr int FixedItems = 10;
constexpr int ItemsPerPlayer = 3;

// The moment in universal time to the second, which reads back as the same moment wherever the
// game is played: "2026-12-13T15:20:05Z".
QString dateItem(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODate);
}

bool isValidCardCount(int cards) {
    return isBoardCardCount(cards);
}

// Items of a line cannot hold a line end; a name that somehow does gets blanks instead, when it
// is written and when a line that holds one inside quotes is read.
QString withoutLineEnds(QString item) {
    item.replace(u'\r', u' ');
    item.replace(u'\n', u' ');
    return item;
}

QString oneLine(const QString& item) {
    return writableItem(withoutLineEnds(item));
}

} // namespace

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

std::optional<bool> itemFlag(const QString& text) {
    if (text == u"on")
        return true;
    if (text == u"off")
        return false;
    return std::nullopt;
}

std::optional<int> itemCount(const QString& text) {
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int FinishedGame::secondsLeft() const {
    return timed ? std::max(0, timeLimitSeconds - secondsUsed) : 0;
}

bool hasComputer(const FinishedGame& game) {
    return std::any_of(game.players.begin(), game.players.end(),
                       [](const PlayerScore& player) { return player.computer.has_value(); });
}

std::optional<int> leadOverStrongest(const FinishedGame& game) {
    if (game.outcome != GameOutcome::Cleared)
        return std::nullopt;
    int bestPerson = -1;
    int bestStrongest = -1;
    int bestOther = -1;
    for (const PlayerScore& player : game.players) {
        if (!player.computer)
            bestPerson = std::max(bestPerson, player.matches);
        else if (*player.computer == StrongestComputer)
            bestStrongest = std::max(bestStrongest, player.matches);
        else
            bestOther = std::max(bestOther, player.matches);
    }
    // The person must have won the game outright: ahead of every other player.
    if (bestPerson < 0 || bestStrongest < 0 || bestPerson <= std::max(bestStrongest, bestOther))
        return std::nullopt;
    int people = 0;
    for (const PlayerScore& player : game.players)
        people += !player.computer && player.matches == bestPerson ? 1 : 0;
    if (people > 1)
        return std::nullopt;
    return bestPerson - bestStrongest;
}

QList<RecordKind> recordKinds(const FinishedGame& game) {
    QList<RecordKind> kinds{recordKind(game)};
    if (leadOverStrongest(game))
        kinds.append(RecordKind::BeatStrongest);
    return kinds;
}

RecordKind recordKind(const FinishedGame& game) {
    if (hasComputer(game))
        return RecordKind::WithComputer;
    if (game.players.size() > 1)
        return RecordKind::SeveralPlayers;
    if (!game.timed)
        return RecordKind::OnePlayer;
    return game.outcome == GameOutcome::Cleared ? RecordKind::Timed : RecordKind::None;
}

std::optional<int> recordRatio(const FinishedGame& game) {
    if (game.ratio)
        return game.ratio;
    if (game.players.size() == 1 && !game.shuffle && game.outcome == GameOutcome::Cleared &&
        game.players[0].misses == 0)
        return 100;
    return std::nullopt;
}

namespace {

// The higher figure first, and between equal figures the fewer attempts.
bool higherThenFewer(int figure, int otherFigure, const FinishedGame& game,
                     const FinishedGame& other) {
    if (figure != otherFigure)
        return figure > otherFigure;
    return game.attempts < other.attempts;
}

// `game` against `other` by the rule of one kind of record.
bool isBetterOfKind(RecordKind kind, const FinishedGame& game, const FinishedGame& other) {
    switch (kind) {
    case RecordKind::OnePlayer:
        // A game without a ratio (reshuffled) ranks below every game that has one.
        return higherThenFewer(recordRatio(game).value_or(-1), recordRatio(other).value_or(-1),
                               game, other);
    case RecordKind::Timed:
        return game.secondsLeft() > other.secondsLeft();
    case RecordKind::SeveralPlayers:
    case RecordKind::WithComputer:
        return game.attempts < other.attempts;
    case RecordKind::BeatStrongest:
        return higherThenFewer(leadOverStrongest(game).value_or(-1),
                               leadOverStrongest(other).value_or(-1), game, other);
    case RecordKind::None:
        break;
    }
    return false;
}

bool isOfKind(const FinishedGame& game, RecordKind kind) {
    return kind == RecordKind::BeatStrongest ? leadOverStrongest(game).has_value()
                                             : recordKind(game) == kind;
}

} // namespace

QStringList onePlayerNames(const QList<FinishedGame>& history) {
    QStringList names;
    for (auto game = history.crbegin(); game != history.crend(); ++game) {
        if (game->players.size() == 1 && !names.contains(game->players[0].name))
            names.append(game->players[0].name);
    }
    return names;
}

QList<FinishedGame> ratioHistory(const QList<FinishedGame>& history, const QString& name,
                                 int count) {
    QList<FinishedGame> games;
    for (auto game = history.crbegin(); game != history.crend() && games.size() < count; ++game) {
        if (game->players.size() == 1 && game->players[0].name == name && recordRatio(*game))
            games.prepend(*game);
    }
    return games;
}

bool isBetterGame(const FinishedGame& game, const FinishedGame& other) {
    return isBetterOfKind(recordKind(game), game, other);
}

std::optional<FinishedGame> bestGame(const QList<FinishedGame>& history, RecordKind kind,
                                     int cardCount) {
    std::optional<FinishedGame> best;
    if (kind == RecordKind::None)
        return best;
    for (const FinishedGame& game : history) {
        if (!isOfKind(game, kind) || game.cardCount != cardCount)
            continue;
        if (!best || isBetterOfKind(kind, game, *best))
            best = game;
    }
    return best;
}

bool setsRecord(const QList<FinishedGame>& earlier, const FinishedGame& game) {
    for (RecordKind kind : recordKinds(game)) {
        const std::optional<FinishedGame> best = bestGame(earlier, kind, game.cardCount);
        if (best && isBetterOfKind(kind, game, *best))
            return true;
    }
    return false;
}

QByteArray historyLine(const FinishedGame& game) {
    QStringList items{dateItem(game.finished),
                      QString::number(game.cardCount),
                      oneLine(game.category),
                      onOff(game.timed),
                      QString::number(game.timed ? game.timeLimitSeconds : 0),
                      onOff(game.shuffle),
                      game.outcome == GameOutcome::Cleared ? QStringLiteral("cleared")
                                                           : QStringLiteral("time up"),
                      QString::number(game.attempts),
                      QString::number(game.secondsUsed),
                      game.ratio ? QString::number(*game.ratio) : QString()};
    for (const PlayerScore& player : game.players)
        items << oneLine(player.name) << QString::number(player.matches)
              << QString::number(player.misses);
    // Who took the seats, as one more item: a digit per player, 0 a person, else the computer's
    // strength. Only a game with the computer has it; versions that know no computer players
    // take such a line for one they cannot read, and keep people's records apart from it.
    if (hasComputer(game)) {
        QString seats = QStringLiteral("seats=");
        for (const PlayerScore& player : game.players)
            seats += QString::number(player.computer ? int(*player.computer) : 0);
        items << seats;
    }
    // The item writer puts each item on a line of its own; here they share one line.
    QByteArray line = writeItems(items);
    line.replace("\r\n", ",");
    line.chop(1);
    return line + "\r\n";
}

std::optional<FinishedGame> parseHistoryLine(const QString& line) {
    QStringList items = readItems(line);
    QString seats;
    if ((items.size() - FixedItems) % ItemsPerPlayer == 1 && items.last().startsWith(u"seats=")) {
        seats = items.takeLast().mid(6);
        if (seats.size() != (items.size() - FixedItems) / ItemsPerPlayer)
            return std::nullopt;
    }
    const qsizetype playerItems = items.size() - FixedItems;
    if (playerItems < ItemsPerPlayer || playerItems > 4 * ItemsPerPlayer ||
        playerItems % ItemsPerPlayer != 0)
        return std::nullopt;
    FinishedGame game;
    game.finished = QDateTime::fromString(items[0], Qt::ISODate);
    const auto cards = itemCount(items[1]);
    const auto timed = itemFlag(items[3]);
    const auto limit = itemCount(items[4]);
    const auto shuffle = itemFlag(items[5]);
    const auto attempts = itemCount(items[7]);
    const auto used = itemCount(items[8]);
    const auto ratio = itemCount(items[9]);
    if (!game.finished.isValid() || dateItem(game.finished) != items[0] || !cards ||
        !isValidCardCount(*cards) || !timed || !limit || !shuffle || !attempts || !used ||
        (!ratio && !items[9].isEmpty()) || (ratio && *ratio > 100))
        return std::nullopt;
    game.cardCount = *cards;
    game.category = withoutLineEnds(items[2]);
    game.timed = *timed;
    game.timeLimitSeconds = *limit;
    game.shuffle = *shuffle;
    game.attempts = *attempts;
    game.secondsUsed = *used;
    game.ratio = ratio;
    if (items[6] == u"cleared")
        game.outcome = GameOutcome::Cleared;
    else if (items[6] == u"time up")
        game.outcome = GameOutcome::TimeUp;
    else
        return std::nullopt;
    int matches = 0;
    int misses = 0;
    for (qsizetype i = FixedItems; i < items.size(); i += ItemsPerPlayer) {
        const auto playerMatches = itemCount(items[i + 1]);
        const auto playerMisses = itemCount(items[i + 2]);
        if (!isValidPlayerName(items[i]) || !playerMatches || !playerMisses)
            return std::nullopt;
        game.players.append({withoutLineEnds(items[i]), *playerMatches, *playerMisses});
        if (!seats.isEmpty()) {
            const int seat = seats[(i - FixedItems) / ItemsPerPlayer].digitValue();
            if (seat < 0 || seat > int(StrongestComputer))
                return std::nullopt;
            if (seat > 0)
                game.players.last().computer = ComputerStrength(seat);
        }
        matches += *playerMatches;
        misses += *playerMisses;
    }
    // The figures must tell one game: every attempt a match or a miss, never more pairs than the
    // board holds, a cleared board all of them, and a clock only for one player.
    const int pairs = game.cardCount / 2;
    const bool cleared = game.outcome == GameOutcome::Cleared;
    if (matches + misses != game.attempts || matches > pairs || (cleared && matches != pairs))
        return std::nullopt;
    if (game.timed && (game.players.size() != 1 || game.timeLimitSeconds == 0 ||
                       game.secondsUsed > game.timeLimitSeconds))
        return std::nullopt;
    if (!game.timed && (game.timeLimitSeconds != 0 || !cleared))
        return std::nullopt;
    if (!seats.isEmpty() && (!hasComputer(game) || game.timed || game.players[0].computer))
        return std::nullopt;
    return game;
}

namespace {

// The lines of a history file's text, each without its line end; blank lines left out. The file
// is decoded whole, so that one saved as UTF-16 by an editor splits into its own lines.
QStringList historyLines(const QByteArray& bytes) {
    QStringList lines;
    for (QString line : decodeText(bytes).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const bool blank = std::all_of(line.cbegin(), line.cend(), [](QChar c) {
            return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
        });
        if (!blank)
            lines.append(line);
    }
    return lines;
}

} // namespace

QList<FinishedGame> readHistory(const QByteArray& bytes) {
    QList<FinishedGame> games;
    for (const QString& line : historyLines(bytes)) {
        if (std::optional<FinishedGame> game = parseHistoryLine(line))
            games.append(std::move(*game));
    }
    return games;
}

bool appendToHistory(const QString& path, const FinishedGame& game, QString* error, int capacity) {
    QStringList lines;
    if (QFileInfo::exists(path)) {
        QByteArray bytes;
        if (!readFileBytes(path, bytes, error))
            return false;
        lines = historyLines(bytes);
    }
    lines.append(QString::fromUtf8(historyLine(game).chopped(2)));
    const qsizetype keep = std::max(1, capacity);
    if (lines.size() > keep)
        lines.remove(0, lines.size() - keep);
    // Written whole as UTF-8, whatever the encoding it was read in: every line keeps its text.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // A first line that starts with a zero-width no-break space keeps it behind a mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
    return replaceFile(path, bytes, error);
}

} // namespace pairlo
