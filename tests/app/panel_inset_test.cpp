/* The sunken frames that DrawInsetFrames draws round a window's controls. */
#include <gtest/gtest.h>
#include <kvtest.h>

#include <iterator>

#include "app/panel.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kUntouched = RGB(255, 0, 255);

constexpr char kPanelClass[] = "KvTestPanelHost";
constexpr char kReadoutClass[] = "KvTestReadout";

/* A top-level window away from the screen origin with two read-out children,
 * and a memory DC the size of its client area to draw the frames into. */
class InsetFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is reset here and again in TearDown, so each test starts from the same host
        // state.
        KvTestResetHost(0, 0);
        HINSTANCE instance = GetModuleHandleA(NULL);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = instance;
        wc.lpszClassName = kPanelClass;
        // A single WNDCLASSA is registered under two names. DefWindowProcA does all the handling
        // for both the panel and the read-outs.
        RegisterClassA(&wc);
        wc.lpszClassName = kReadoutClass;
        RegisterClassA(&wc);

        // The panel is placed at (37, 53), away from the origin, so frames drawn in screen rather
        // than client coordinates would land in the wrong place. With only WS_POPUP there is no
        // frame, so the client area starts at the window's corner.
        panel_ = CreateWindowExA(0, kPanelClass, "panel", WS_POPUP | WS_VISIBLE, 37, 53, kWidth, kHeight, NULL, NULL,
                                 instance, NULL);
        ASSERT_NE(panel_, nullptr);
        /* A read-out whose client rectangle is (204, 18, 214, 27). */
        ASSERT_NE(CreateWindowExA(0, kReadoutClass, "x1", WS_CHILD | WS_VISIBLE, 204, 18, 10, 9, panel_,
                                  reinterpret_cast<HMENU>(137), instance, NULL),
                  nullptr);
        // The second read-out, id 138, covers the client rectangle (30, 40, 46, 52).
        ASSERT_NE(CreateWindowExA(0, kReadoutClass, "x2", WS_CHILD | WS_VISIBLE, 30, 40, 16, 12, panel_,
                                  reinterpret_cast<HMENU>(138), instance, NULL),
                  nullptr);

        HDC screen = GetDC(NULL);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
        ReleaseDC(NULL, screen);
        // The old bitmap is kept so that TearDown can select it back before deleting this one.
        oldBitmap_ = SelectObject(dc_, bitmap_);
        HBRUSH fill = CreateSolidBrush(kUntouched);
        RECT all = {0, 0, kWidth, kHeight};
        FillRect(dc_, &all, fill);
        DeleteObject(fill);
    }
    void TearDown() override
    {
        SelectObject(dc_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        KvTestResetHost(0, 0);
    }

    // Counts the pixels no drawing reached. Compared with the whole area, this shows that nothing
    // was drawn beyond the expected frame pixels.
    int CountUntouched() const
    {
        int n = 0;
        for (int y = 0; y < kHeight; y++)
            for (int x = 0; x < kWidth; x++)
                n += GetPixel(dc_, x, y) == kUntouched;
        return n;
    }

    static constexpr int kWidth = 240;
    static constexpr int kHeight = 70;
    HWND panel_ = NULL;
    HDC dc_ = NULL;
    HBITMAP bitmap_ = NULL;
    HGDIOBJ oldBitmap_ = NULL;
};

struct PixelCase {
    int x, y;
    COLORREF color;
    const char *what;
};

// The list's first word is the number of ids that follow. The frame sits one pixel outside the
// read-out (204, 18, 214, 27). Grey runs down the left column 203 over rows 17 to 27 (11 pixels)
// and along the top row 17 over columns 204 to 213 (10 pixels), which makes 21. White runs down
// the right column 214 over rows 17 to 27 (11 pixels) and along the bottom row 27 over columns 204
// to 213 (10 pixels), which also makes 21.
TEST_F(InsetFrames, SunkenFrameRoundOneReadout)
{
    static const WORD kList[] = {1, 137};
    static const PixelCase kCases[] = {
        {203, 17, kGrey, "top-left corner"},
        {203, 27, kGrey, "left line, last pixel"},
        {203, 28, kUntouched, "left line leaves out its end"},
        {213, 17, kGrey, "top line, last pixel"},
        {214, 17, kWhite, "right line, top end"},
        {214, 16, kUntouched, "right line leaves out its end"},
        {204, 27, kWhite, "bottom line start"},
        {213, 27, kWhite, "bottom line"},
        {214, 27, kWhite, "bottom-right corner"},
        {214, 28, kUntouched, "below the frame"},
        {204, 18, kUntouched, "the read-out itself"},
        {213, 26, kUntouched, "the read-out itself, far corner"},
        {202, 20, kUntouched, "left of the frame"},
    };
    DrawInsetFrames(dc_, panel_, kList);
    for (const PixelCase &c : kCases)
        EXPECT_EQ(GetPixel(dc_, c.x, c.y), c.color) << "(" << c.x << ", " << c.y << ") " << c.what;
    /* 21 grey and 21 white pixels, nothing else. */
    EXPECT_EQ(CountUntouched(), kWidth * kHeight - 42);
}

// Both ids are framed in the order listed. The second frame's grey corner is at (29, 39), one
// pixel outside its read-out, and its white corner is at (46, 52).
TEST_F(InsetFrames, EveryListedControlInOrder)
{
    static const WORD kList[] = {2, 137, 138};
    DrawInsetFrames(dc_, panel_, kList);
    EXPECT_EQ(GetPixel(dc_, 203, 17), kGrey);
    EXPECT_EQ(GetPixel(dc_, 29, 39), kGrey);   /* second control's corner */
    EXPECT_EQ(GetPixel(dc_, 46, 52), kWhite);  /* its bottom-right corner */
    EXPECT_EQ(GetPixel(dc_, 30, 40), kUntouched);
}

// A count of 0 leaves 137 and 138 unread, so every pixel stays untouched.
TEST_F(InsetFrames, EmptyListDrawsNothing)
{
    static const WORD kList[] = {0, 137, 138};
    DrawInsetFrames(dc_, panel_, kList);
    EXPECT_EQ(CountUntouched(), kWidth * kHeight);
}

// Id 999 names no child, so it is skipped and the loop goes on to 137. The result is the same 42
// pixels as a single frame, even though the count of 2 includes the missing id.
TEST_F(InsetFrames, MissingControlIsSkipped)
{
    static const WORD kList[] = {2, 999, 137};
    DrawInsetFrames(dc_, panel_, kList);
    EXPECT_EQ(GetPixel(dc_, 203, 17), kGrey);
    EXPECT_EQ(CountUntouched(), kWidth * kHeight - 42);
}

// Only a pen is checked here. The frames are lines, and the test expects no brush to be involved.
TEST_F(InsetFrames, LeavesThePenAndNoObjects)
{
    static const WORD kList[] = {2, 137, 138};
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    KVTEST_GDI_COUNTS before = {};
    KvTestGetGdiCounts(&before);
    for (int i = 0; i < 50; i++)
        DrawInsetFrames(dc_, panel_, kList);
    KVTEST_GDI_COUNTS after = {};
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_PEN), pen);
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
}

} // namespace
