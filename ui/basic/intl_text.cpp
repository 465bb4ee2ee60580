#include "ui/basic/intl_text.h"

#include "intl_extractor/intl.h"
#include "ui/basic/text.h"

namespace quarn {

Element IntlText::build(Context&) const {
    return Text{text()};
}

QString IntlText::text() const {
    return intl(source);
}

} // namespace quarn
