// Windows addressed by name: at most one instance per name, created with its load when shown.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;

namespace pairlo {

class WindowRegistry;

// A top-level window of either program. load runs once, after construction and before the
// window is first shown; unload runs when it closes.
class NamedWindow : public QMainWindow {
    Q_OBJECT
public:
    NamedWindow(WindowRegistry& windows, const QString& name);

    virtual void load() {}
    virtual void unload() {}
    WindowRegistry& windows() const { return registry; }

    // A menu of the menu bar and an item of a menu, each named by its control name.
    QMenu* addMenu(const QString& name, const QString& text);
    static QAction* addMenuItem(QMenu* menu, const QString& name, const QString& text);
    // Puts the window in the middle of its screen's free area, frame included once it is shown.
    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Asked before closing; false keeps the window open. Runs before unload.
    virtual bool mayClose() { return true; }

private:
    WindowRegistry& registry;
};

class WindowRegistry {
public:
    using Factory = std::function<NamedWindow*()>;

    void registerFactory(const QString& name, Factory factory);
    // Shows the window, creating it (and running its load) when it is not open. Returns null when
    // the load closed the window or ended the program.
    NamedWindow* show(const QString& name);
    NamedWindow* find(const QString& name) const;
    bool isOpen(const QString& name) const { return find(name) != nullptr; }
    // Closes the window the ordinary way (its close handlers run).
    void close(const QString& name);
    // Puts a new window of that name in the place of the open one (made afresh, in the language
    // installed now); the program goes on, as the new window is up before the old one goes.
    NamedWindow* reopen(const QString& name);

    // Ends the program at once after a fatal failure: every window goes without its close
    // handlers, and the quit hook runs (the application's quit in the programs).
    void endProgram();
    bool programEnded() const { return ended; }
    void setQuitHook(std::function<void()> hook) { quitHook = std::move(hook); }
    // Windows still open, in name order.
    QStringList openNames() const;

private:
    std::map<QString, Factory> factories;
    struct OpenWindow {
        QPointer<NamedWindow> form;
        // The same object as a plain QObject, compared while it is being destroyed (when it is
        // no longer a NamedWindow).
        const QObject* identity;
    };
    std::map<QString, OpenWindow> open;
    std::function<void()> quitHook;
    bool ended = false;
    // Context of the connections to the windows, so none outlives the registry.
    QObject connections;
};

} // namespace pairlo
