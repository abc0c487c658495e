// Windows addressed by name: at most one instance per name, created with its load when shown.
#include "windows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace pairlo {

NamedWindow::NamedWindow(WindowRegistry& windows, const QString& name) : registry(windows) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

void NamedWindow::closeEvent(QCloseEvent* event) {
    if (registry.programEnded()) {
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    unload();
    setProperty("pairloClosed", true);
    event->accept();
}

QMenu* NamedWindow::addMenu(const QString& name, const QString& text) {
    QMenu* menu = menuBar()->addMenu(text);
    menu->setObjectName(name);
    return menu;
}

QAction* NamedWindow::addMenuItem(QMenu* menu, const QString& name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

void NamedWindow::centreOnScreen() {
    QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    // Before it is shown a window has no frame and its size is still the size it asks for.
    QRect frame = isVisible() ? frameGeometry() : QRect(QPoint(), sizeHint());
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
}

void WindowRegistry::registerFactory(const QString& name, Factory factory) {
    factories[name] = std::move(factory);
}

NamedWindow* WindowRegistry::find(const QString& name) const {
    auto it = open.find(name);
    if (it == open.end() || it->second.form.isNull())
        return nullptr;
    // A window that is closing is gone for everyone else already.
    if (it->second.form->property("pairloClosed").toBool())
        return nullptr;
    return it->second.form.data();
}

NamedWindow* WindowRegistry::show(const QString& name) {
    if (ended)
        return nullptr;
    if (NamedWindow* existing = find(name)) {
        existing->show();
        existing->raise();
        existing->activateWindow();
        return existing;
    }
    auto factory = factories.find(name);
    if (factory == factories.end())
        return nullptr;
    NamedWindow* form = factory->second();
    QPointer<NamedWindow> guard(form);
    const QObject* identity = form;
    open[name] = OpenWindow{guard, identity};
    QObject::connect(form, &QObject::destroyed, &connections, [this, name, identity] {
        auto it = open.find(name);
        if (it != open.end() && it->second.identity == identity)
            open.erase(it);
    });
    form->load();
    if (guard.isNull() || ended || form->property("pairloClosed").toBool())
        return nullptr;
    form->show();
    return form;
}

void WindowRegistry::close(const QString& name) {
    if (NamedWindow* form = find(name)) {
        if (form->isVisible()) {
            if (form->close())
                form->setProperty("pairloClosed", true);
        } else {
            // Closed during its own load: it was never shown, so it only needs to go.
            form->unload();
            form->setProperty("pairloClosed", true);
            form->deleteLater();
        }
    }
}

NamedWindow* WindowRegistry::reopen(const QString& name) {
    NamedWindow* old = find(name);
    if (!old)
        return show(name);
    // Gone for everyone at once, so that show() makes the new one.
    old->setProperty("pairloClosed", true);
    NamedWindow* fresh = show(name);
    old->unload();
    old->hide();
    old->deleteLater();
    return fresh;
}

void WindowRegistry::endProgram() {
    if (ended)
        return;
    ended = true;
    for (auto& [name, window] : open) {
        QPointer<NamedWindow>& form = window.form;
        if (!form.isNull()) {
            form->setProperty("pairloClosed", true);
            form->hide();
            form->deleteLater();
        }
    }
    if (quitHook)
        quitHook();
}

QStringList WindowRegistry::openNames() const {
    QStringList names;
    for (const auto& [name, form] : open)
        if (find(name))
            names.append(name);
    return names;
}

} // namespace pairlo
