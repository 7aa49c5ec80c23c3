// Thumb drags: the position from the feedback's offset, the cursor hidden for
// the drag and put back on the thumb, the inverting feedback rectangle, and a
// drag ended by WM_CANCELMODE.  The fixture's slider is 12 by 110, range 0 to
// 31, at 10: thumb rows 68 to 77, grabbed here 5 rows below its top.
#include <vector>

#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

constexpr int kGrabY = 73;

// The focus messages the fixture's slider receives, through a subclass.
std::vector<UINT> focusMessages;
WNDPROC sliderProc = NULL;

LRESULT CALLBACK FocusSpy(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS)
        focusMessages.push_back(msg);
    return CallWindowProcA(sliderProc, wnd, msg, wParam, lParam);
}

struct DragCase {
    const char *what;
    int x, y;  // where the cursor goes, in slider client coordinates
    LONG pos;  // the position after the move
    bool moves;
};

TEST_F(SliderTest, DragMovesByTheFeedbackOffset)
{
    static const DragCase cases[] = {
        // Feedback top at 50: 15.5 rounds up to 16.
        {"feedback at 50", 6, 55, 16, true},
        {"feedback at the top", 6, 5, 31, true},
        {"feedback at the bottom", 6, 105, 0, true},
        {"above the window", 6, -40, 31, true},
        {"below the window", 6, 200, 0, true},
        {"on the grab row", 6, kGrabY, 10, false},
        // Only the vertical coordinate counts on a vertical slider.
        {"sideways out of the window", 60, kGrabY, 10, false},
        {"sideways, left of the window", -40, kGrabY, 10, false},
        // A feedback that would not fit leaves everything as it is.
        {"one row too high", 6, 4, 10, false},
    };
    for (const DragCase &c : cases) {
        SCOPED_TRACE(c.what);
        SliderSetPos(slider_, 10, TRUE);
        SetFocus(parent_);
        Pump();
        MouseDown(6, kGrabY);
        ClearLog();

        MouseMove(c.x, c.y);

        const ExpectedMsg moved[] = {
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
            {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, (WORD)c.pos), kControl, 0},
        };
        ExpectSequence(moved, c.moves ? 2 : 0, slider_, c.what);
        EXPECT_EQ(c.pos, SliderGetPos(slider_));
        MouseUp(c.x, c.y);
    }
}

TEST_F(SliderTest, DragFromPressToRelease)
{
    MouseDown(6, kGrabY);
    // The press itself tells the parent nothing: the feedback starts over the
    // thumb, at the position it already has.
    ExpectNothing("press on the thumb");
    EXPECT_EQ(PRESS_THUMB, SliderGetPressState(slider_));
    EXPECT_TRUE(sliderThumbDrag);
    EXPECT_EQ(5, sliderGrabOffset);
    EXPECT_EQ(68, sliderLastFeedbackY);
    EXPECT_EQ(slider_, GetCapture());
    EXPECT_EQ(nullptr, KvTestGetCursor()) << "the cursor is hidden for the drag";
    EXPECT_EQ(parent_, GetFocus());

    MouseMove(6, 55);
    MouseMove(6, 45);
    static const ExpectedMsg kMoves[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 16), kControl, 0},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 19), kControl, 0},
    };
    ExpectSequence(kMoves, slider_, "two drag steps");
    EXPECT_EQ(40, sliderLastFeedbackY);
    EXPECT_EQ(nullptr, KvTestGetCursor());

    ClearLog();
    MouseUp(6, 45);
    // Drag released: the end, and the focus.
    static const ExpectedMsg kRelease[] = {
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 19), kControl, 0},
    };
    ExpectSequence(kRelease, slider_, "drag released");
    EXPECT_EQ(PRESS_NONE, SliderGetPressState(slider_));
    EXPECT_FALSE(sliderThumbDrag);
    EXPECT_EQ(-1, sliderLastFeedbackY);
    EXPECT_EQ(NULL, GetCapture());
    EXPECT_EQ(slider_, GetFocus());
    EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), KvTestGetCursor()) << "the cursor is shown again";

    // Put back on the centre of the thumb where it ended.
    RECT thumb = ThumbOf(19);
    POINT expected = ScreenPoint(slider_, 6, thumb.bottom - 5);
    POINT cursor = {};
    GetCursorPos(&cursor);
    EXPECT_EQ(expected.x, cursor.x);
    EXPECT_EQ(expected.y, cursor.y);
}

// A drag on the slider that has the focus: the drag posts the slider a focus
// loss that takes the caret away, each move brings it back on the moved
// thumb (the slider still has the focus), and the release shows it without
// a focus change.
TEST_F(SliderTest, DragOnTheFocusedSlider)
{
    SetFocus(slider_);
    Pump();
    focusMessages.clear();
    sliderProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(slider_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FocusSpy)));
    ASSERT_NE(nullptr, sliderProc);
    ClearLog();
    KVTEST_CARET caret = {};

    MouseDown(6, kGrabY);
    ExpectNothing("press on the thumb");
    EXPECT_EQ(std::vector<UINT>{WM_KILLFOCUS}, focusMessages) << "only the loss the drag posts itself";
    EXPECT_EQ(slider_, GetFocus());
    EXPECT_FALSE(KvTestGetCaret(&caret) && caret.owner == slider_) << "no caret at the start of the drag";

    MouseMove(6, 55);
    static const ExpectedMsg kMove[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 16), kControl, 0},
    };
    ExpectSequence(kMove, slider_, "drag step on the focused slider");
    ASSERT_TRUE(KvTestGetCaret(&caret));
    EXPECT_EQ(slider_, caret.owner);
    EXPECT_EQ(ThumbOf(16).top + 3, caret.y) << "the caret follows the moved thumb";
    EXPECT_TRUE(caret.visible);

    ClearLog();
    MouseUp(6, 55);
    // Released on the focused slider: the end, and no focus change.
    static const ExpectedMsg kRelease[] = {
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 16), kControl, 0},
    };
    ExpectSequence(kRelease, slider_, "drag released on the focused slider");
    EXPECT_EQ(std::vector<UINT>{WM_KILLFOCUS}, focusMessages) << "no WM_SETFOCUS at the release";
    EXPECT_EQ(slider_, GetFocus());
    ASSERT_TRUE(KvTestGetCaret(&caret));
    EXPECT_EQ(slider_, caret.owner);
    EXPECT_EQ(3, caret.x);
    EXPECT_EQ(ThumbOf(16).top + 3, caret.y);
    EXPECT_TRUE(caret.visible);
}

TEST_F(SliderTest, DragFeedbackIsErasedWithoutTrace)
{
    struct FeedbackCase {
        const char *what;
        int y;        // the cursor's row, 5 below the feedback's top
        LONG pos;     // the position it gives
    };
    static const FeedbackCase cases[] = {
        // One row down: the position stays, so nothing repaints under the
        // old rectangle; only erasing it removes it.
        {"moved one row", 74, 10},
        {"moved to position 16", 55, 16},
    };
    for (const FeedbackCase &c : cases) {
        SCOPED_TRACE(c.what);
        SliderSetPos(slider_, 10, TRUE);
        SetFocus(parent_);
        Pump();
        MouseDown(6, kGrabY);
        MouseMove(6, c.y);
        ASSERT_EQ(c.pos, SliderGetPos(slider_));
        std::vector<COLORREF> during = Pixels(slider_);
        MouseUp(6, c.y);
        // The focus came with the release; take it (and its caret) away again
        // so that only the slider's own drawing is compared.
        SetFocus(parent_);
        Pump();
        std::vector<COLORREF> after = Pixels(slider_);

        // The feedback inverts pixels on the border of its rectangle only.
        const int top = c.y - 5;
        int changed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                size_t i = (size_t)y * kWidth + x;
                bool border = y >= top && y < top + 10 && (x == 0 || x == kWidth - 1 || y == top || y == top + 9);
                if (during[i] != after[i]) {
                    ++changed;
                    EXPECT_TRUE(border) << "pixel " << x << ", " << y << " changed off the feedback's border";
                }
            }
        }
        EXPECT_GT(changed, 0) << "no feedback was drawn";

        // After the release the slider looks exactly as a fresh paint draws it.
        InvalidateRect(slider_, NULL, TRUE);
        UpdateWindow(slider_);
        EXPECT_EQ(Pixels(slider_), after);
    }
}

TEST_F(SliderTest, DragKeepsTheKeysAway)
{
    SetFocus(slider_);
    Pump();
    MouseDown(6, kGrabY);
    ClearLog();
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    ExpectNothing("keys during a drag");
    EXPECT_EQ(10, SliderGetPos(slider_));
    EXPECT_FALSE(sliderKeyStepped);
    MouseUp(6, kGrabY);
}

TEST_F(SliderTest, CancelModeEndsADrag)
{
    MouseDown(6, kGrabY);
    MouseMove(6, 55);
    ClearLog();
    SendMessageA(slider_, WM_CANCELMODE, 0, 0);
    Pump();
    static const ExpectedMsg kCancelled[] = {
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 16), kControl, 0},
    };
    ExpectSequence(kCancelled, slider_, "cancel mode during a drag");
    EXPECT_FALSE(sliderThumbDrag);
    EXPECT_EQ(-1, sliderLastFeedbackY);
    EXPECT_EQ(NULL, GetCapture());
    EXPECT_NE(nullptr, KvTestGetCursor());

    ClearLog();
    MouseMove(6, 20);
    MouseUp(6, 20);
    ExpectNothing("moves and the release after the cancel");
    EXPECT_EQ(16, SliderGetPos(slider_));
}

TEST_F(SliderTest, HorizontalDragPutsTheCursorOnTheThumbCentre)
{
    // 110 by 12, range 0 to 31, at 10: thumb columns 32 to 41.
    other_ = MakeSlider(101, 40, 130, 110, 12, 31, 10);
    ASSERT_NE(nullptr, other_);
    EXPECT_EQ(0, GetWindowLongA(other_, GWL_STYLE) & SLS_VERT);
    Pump();
    MouseDown(other_, 37, 6);
    ClearLog();
    MouseMove(other_, 55, 6); // feedback left at 50
    MouseUp(other_, 55, 6);
    static const ExpectedMsg kHorizontalDrag[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
        {WM_HSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 16), kOther, 0},
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kOther, 0, 0},
        {WM_HSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 16), kOther, 0},
    };
    ExpectSequence(kHorizontalDrag, slider_, "horizontal drag");
    // Thumb of 16: columns 51 to 60; centre column 56, middle row 6.
    POINT expected = ScreenPoint(other_, 56, 6);
    POINT cursor = {};
    GetCursorPos(&cursor);
    EXPECT_EQ(expected.x, cursor.x);
    EXPECT_EQ(expected.y, cursor.y);
}

} // namespace
