#pragma once

#include "app/provider/theme.h"
#include "tests/support/driver/readable_states.h"
#include "tests/support/journey/journey.h"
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

    /// The same at rest, under the pointer, and held down by it.
    void expectReadableInEveryState(const QStringList& texts, double minimum = kTextContrast) {
        test::expectReadableInEveryState(this->app, texts, minimum);
    }
};

inline const auto kShades = testing::Values(Shade::light, Shade::dark, Shade::oled);

inline std::string shadeName(const testing::TestParamInfo<Shade>& shade) {
    return shade.param == Shade::light ? "Light" : shade.param == Shade::dark ? "Dark" : "Oled";
}

} // namespace quarn::test
