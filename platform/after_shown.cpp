// Work that a window needs only once it is on the screen, kept out of the way of its first
// appearance.
#include "after_shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pairlo {

namespace {

// Watches the expose events of the application's windows until the widget's window is exposed;
// a child of the widget, so that it goes with it.
class FirstExposeWatch : public QObject {
public:
    FirstExposeWatch(QWidget* widget, std::function<void()> work)
        : QObject(widget), widget(widget), work(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !widget)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed() || window != widget->window()->windowHandle())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The window draws itself while the expose is handled; the work waits until after.
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> run = std::move(work);
            deleteLater();
            run();
        });
        return false;
    }

private:
    QPointer<QWidget> widget;
    std::function<void()> work;
};

} // namespace

void afterFirstShown(QWidget* widget, std::function<void()> work) {
    const QWindow* window = widget->window()->windowHandle();
    if (window && window->isExposed())
        QTimer::singleShot(0, widget, std::move(work));
    else
        new FirstExposeWatch(widget, std::move(work));
}

} // namespace pairlo
