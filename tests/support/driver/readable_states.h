#pragma once

#include "tests/support/driver/driver.h"
#include "ui/input/focus_manager.h"
#include "ui/input/pressable.h"
#include "ui/theme/colors.h"

#include <gtest/gtest.h>

namespace quarn::test {

/// The control on which the text stands, if any.
inline const Node* controlOf(Driver& app, const QString& text) {
    const Node* control = &app.find(text);
    while (control && !control->describedAs<Pressable>())
        control = control->parentNode();
    return control;
}

/// Fails the test where one of the texts reads at less than `minimum` at rest, under the pointer,
/// held down by it, which lays the deepest film of the control's state layers over a text on a
/// control, or with the control focused by Tab, which marks it with a ring and a film. The pointer
/// goes down just inside the control's edge beside the text, and lets go just outside it: too
/// short a way to drag, and away from the control, so that nothing is chosen.
inline void expectReadableInEveryState(Driver& app, const QStringList& texts,
                                       double minimum = kTextContrast) {
    constexpr int kMostTabs = 80;
    // All at rest first, before a control that holds several of them is hovered or focused.
    for (const QString& text : texts)
        EXPECT_GE(app.waitFor(text).contrastOf(text), minimum) << text.toStdString() << " at rest";
    for (const QString& text : texts) {
        const std::string name = text.toStdString();
        const Node* control = controlOf(app, text);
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
        // Tab goes on from a control that a click has focused unmarked; back from the next one
        // it comes marked.
        if (control->hasFocus())
            app.press(Qt::Key_Tab).press(Qt::SHIFT | Qt::Key_Backtab);
        const auto marked = [&] {
            const Node* now = controlOf(app, text);
            return now && now->hasFocus() && app.root().focus().showsFocus();
        };
        for (int presses = 0; presses < kMostTabs && !marked(); ++presses)
            app.press(Qt::Key_Tab);
        if (!marked()) {
            ADD_FAILURE() << name << " could not be focused by Tab";
            continue;
        }
        app.advance(200ms);
        EXPECT_GE(app.contrastOf(text), minimum) << name << " focused";
    }
}

} // namespace quarn::test
