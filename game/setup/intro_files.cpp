// The setup window's files: the preferences it opens with and saves, and the category list.
#include "categories.h"
#include "intro_form.h"
#include "items.h"
#include "preferences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pairlo {

namespace {

constexpr int MaxPreferenceItems = 30;
const QString PreferencesFile = QStringLiteral("pairlo.cfg");
const QString CategoriesFile = QStringLiteral("pairlo.ini");

} // namespace

void IntroForm::fail(const QString& message) {
    context.platform.messages.error(message);
    context.windows.endProgram();
}

bool IntroForm::LoadPreferences() {
    PreferenceLines.clear();
    PreferenceLineCount = 0;
    SavedCategoryIndex = 0;
    QByteArray bytes;
    if (!readFileBytes(context.platform.path(PreferencesFile), bytes)) {
        fail(QStringLiteral("PAIRLO.CFG not found in current directory."));
        return false;
    }
    ItemReader reader(decodeText(bytes));
    while (!reader.atEnd() && PreferenceLineCount < MaxPreferenceItems) {
        const QString item = reader.next();
        PreferenceLines.append(item);
        ++PreferenceLineCount;
        if (!applyPreference(item)) {
            fail(QStringLiteral("PAIRLO.CFG not found in current directory."));
            return false;
        }
    }
    return true;
}

bool IntroForm::applyPreference(const QString& item) {
    static const QStringList keys = {QStringLiteral("CATGY"), QStringLiteral("GSIZE"),
                                     QStringLiteral("INTER"), QStringLiteral("TIMED"),
                                     QStringLiteral("GTIME"), QStringLiteral("PLYRS"),
                                     QStringLiteral("PLYR1"), QStringLiteral("PLYR2"),
                                     QStringLiteral("PLYR3"), QStringLiteral("PLYR4")};
    const QString key = preferenceKey(item);
    if (!keys.contains(key))
        return true;
    // A known key needs its separator; the key alone makes the file unreadable.
    if (item.size() < 6)
        return false;
    const QString value = item.mid(6);
    const std::optional<double> number = parseNumber(value);
    if (key == u"CATGY") {
        if (number)
            SavedCategoryIndex = roundToInteger(*number);
    } else if (key == u"GSIZE") {
        if (number && *number >= 0 && *number < 3) {
            const int position = roundToInteger(*number);
            if (position >= Choose_Game_Type->count())
                return false;
            select(Choose_Game_Type, position);
        }
    } else if (key == u"INTER") {
        if (value == u"on") {
            labAutoShuffle->setText(QStringLiteral("on"));
            context.state.IntermittentShuffle = true;
        }
    } else if (key == u"TIMED") {
        if (value == u"on")
            enterTimedState();
    } else if (key == u"GTIME") {
        labTimeGame->setText(normaliseGameTime(value));
    } else if (key == u"PLYRS") {
        if (number && *number > 1 && *number < 5) {
            const int count = roundToInteger(*number);
            if (count > 4)
                return false;
            labCounter->setText(value);
            for (int row = 2; row <= 4; ++row)
                setRowVisible(row, row <= count);
        }
    } else {
        const int row = key.back().digitValue();
        if (!value.isEmpty())
            Player[row]->setText(value);
    }
    return true;
}

bool IntroForm::SavePreferences() {
    for (QString& item : PreferenceLines) {
        const QString key = preferenceKey(item);
        if (key == u"CATGY")
            item = QStringLiteral("catgy=%1").arg(Choose_Category->currentIndex());
        else if (key == u"GSIZE")
            item = QStringLiteral("gsize=%1").arg(Choose_Game_Type->currentIndex());
        else if (key == u"INTER")
            item = QStringLiteral("inter=") + labAutoShuffle->text();
        else if (key == u"TIMED")
            item =
                context.state.TimedGame ? QStringLiteral("timed=on") : QStringLiteral("timed=off");
        else if (key == u"GTIME")
            item = QStringLiteral("gtime=") + labTimeGame->text();
        else if (key == u"PLYRS")
            item = QStringLiteral("plyrs=") + labCounter->text();
        else if (key.startsWith(u"PLYR") && key.size() == 5 && key[4] >= u'1' && key[4] <= u'4')
            item = QStringLiteral("plyr%1=").arg(key[4]) + Player[key[4].digitValue()]->text();
    }
    QString reason;
    if (!replaceFile(context.platform.path(PreferencesFile), writeItems(PreferenceLines),
                     &reason)) {
        context.platform.messages.error(
            QStringLiteral("Your settings could not be saved in PAIRLO.CFG (%1). The game starts "
                           "all the same; the next setup shows the settings saved before.")
                .arg(reason));
        return false;
    }
    return true;
}

bool IntroForm::LoadCategories() {
    GameState& state = context.state;
    QByteArray bytes;
    if (!readFileBytes(context.platform.path(CategoriesFile), bytes)) {
        fail(QStringLiteral("PAIRLO.INI not found in current directory."));
        return false;
    }
    state.Categories.clear();
    ItemReader reader(decodeText(bytes));
    while (!reader.atEnd() && state.Categories.size() < MaxCategories) {
        const CategoryStatement statement = parseCategoryStatement(reader.next());
        if (statement.kind == CategoryStatement::Kind::Other)
            continue;
        if (statement.kind == CategoryStatement::Kind::Invalid) {
            context.platform.messages.show(
                QStringLiteral("Invalid CATEGORY statement found in PAIRLO.INI.  This category "
                               "will be skipped."),
                QStringLiteral("Pairlo Error!"), MessageIcon::Information);
            continue;
        }
        Choose_Category->addItem(statement.name);
        state.Categories.append({statement.name, statement.prefix});
    }
    if (!state.Categories.isEmpty())
        return true;

    context.platform.messages.error(
        QStringLiteral("No valid CATEGORY statements found in PAIRLO.INI."));
    context.platform.messages.show(
        QStringLiteral("The Pairlo Card Installer will run.  This program will guide you through "
                       "installing the cardsets that come with Pairlo."),
        QStringLiteral("Pairlo"), MessageIcon::Information);
    const QString installer = context.platform.path(QStringLiteral("pairlo-card-install"));
    if (!context.platform.launcher.startDetached(installer, {}))
        context.platform.messages.error(
            QStringLiteral("The Pairlo Card Installer could not be started from %1.")
                .arg(installer));
    context.windows.endProgram();
    return false;
}

} // namespace pairlo
