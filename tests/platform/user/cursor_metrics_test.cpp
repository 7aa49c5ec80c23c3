// Cursors and system metrics.
#include "msg_log.h"

namespace usertest {
namespace {

using CursorTest = UserTest;

// System cursors come only from a null module: each load of one id returns the same handle, while
// the program's own module or an unknown id returns null.
TEST_F(CursorTest, SystemCursorsHaveFixedHandlesAndNoOthersExist) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    EXPECT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_NE(LoadCursorA(nullptr, IDC_WAIT), arrow);
    EXPECT_EQ(LoadCursorA(GetModuleHandleA(nullptr), IDC_ARROW), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_LT(reinterpret_cast<uintptr_t>(arrow), 0x80000000u) << "every handle fits a LONG";
}

TEST_F(CursorTest, SetCursorReturnsThePreviousOneAndNullHidesIt) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    // After a host reset, the current cursor is the arrow.
    EXPECT_EQ(KvTestGetCursor(), arrow) << "the arrow after a reset";
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(SetCursor(nullptr), arrow);
    EXPECT_EQ(KvTestGetCursor(), nullptr);
    EXPECT_EQ(SetCursor(LoadCursorA(nullptr, IDC_WAIT)), nullptr);
    EXPECT_EQ(SetCursor(arrow), LoadCursorA(nullptr, IDC_WAIT));
}

TEST_F(CursorTest, MovingOverAWindowShowsItsClassCursor) {
    MakeTop("top", 0, 0, 50, 50);
    KvTestPump();
    // The cursor is cleared first, so finding the arrow afterwards shows that the mouse move set
    // it.
    SetCursor(nullptr);
    KvTestMouseMove(10, 10);
    KvTestPump();
    EXPECT_EQ(KvTestGetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(CursorTest, MetricsComeFromTheScreenAndTheClassicValues) {
    // A 640-by-480 host sets the screen metrics, the others keep fixed values, and an unknown
    // index such as 9999 gives 0.
    KvTestResetHost(640, 480);
    struct Case {
        int index;
        int value;
    };
    static const Case kCases[] = {
        {SM_CXSCREEN, 640}, {SM_CYSCREEN, 480}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
        {SM_CXICON, 32},    {SM_CYCAPTION, 19}, {SM_CXVSCROLL, 16}, {9999, 0},
    };
    for (const Case &c : kCases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << "metric " << c.index;
    // A 0-by-0 reset falls back to a 1024-by-768 screen.
    KvTestResetHost(0, 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

}  // namespace
}  // namespace usertest
