// Rules of the preferences file and the setup window's values that need no window.
#include "preferences.h"

#include <QStringView>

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

} // namespace pairlo
