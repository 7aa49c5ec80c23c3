// Message box geometry: icon, text and the button row, and the placement
// on the owner kept on the screen.
#include <gtest/gtest.h>

#include "user/dialog/message_box_layout.h"

namespace {

using namespace kv::user;

TEST(MessageBoxLayout, TextBesideTheIconAndButtonsCentredBelow) {
    // Takes a 120 by 13 text, a 32 pixel icon and two buttons. The text is shorter than the icon,
    // so it is centred against the icon, and the button row starts below the icon.
    MessageBoxLayout l = LayOutMessageBox(SIZE{120, 13}, 32, 2);
    EXPECT_EQ(l.icon.left, kBoxMargin);
    EXPECT_EQ(l.text.left, l.icon.right + kBoxMargin);
    EXPECT_NEAR(l.text.top + l.text.bottom, l.icon.top + l.icon.bottom, 1);  // short text centred
    ASSERT_EQ(l.buttons.size(), 2u);
    EXPECT_EQ(l.buttons[0].top, l.icon.bottom + kBoxMargin);
    EXPECT_EQ(l.buttons[1].left - l.buttons[0].right, kBoxButtonGap);
    EXPECT_EQ(l.buttons[0].left, l.client.cx - l.buttons[1].right);  // centred
    EXPECT_EQ(l.client.cx, l.text.right + kBoxMargin);
    EXPECT_EQ(l.client.cy, l.buttons[0].bottom + kBoxMargin);
}

TEST(MessageBoxLayout, ANarrowTextLeavesTheWidthToTheButtons) {
    // An icon size of 0 leaves an empty icon rect. Three buttons are wider than a 10 pixel text,
    // so they set the client width.
    MessageBoxLayout l = LayOutMessageBox(SIZE{10, 39}, 0, 3);
    EXPECT_TRUE(IsRectEmpty(&l.icon));
    EXPECT_EQ(l.text.left, kBoxMargin);
    EXPECT_EQ(l.text.top, kBoxMargin);
    EXPECT_EQ(l.buttons[0].left, kBoxMargin);
    EXPECT_EQ(l.client.cx, 3 * kBoxButtonWidth + 2 * kBoxButtonGap + 2 * kBoxMargin);
    EXPECT_EQ(l.buttons[0].top, l.text.bottom + kBoxMargin);
}

TEST(MessageBoxLayout, PlacementCentresOnTheAreaAndStaysOnTheScreen) {
    const RECT screen{0, 0, 1024, 768};
    RECT r = PlaceMessageBox(SIZE{200, 100}, RECT{100, 100, 500, 400}, screen);
    // The area is 400 by 300 at (100,100), so left is 100 + (400 - 200) / 2 = 200 and top is 100 +
    // (300 - 100) / 2 = 200.
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 200);
    RECT corner = PlaceMessageBox(SIZE{200, 100}, RECT{950, 700, 1100, 800}, screen);
    // Centred on that area the box would span 925 to 1125 and 700 to 800, so it is moved back to
    // end at the screen's right and bottom edges.
    EXPECT_EQ(corner.right, 1024);
    EXPECT_EQ(corner.bottom, 768);
    RECT off = PlaceMessageBox(SIZE{200, 100}, RECT{-300, -300, -100, -100}, screen);
    // Centred on an area that is off the screen, the box would start at (-300,-300), so it is
    // moved to the screen's top-left corner.
    EXPECT_EQ(off.left, 0);
    EXPECT_EQ(off.top, 0);
}

}  // namespace
