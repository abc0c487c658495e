// Work that a window needs only once it is on the screen, kept out of the way of its first
// appearance.
#pragma once

#include <functional>

class QWidget;

namespace pairlo {

// Runs `work` once, right after the top-level window of `widget` has first been exposed and
// drawn (soon, when it is on the screen already). Nothing runs when the widget goes away first.
void afterFirstShown(QWidget* widget, std::function<void()> work);

} // namespace pairlo
