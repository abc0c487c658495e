// A game folder in a temporary directory and the game's windows on recorded platform services.
#pragma once

#include "fake_game.h"
#include "items.h"
#include "results/about_window.h"
#include "setup/setup_window.h"

namespace pairlo::testing {

// Stands in for the board: the setup window only needs it to open.
class BoardStandIn : public NamedWindow {
public:
    explicit BoardStandIn(WindowRegistry& windows)
        : NamedWindow(windows, QStringLiteral("BoardWindow")) {}
};

inline QStringList categoryItems(const QStringList& prefixes) {
    QStringList items;
    for (const QString& prefix : prefixes)
        items.append(QStringLiteral("category=%1.%1").arg(prefix));
    return items;
}

struct Game : FakeGame {
    Game() {
        windows.registerFactory("SetupWindow", [this] { return new SetupWindow(context); });
        windows.registerFactory("BoardWindow", [this] { return new BoardStandIn(windows); });
        windows.registerFactory("AboutWindow", [this] { return new AboutWindow(context); });
    }

    void writePreferences(const QStringList& items) const {
        writeRaw(QStringLiteral("pairlo.cfg"), writeItems(items));
    }
    void writeCategories(const QStringList& items) const {
        writeRaw(QStringLiteral("pairlo.ini"), writeItems(items));
    }
    // Empty files are enough for every count the setup window makes.
    void addPictures(const QString& prefix, int count) const {
        for (int i = 1; i <= count; ++i)
            writeRaw(QStringLiteral("%1%2.gif").arg(prefix).arg(i, 2, 10, QChar(u'0')), {});
    }
    // A folder that loads: the default preferences, one category with pictures and a cover.
    void writeDefaults() const {
        writePreferences({"catgy=0", "gsize=0", "inter=off", "timed=off", "gtime=1:00", "plyrs=1",
                          "plyr1=", "plyr2=", "plyr3=", "plyr4="});
        writeCategories(categoryItems({"anim"}));
        addPictures(QStringLiteral("anim"), 21);
        writeRaw(QStringLiteral("blank1.gif"), {});
    }

    SetupWindow* open() {
        return static_cast<SetupWindow*>(windows.show(QStringLiteral("SetupWindow")));
    }
    SetupWindow* intro() const {
        return static_cast<SetupWindow*>(windows.find(QStringLiteral("SetupWindow")));
    }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace pairlo::testing
