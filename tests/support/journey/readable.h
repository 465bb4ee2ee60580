#pragma once

#include "app/provider/theme.h"
#include "tests/support/journey/journey.h"
#include "ui/input/pressable.h"
#include "ui/theme/colors.h"

namespace quarn::test {

enum class Shade { light, dark, oled };

/// A `Journey` or `Walk` that runs in the light, the dark and the OLED theme, and checks that
/// texts read on what they stand on:
///
///     using SchoolTexts = test::Readable<>;
///     TEST_P(SchoolTexts, Read) { app.signIn(); expectReadable({"Keine Termine"}); }
///     INSTANTIATE_TEST_SUITE_P(, SchoolTexts, test::kShades, test::shadeName);
template <class Base = Journey>
class Readable : public Base, public testing::WithParamInterface<Shade> {
protected:
    Readable() {
        this->platform.darkMode.set(this->GetParam() != Shade::light);
        if (this->GetParam() == Shade::oled) {
            this->app.onStarted = [this] {
                this->app.stores().template get<ThemePreferenceNotifier>().setThemePreference(
                    AppThemeMode::darkOled);
            };
        }
    }

    /// Each of the texts on the screen, as the eye sees it, at `minimum` or more.
    void expectReadable(const QStringList& texts, double minimum = kTextContrast) {
        for (const QString& text : texts)
            EXPECT_GE(this->app.waitFor(text).contrastOf(text), minimum) << text.toStdString();
    }

    /// The same at rest, under the pointer, and held down by it, which lays the deepest film of
    /// the control's ink over a text on a control. The pointer goes down just inside the control's
    /// edge beside the text, and lets go just outside it: too short a way to drag, and away from
    /// the control, so that nothing is chosen.
    void expectReadableInEveryState(const QStringList& texts, double minimum = kTextContrast) {
        test::Driver& app = this->app;
        for (const QString& text : texts) {
            const std::string name = text.toStdString();
            EXPECT_GE(app.waitFor(text).contrastOf(text), minimum) << name << " at rest";
            const Node* control = &app.find(text);
            while (control && !control->template describedAs<Pressable>())
                control = control->parentNode();
            // A text on no control has no other state.
            if (!control)
                continue;
            app.hover(text).advance(200ms);
            EXPECT_GE(app.contrastOf(text), minimum) << name << " hovered";
            const double y = app.rectOf(text).center().y();
            const double edge = control->rectInWindow().left();
            app.pointerDown({edge + 2, y}).advance(400ms);
            EXPECT_GE(app.contrastOf(text), minimum) << name << " pressed";
            app.pointerMove({edge - 2, y}).pointerUp();
        }
    }
};

inline const auto kShades = testing::Values(Shade::light, Shade::dark, Shade::oled);

inline std::string shadeName(const testing::TestParamInfo<Shade>& shade) {
    return shade.param == Shade::light ? "Light" : shade.param == Shade::dark ? "Dark" : "Oled";
}

} // namespace quarn::test
