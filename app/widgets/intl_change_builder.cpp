#include "app/widgets/intl_change_builder.h"

#include "intl_extractor/intl_localizations.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

class IntlChangeState : public State<IntlChangeBuilder> {
    void init() override {
        // The stream also announces a language that is chosen again, as after each loaded profile.
        IntlLocalizations::stream().listen(this, [this](const Locale& locale) {
            if (std::exchange(m_locale, locale) != locale)
                root().rebuildAll();
        });
    }

    Element build() override { return props().child; }

    Locale m_locale = IntlLocalizations::locale();
};

} // namespace

StatePtr IntlChangeBuilder::createState() const {
    return std::make_unique<IntlChangeState>();
}

} // namespace quarn
