// What the photo reader and the card set maker share: libvips' own header, and the context of
// their texts (reasons and notes are shown in the photo window).
#pragma once

#include <QCoreApplication>

// glib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")

namespace pairlo {

class PhotoTexts {
    Q_DECLARE_TR_FUNCTIONS(pairlo::PhotoSetWindow)
};

} // namespace pairlo
