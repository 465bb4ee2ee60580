/*
 * Closes a window as a window manager would and checks that the frame asks refusesToClose, and
 * that a kiosk stays open whatever the answer.
 */
#include "app/platform/linux/toolkit_window_frame.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(ToolkitWindowFrame, TheWindowManagerClosesTheWindowOnlyWhenTheApplicationAgrees) {
    QWidget window;
    ToolkitWindowFrame frame(window);
    window.show();
    int asked = 0;
    bool refuses = true;
    frame.refusesToClose = [&] {
        ++asked;
        return refuses;
    };

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    refuses = false;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(asked, 2);
}

TEST(ToolkitWindowFrame, AKioskClosesOnlyThroughTheApplication) {
    QWidget window;
    ToolkitWindowFrame frame(window);
    frame.enterKiosk();
    window.show();
    // The application would agree here, so it is the kiosk alone that keeps the window open.
    frame.refusesToClose = [] { return false; };

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace quarn
