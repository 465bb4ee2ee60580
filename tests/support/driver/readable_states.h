#pragma once

#include "tests/support/driver/driver.h"
#include "ui/input/pressable.h"
#include "ui/theme/colors.h"

#include <gtest/gtest.h>

namespace quarn::test {

/// Fails the test where one of the texts reads at less than `minimum` at rest, under the pointer,
/// or held down by it, which lays the deepest film of the control's state layers over a text on a
/// control. The pointer goes down just inside the control's edge beside the text, and lets go just
/// outside it: too short a way to drag, and away from the control, so that nothing is chosen.
inline void expectReadableInEveryState(Driver& app, const QStringList& texts,
                                       double minimum = kTextContrast) {
    for (const QString& text : texts) {
        const std::string name = text.toStdString();
        EXPECT_GE(app.waitFor(text).contrastOf(text), minimum) << name << " at rest";
        const Node* control = &app.find(text);
        while (control && !control->describedAs<Pressable>())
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

} // namespace quarn::test
