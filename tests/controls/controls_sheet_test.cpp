/* A review sheet of the three controls in their main states on a panel
 * drawn with DrawPanelFrame, rendered headless.  The test checks a few
 * telling pixels; with KV_CONTROLS_PNG set it also saves the sheet there as
 * a PNG (docs/controls.png is made this way).
 *
 * Layout, left to right:
 *   sliders 0..31 (12 x 100): at the minimum, in the middle, at the maximum,
 *     with the focus caret, and during a thumb drag (feedback rectangle shown);
 *   check boxes (12 x 13), green row above, red row below: off, on, focused
 *     and on;
 *   up/down controls (12 x 20): raised, upper half pushed, lower half pushed,
 *     disabled.
 *
 * One thread has one focus, one caret and one mouse: the red focused box and
 * the slider with the caret are each rendered live with the focus, checked,
 * and then kept as a copy of their own pixels while the focus moves on; the
 * rest is live when the sheet is saved (the green box holds the focus, the
 * last slider is being dragged). */
#include "control_test_harness.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "app/panel.h"
#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"
#include "controls/slider_geometry.h"

namespace {

constexpr int kSheetWidth = 280;
constexpr int kSheetHeight = 150;
constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kRed = 0x000000FF;

constexpr int kSliderWidth = 12;
constexpr int kSliderHeight = 100;
constexpr int kSliderTop = 22;
constexpr LONG kSliderMax = 31;

/* Copies of controls' pixels, painted in their place. */
std::map<HWND, HBITMAP> snapshots;

LRESULT CALLBACK SheetProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(wnd, &ps);
        RECT client;
        GetClientRect(wnd, &client);
        DrawPanelFrame(dc, &client, 1, 5);
        EndPaint(wnd, &ps);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    default:
        return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK SnapshotProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_PAINT)
        return DefWindowProcA(wnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    RECT client;
    GetClientRect(wnd, &client);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, snapshots[wnd]);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    EndPaint(wnd, &ps);
    return 0;
}

class ControlsSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetControlHost();
        instance_ = GetModuleHandleA(NULL);
        ASSERT_TRUE(RegisterControlClasses(instance_));
        WNDCLASSA wc = {};
        wc.lpfnWndProc = SheetProc;
        wc.hInstance = instance_;
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = "KvTestControlsSheet";
        RegisterClassA(&wc);
        wc.lpfnWndProc = SnapshotProc;
        wc.lpszClassName = "KvTestSnapshot";
        RegisterClassA(&wc);

        /* shown once its controls exist, as a dialog is */
        sheet_ = CreateWindowExA(0, "KvTestControlsSheet", "Controls", WS_POPUP, 60, 40, kSheetWidth,
                                 kSheetHeight, NULL, NULL, instance_, NULL);
        ASSERT_NE(sheet_, nullptr);
    }
    void TearDown() override
    {
        ResetControlHost();
        for (auto &entry : snapshots)
            DeleteObject(entry.second);
        snapshots.clear();
    }

    HWND Slider(int index, LONG pos)
    {
        HWND slider = SliderCreate(100 + index, sheet_, 20 + index * 22, kSliderTop, kSliderWidth, kSliderHeight);
        EXPECT_NE(slider, nullptr);
        SliderSetRange(slider, 0, kSliderMax);
        SliderSetPos(slider, pos, TRUE);
        return slider;
    }
    HWND Box(int column, int row, COLORREF color, LONG state)
    {
        HWND box = CheckBoxCreate(139 + row * 3 + column, sheet_, 144 + column * 22, 30 + row * 30, 12, 13);
        EXPECT_NE(box, nullptr);
        CheckBoxSetMarkColor(box, color);
        CheckBoxSetCheck(box, state);
        return box;
    }
    HWND UpDown(int column, LONG pressState)
    {
        HWND ctl = IncDecCreate(131 + column, sheet_, 144 + column * 22, 104, 12, 20);
        EXPECT_NE(ctl, nullptr);
        IncDecSetRange(ctl, 0, 3);
        IncDecSetPressState(ctl, pressState);
        InvalidateRect(ctl, NULL, TRUE);
        return ctl;
    }

    /* Swaps a live control for a copy of its current pixels. */
    void Freeze(HWND control)
    {
        RECT r;
        GetWindowRect(control, &r);
        POINT origin = {r.left, r.top};
        ScreenToClient(sheet_, &origin);
        const int w = r.right - r.left, h = r.bottom - r.top;
        HDC screen = GetDC(NULL);
        HBITMAP copy = CreateCompatibleBitmap(screen, w, h);
        HDC memory = CreateCompatibleDC(screen);
        ReleaseDC(NULL, screen);
        HGDIOBJ old = SelectObject(memory, copy);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                SetPixel(memory, x, y, KvTestGetClientPixel(control, x, y));
        SelectObject(memory, old);
        DeleteDC(memory);

        SetFocus(sheet_);
        DestroyWindow(control);
        /* the panel repaints the uncovered place first, then the copy goes
         * on top of it */
        UpdateWindow(sheet_);
        HWND snapshot = CreateWindowExA(0, "KvTestSnapshot", "", WS_CHILD | WS_VISIBLE, origin.x, origin.y, w, h,
                                        sheet_, NULL, instance_, NULL);
        ASSERT_NE(snapshot, nullptr);
        snapshots[snapshot] = copy;
        UpdateWindow(snapshot);
    }

    /* How many pixels of the rectangle differ between two windows. */
    static int Differences(HWND a, HWND b, const RECT &area)
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                n += KvTestGetClientPixel(a, x, y) != KvTestGetClientPixel(b, x, y);
        return n;
    }

    HINSTANCE instance_ = NULL;
    HWND sheet_ = NULL;
};

TEST_F(ControlsSheet, RendersEveryMainState)
{
    const SliderFrame frame = {kSliderWidth, kSliderHeight, TRUE};
    const DWORD range = MAKELONG(0, kSliderMax);

    HWND atMiddle = Slider(1, 15);
    Slider(0, 0);
    Slider(2, kSliderMax);
    HWND withCaret = Slider(3, 15);
    HWND dragged = Slider(4, 10);

    Box(0, 0, kGreen, 0);
    HWND greenOn = Box(1, 0, kGreen, 1);
    HWND greenFocused = Box(2, 0, kGreen, 1);
    Box(0, 1, kRed, 0);
    HWND redOn = Box(1, 1, kRed, 1);
    HWND redFocused = Box(2, 1, kRed, 1);

    UpDown(0, INCDEC_PRESS_NONE);
    HWND upperPushed = UpDown(1, INCDEC_PRESS_UPPER);
    HWND lowerPushed = UpDown(2, INCDEC_PRESS_LOWER);
    HWND disabled = UpDown(3, INCDEC_PRESS_NONE);
    EnableWindow(disabled, FALSE);
    ShowWindow(sheet_, SW_SHOW);
    UpdateWindow(sheet_);
    KvTestPump();

    /* the panel */
    EXPECT_EQ(KvTestGetClientPixel(sheet_, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(KvTestGetClientPixel(sheet_, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(KvTestGetClientPixel(sheet_, 5, 5), RGB(128, 128, 128));
    EXPECT_EQ(KvTestGetClientPixel(sheet_, 6, 6), RGB(255, 255, 255));
    EXPECT_EQ(KvTestGetClientPixel(sheet_, kSheetWidth / 2, 12), kLight);

    /* check boxes: the dots on the panel's grey */
    EXPECT_EQ(KvTestGetClientPixel(greenOn, 5, 5), kGreen);
    EXPECT_EQ(KvTestGetClientPixel(redOn, 6, 6), kRed);
    EXPECT_EQ(KvTestGetClientPixel(greenOn, 3, 3), kLight);

    /* up/down controls: pushed arrows one row lower, grey when disabled */
    EXPECT_EQ(KvTestGetClientPixel(upperPushed, 5, 3), kLight);
    EXPECT_EQ(KvTestGetClientPixel(upperPushed, 5, 4), RGB(0, 0, 0));
    EXPECT_EQ(KvTestGetClientPixel(lowerPushed, 5, 16), RGB(0, 0, 0));
    EXPECT_EQ(KvTestGetClientPixel(disabled, 5, 3), RGB(128, 128, 128));

    /* the red focused box: its ring, then frozen */
    SetFocus(redFocused);
    KvTestPump();
    EXPECT_GT(Differences(redFocused, redOn, {0, 0, 12, 13}), 0) << "focus ring";
    EXPECT_EQ(Differences(redFocused, redOn, {1, 1, 11, 12}), 0) << "same inside";
    Freeze(redFocused);

    /* the slider with the caret: grey-inverted inside its thumb, then frozen */
    SetFocus(withCaret);
    KvTestPump();
    const RECT caret = SliderCaretGeometry(SliderThumbGeometry(frame, range, 15));
    EXPECT_GT(Differences(withCaret, atMiddle, caret), 0) << "caret inside the thumb";
    EXPECT_EQ(Differences(withCaret, atMiddle, {0, 0, kSliderWidth, caret.top}), 0) << "nothing else";
    Freeze(withCaret);

    /* the green focused box keeps the focus */
    SetFocus(greenFocused);
    KvTestPump();
    EXPECT_GT(Differences(greenFocused, greenOn, {0, 0, 12, 13}), 0) << "focus ring";

    /* a thumb drag under way: grab the thumb and move the pointer up */
    std::vector<COLORREF> before;
    for (int y = 0; y < kSliderHeight; y++)
        before.push_back(KvTestGetClientPixel(dragged, kSliderWidth / 2 - 5, y));
    const RECT thumb = SliderThumbGeometry(frame, range, 10);
    POINT grab = {kSliderWidth / 2, (thumb.top + thumb.bottom) / 2};
    ClientToScreen(dragged, &grab);
    KvTestMouseMove(grab.x, grab.y);
    KvTestMouseDown(grab.x, grab.y);
    KvTestPump();
    KvTestMouseMove(grab.x, grab.y - 30);
    KvTestPump();
    EXPECT_EQ(GetCapture(), dragged);
    EXPECT_EQ(GetFocus(), greenFocused);
    int changed = 0;
    for (int y = 0; y < kSliderHeight; y++)
        changed += KvTestGetClientPixel(dragged, kSliderWidth / 2 - 5, y) != before[y];
    EXPECT_GT(changed, 0) << "thumb and feedback moved";

    if (const char *path = std::getenv("KV_CONTROLS_PNG")) {
        EXPECT_TRUE(KvTestSaveWindowPng(sheet_, path)) << path;
    }

    KvTestMouseUp(grab.x, grab.y - 30);
    KvTestPump();
}

} // namespace
