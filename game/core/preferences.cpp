// The preferences file read into the setup choices and written back from them.
#include "preferences.h"

#include "items.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pairlo {

QString preferenceKey(const QString& item) {
    return item.left(5).toUpper();
}

std::optional<double> parseNumber(const QString& text) {
    // Blanks and tabs around one number: a sign, then digits with at most one point among them
    // and at least one digit; no exponent. Scanned by hand, so that the setup window does not
    // load a regular expression engine for it.
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < end; ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            ++digits;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = QStringView(text).mid(begin, end - begin).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int roundToInteger(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Rounds half to even, as the default floating-point rounding mode does.
    const double rounded = std::nearbyint(value);
    if (rounded <= lowest)
        return std::numeric_limits<int>::min();
    if (rounded >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

int textToInteger(const QString& text) {
    const std::optional<double> value = parseNumber(text);
    return value ? roundToInteger(*value) : 0;
}

QString normaliseGameTime(const QString& value) {
    QString v = value;
    if (v.size() != 4 || v[1] != u':')
        v = QStringLiteral("1:00");
    if (v[0] < u'0' || v[0] > u'5')
        v = QStringLiteral("1:00");
    const QString seconds = v.right(2);
    if (seconds != u"15" && seconds != u"30" && seconds != u"45")
        v = v.left(1) + QStringLiteral(":00");
    if (v == u"0:00")
        v = QStringLiteral("1:00");
    return v;
}

namespace {

// The whole number a text starts with, 0 when it starts with none.
int leadingNumber(const QString& text) {
    int value = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

} // namespace

std::optional<QString> stepTimeLimit(const QString& label, bool up) {
    constexpr double step = 0.25;
    double minutes = leadingNumber(label.left(1)) + leadingNumber(label.right(2)) / 60.0;
    if (up) {
        if (!(minutes < 5))
            return std::nullopt;
        minutes += step;
    } else {
        if (!(minutes > step))
            return std::nullopt;
        minutes -= step;
    }
    const double whole = std::floor(minutes);
    const double seconds = (minutes - whole) * 60;
    QString text =
        QString::number(static_cast<int>(whole)) + u':' + QString::number(seconds, 'g', 15);
    // A whole minute reads 2:00, not 2:0.
    if (text.size() < 4)
        text += u'0';
    return text;
}

namespace {

// The row of a name key ("PLYR1" to "PLYR4"), 0 for any other key.
int nameRow(const QString& key) {
    if (key.size() != 5 || !key.startsWith(u"PLYR") || key[4] < u'1' || key[4] > u'4')
        return 0;
    return key[4].digitValue();
}

// The seat of a seat key ("SEAT2" to "SEAT4"), 0 for any other key.
int seatRow(const QString& key) {
    if (key.size() != 5 || !key.startsWith(u"SEAT") || key[4] < u'2' || key[4] > u'4')
        return 0;
    return key[4].digitValue();
}

// The value a seat item holds: who takes the seat.
const QStringList& seatValues() {
    static const QStringList values = {QStringLiteral("person"), QStringLiteral("forgetful"),
                                       QStringLiteral("good"), QStringLiteral("perfect")};
    return values;
}

QString seatItem(int row, int computer) {
    return QStringLiteral("seat%1=").arg(row) + seatValues().value(computer, seatValues()[0]);
}

struct Seat {
    int row = 0;
    int computer = 0;
};

// The seat an item sets, when it is one the game wrote: a seat key, "=" and one of the values.
// Seat items are the game's own addition, and a player's note that begins like one ("SEAT2", or
// "Seat3 notes here") is no seat item: it is kept as it stands, unread.
std::optional<Seat> readSeat(const QString& item) {
    const int row = seatRow(preferenceKey(item));
    if (row == 0 || item.size() < 6 || item[5] != u'=')
        return std::nullopt;
    const qsizetype who = seatValues().indexOf(item.mid(6));
    if (who < 0)
        return std::nullopt;
    return Seat{row, int(who)};
}

bool isKnownKey(const QString& key) {
    static const QStringList keys = {QStringLiteral("CATGY"), QStringLiteral("GSIZE"),
                                     QStringLiteral("INTER"), QStringLiteral("TIMED"),
                                     QStringLiteral("GTIME"), QStringLiteral("PLYRS")};
    return keys.contains(key) || nameRow(key) != 0;
}

// False when the item makes the file unreadable.
bool apply(const QString& item, SetupChoices& choices) {
    if (const std::optional<Seat> seat = readSeat(item)) {
        choices.computers[seat->row - 1] = seat->computer;
        return true;
    }
    const QString key = preferenceKey(item);
    if (!isKnownKey(key))
        return true;
    // A known key needs its separator; the key alone makes the file unreadable.
    if (item.size() < 6)
        return false;
    // The separator is one character, also where it lies outside the Basic Multilingual Plane
    // and takes two UTF-16 units: the value never starts with half a character.
    const bool wideSeparator =
        item.size() > 6 && item.at(5).isHighSurrogate() && item.at(6).isLowSurrogate();
    const QString value = item.mid(wideSeparator ? 7 : 6);
    const std::optional<double> number = parseNumber(value);
    if (key == u"CATGY") {
        if (number)
            choices.category = roundToInteger(*number);
    } else if (key == u"GSIZE") {
        if (number && *number >= 0 && *number < 3) {
            const int position = roundToInteger(*number);
            if (pairCountForSize(position) == 0)
                return false;
            choices.size = position;
        }
    } else if (key == u"INTER") {
        if (value == u"on")
            choices.shuffle = true;
    } else if (key == u"TIMED") {
        // The timed state is for one player.
        if (value == u"on") {
            choices.timed = true;
            choices.players = QStringLiteral("1");
        }
    } else if (key == u"GTIME") {
        choices.timeLimit = normaliseGameTime(value);
    } else if (key == u"PLYRS") {
        if (number && *number > 1 && *number < 5) {
            if (roundToInteger(*number) > NameBoxes)
                return false;
            choices.players = value;
        }
    } else if (!value.isEmpty()) {
        choices.names[nameRow(key) - 1] = value;
    }
    return true;
}

} // namespace

std::optional<PreferencesFile> readPreferences(const QString& text, const SetupChoices& start,
                                               QString* unreadableItem) {
    PreferencesFile file{{}, start};
    ItemReader reader(text);
    while (!reader.atEnd()) {
        file.items.append(reader.next());
        const QString& item = file.items.back();
        // Past the thirtieth only the game's own seat items are read; the rest stay as they are.
        if (file.items.size() > MaxPreferenceItems && !readSeat(item))
            continue;
        if (!apply(item, file.choices)) {
            if (unreadableItem)
                *unreadableItem = item;
            return std::nullopt;
        }
    }
    return file;
}

QStringList updatedPreferences(const QStringList& items, const SetupChoices& choices) {
    QStringList written = items;
    for (qsizetype i = 0; i < written.size(); ++i) {
        QString& item = written[i];
        const QString key = preferenceKey(item);
        if (const std::optional<Seat> seat = readSeat(item))
            item = seatItem(seat->row, choices.computers[seat->row - 1]);
        else if (i >= MaxPreferenceItems)
            continue;
        else if (key == u"CATGY")
            item = QStringLiteral("catgy=%1").arg(choices.category);
        else if (key == u"GSIZE")
            item = QStringLiteral("gsize=%1").arg(choices.size);
        else if (key == u"INTER")
            item = choices.shuffle ? QStringLiteral("inter=on") : QStringLiteral("inter=off");
        else if (key == u"TIMED")
            item = choices.timed ? QStringLiteral("timed=on") : QStringLiteral("timed=off");
        else if (key == u"GTIME")
            item = QStringLiteral("gtime=") + choices.timeLimit;
        else if (key == u"PLYRS")
            item = QStringLiteral("plyrs=") + choices.players;
        else if (const int row = nameRow(key))
            item = QStringLiteral("plyr%1=").arg(row) + choices.names[row - 1];
    }
    for (int row = 2; row <= NameBoxes; ++row) {
        if (choices.computers[row - 1] == 0)
            continue;
        const bool held = std::any_of(written.begin(), written.end(), [row](const QString& item) {
            const std::optional<Seat> seat = readSeat(item);
            return seat && seat->row == row;
        });
        if (!held)
            written.append(seatItem(row, choices.computers[row - 1]));
    }
    return written;
}

std::optional<PreferencesFile>
readPreferencesFile(const QByteArray& bytes, const SetupChoices& start, QString* unreadableItem) {
    return readPreferences(decodeText(bytes), start, unreadableItem);
}

QByteArray preferencesFileBytes(const QByteArray& old, const QStringList& items) {
    QString text;
    for (const QString& item : items)
        text += decodeUnmarkedText(writeItem(item)) + QStringLiteral("\r\n");
    // A name the file's Windows code page cannot hold makes the whole file UTF-8, which holds
    // every character: no name is lost, and no file holds two encodings.
    return encodeText(text, textEncoding(old))
        .value_or(encodeText(text, TextEncoding::Utf8).value_or(QByteArray()));
}

} // namespace pairlo
