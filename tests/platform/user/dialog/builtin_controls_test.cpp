// The built-in STATIC and BUTTON classes: registration at first use, their
// pixels (group box frame and title, static text placement and colours),
// transparency to the mouse, and push button clicks.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

using usertest::Expected;
using usertest::kLParam;
using usertest::kWParam;
using usertest::MessageLog;

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Each edge of a group box frame is a shadow line with a white highlight line one pixel further
// right or down.
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class ControlsTest : public DialogTest {
protected:
    // A visible dialog with a blue background whose labels are red on green.
    void SetUp() override {
        DialogTest::SetUp();
        Answers().dialogBrush = CreateSolidBrush(kBlue);
        Answers().staticBrush = CreateSolidBrush(kGreen);
        Answers().staticText = kRed;
        Answers().staticBack = kGreen;
        dlg = Create(TemplateBuilder(WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, "controls"));
        ASSERT_NE(dlg, nullptr);
    }
    // The id travels as the HMENU, the control is logged as "c<id>" so expected sequences can name
    // it, and it is given the dialog's font so its text matches LineHeight.
    HWND Control(const char *cls, const char *text, DWORD style, int x, int y, int w, int h, int id) {
        HWND c = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, dlg,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        char name[16];
        std::snprintf(name, sizeof name, "c%d", id);
        MessageLog::Get().Name(c, name);
        SendMessageA(c, WM_SETFONT, static_cast<WPARAM>(SendMessageA(dlg, WM_GETFONT, 0, 0)), FALSE);
        return c;
    }
    // Selects the dialog's font into a window DC, reads its height, and restores the old object
    // before releasing the DC, so no font stays selected.
    int LineHeight() {
        TEXTMETRICA metrics{};
        HDC dc = GetDC(dlg);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0)));
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(dlg, dc);
        return metrics.tmHeight;
    }
    // Columns of `wnd`'s client area holding a pixel of `colour`.
    static std::pair<int, int> InkColumns(HWND wnd, COLORREF colour) {
        RECT rc;
        GetClientRect(wnd, &rc);
        int first = -1, last = -1;
        for (int x = 0; x < rc.right; ++x)
            for (int y = 0; y < rc.bottom; ++y)
                if (KvTestGetClientPixel(wnd, x, y) == colour) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }
    HWND dlg = nullptr;
};

TEST_F(ControlsTest, AGroupBoxDrawsItsFrameAndTitleAndLeavesItsInterior) {
    Control("Button", "Gain", BS_GROUPBOX, 10, 10, 100, 80, 1);
    KvTestPump();
    // With a 13-pixel font, for example, the frame's top line lies at y = 16.
    const int top = 10 + LineHeight() / 2;  // the frame's top line, through the title's middle
    struct Probe {
        int x, y;
        COLORREF colour;
        const char *what;
    };
    // The box covers x 10..109 and y 10..89, so the shadow lines fall on columns 10 and 108 and on
    // row 88, each with its highlight one pixel further on.
    const Probe probes[] = {
        {60, 50, kBlue, "interior"},
        {60, top + 2, kBlue, "interior just under the top"},
        {5, 5, kBlue, "outside"},
        {10, 50, kShadow, "left edge, shadow"},
        {11, 50, kWhite, "left edge, highlight"},
        {60, 88, kShadow, "bottom edge, shadow"},
        {60, 89, kWhite, "bottom edge, highlight"},
        {108, 50, kShadow, "right edge, shadow"},
        {109, 50, kWhite, "right edge, highlight"},
        {100, top, kShadow, "top edge right of the title"},
        {12, top, kShadow, "top edge left of the title"},
        {12, top + 1, kWhite, "top highlight left of the title"},
        {10, top - 2, kBlue, "above the frame line, beside the title"},
    };
    for (const Probe &p : probes)
        EXPECT_EQ(KvTestGetClientPixel(dlg, p.x, p.y), p.colour) << p.what;
    // The title covers the frame line with the label colours.
    int ink = 0, back = 0, line = 0;
    // Columns 18..39 lie under the title, so across its rows they must show red ink on green and
    // no shadow on the frame line.
    for (int x = 18; x < 40; ++x) {
        for (int y = 10; y < 10 + LineHeight(); ++y) {
            COLORREF c = KvTestGetClientPixel(dlg, x, y);
            ink += c == kRed;
            back += c == kGreen;
        }
        line += KvTestGetClientPixel(dlg, x, top) == kShadow;
    }
    EXPECT_GT(ink, 0);
    EXPECT_GT(back, 0);
    EXPECT_EQ(line, 0);
}

TEST_F(ControlsTest, StaticTextIsPlacedAsItsStyleSaysInTheParentsColours) {
    // Three 60-by-13 labels with the same text that differ only in alignment.
    HWND left = Control("Static", "Vol", SS_LEFT, 10, 10, 60, 13, 1);
    HWND centre = Control("Static", "Vol", SS_CENTER, 10, 30, 60, 13, 2);
    HWND right = Control("Static", "Vol", SS_RIGHT, 10, 50, 60, 13, 3);
    KvTestPump();
    for (HWND s : {left, centre, right}) {
        // Opposite corners are green: the whole label, not just its text, is filled with the label
        // background.
        EXPECT_EQ(KvTestGetClientPixel(s, 0, 0), kGreen);
        EXPECT_EQ(KvTestGetClientPixel(s, 59, 12), kGreen);
    }
    auto [l0, l1] = InkColumns(left, kRed);
    auto [c0, c1] = InkColumns(centre, kRed);
    auto [r0, r1] = InkColumns(right, kRed);
    ASSERT_GE(l0, 0);
    ASSERT_GE(c0, 0);
    ASSERT_GE(r0, 0);
    // Left text starts within 3 pixels of the edge and right text ends past column 56 of 0..59;
    // centred text has margins equal within 2 pixels, and all three spans have the same width
    // because the text is the same.
    EXPECT_LT(l0, 3);
    EXPECT_GT(r1, 56);
    EXPECT_NEAR(c0, 59 - c1, 2);
    EXPECT_EQ(c1 - c0, l1 - l0);
    EXPECT_EQ(r1 - r0, l1 - l0);
}

TEST_F(ControlsTest, StaticTextChangesRepaint) {
    HWND label = Control("Static", "", SS_CENTER, 10, 10, 60, 13, 1);
    KvTestPump();
    // Empty text draws no ink, so InkColumns reports -1.
    EXPECT_EQ(InkColumns(label, kRed).first, -1);
    SetWindowTextA(label, "x8");
    KvTestPump();
    EXPECT_GE(InkColumns(label, kRed).first, 0);
}

TEST_F(ControlsTest, LabelsAndGroupBoxesAreTransparentToTheMouse) {
    // All four controls sit on the same 10-by-10 square, so a hit test at (5,5) reaches each of
    // them.
    HWND label = Control("Static", "L", SS_LEFT, 0, 0, 10, 10, 1);
    HWND notify = Control("Static", "L", SS_LEFT | SS_NOTIFY, 0, 0, 10, 10, 2);
    HWND group = Control("Button", "G", BS_GROUPBOX, 0, 0, 10, 10, 3);
    HWND push = Control("Button", "P", BS_PUSHBUTTON, 0, 0, 10, 10, 4);
    POINT inside{5, 5};
    // WM_NCHITTEST takes screen coordinates, so the dialog point is converted first.
    ClientToScreen(dlg, &inside);
    const LPARAM at = MAKELPARAM(inside.x, inside.y);
    EXPECT_EQ(SendMessageA(label, WM_NCHITTEST, 0, at), HTTRANSPARENT);
    EXPECT_EQ(SendMessageA(notify, WM_NCHITTEST, 0, at), HTCLIENT);
    EXPECT_EQ(SendMessageA(group, WM_NCHITTEST, 0, at), HTTRANSPARENT);
    EXPECT_EQ(SendMessageA(push, WM_NCHITTEST, 0, at), HTCLIENT);
    // A click through the label and the group box lands on the push
    // button under them (the SS_NOTIFY label is moved away first).
    MoveWindow(notify, 50, 50, 10, 10, FALSE);
    KvTestPump();
    MessageLog::Get().Clear();
    KvTestMouseDown(inside.x, inside.y);
    KvTestMouseUp(inside.x, inside.y);
    KvTestPump();
    bool clicked = false;
    // Only a BN_CLICKED command from control 4 to the dialog counts as the click reaching the push
    // button.
    for (const usertest::Logged &m : MessageLog::Get().Entries())
        clicked |= m.window == dlg && m.message == WM_COMMAND && m.wParam == MAKEWPARAM(4, BN_CLICKED);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(SendMessageA(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessageA(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessageA(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ControlsTest, FontsAreKeptAndTextSetThroughTheDialog) {
    HWND label = Control("Static", "L", SS_LEFT, 0, 0, 10, 10, 1);
    // A made-up handle: the label only stores it and hands it back, and the FALSE argument keeps
    // it from repainting.
    auto font = reinterpret_cast<HFONT>(static_cast<uintptr_t>(0x1234));
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(SendMessageA(label, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    EXPECT_EQ(SendDlgItemMessageA(dlg, 1, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    // No control has id 99, so the message cannot be delivered and the answer is 0.
    EXPECT_EQ(SendDlgItemMessageA(dlg, 99, WM_GETFONT, 0, 0), 0);
}

TEST_F(ControlsTest, APushButtonClicksOnReleaseOverItOrOnSpace) {
    // The 75-by-23 button at (20,20) has its centre at (57,31), the point used below.
    HWND push = Control("Button", "OK", BS_PUSHBUTTON | WS_TABSTOP, 20, 20, 75, 23, IDOK);
    KvTestPump();
    POINT centre{57, 31};
    ClientToScreen(dlg, &centre);
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_CTLCOLORDLG, WM_CTLCOLORBTN, WM_SETCURSOR});
    MessageLog::Get().Clear();
    KvTestMouseDown(centre.x, centre.y);
    KvTestPump();
    // Pressed while the button is held down over it.
    EXPECT_EQ(SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    KvTestMouseUp(centre.x, centre.y);
    KvTestPump();
    KvTestMouseDown(centre.x, centre.y);
    KvTestMouseMove(centre.x + 100, centre.y);
    KvTestMouseUp(centre.x + 100, centre.y);  // released away from it: no click
    KvTestPump();
    // The earlier click left the focus on the button, so the Space key goes to it.
    EXPECT_EQ(GetFocus(), push);
    KvTestKeyDown(VK_SPACE);
    KvTestKeyUp(VK_SPACE);
    KvTestPump();
    // a click, a press dragged away, and Space: the dialog's commands
    const std::vector<Expected> expected = {
        {"dlg", WM_COMMAND, kWParam | kLParam, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(push)},
        {"dlg", WM_COMMAND, kWParam | kLParam, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(push)},
    };
    // The log is rebuilt from the dialog's WM_COMMAND messages alone, so the sequence compares
    // only commands: one for the click and one for Space, none for the press dragged away.
    std::vector<usertest::Logged> all = MessageLog::Get().Entries();
    MessageLog::Get().Clear();
    for (const usertest::Logged &m : all)
        if (m.window == dlg && m.message == WM_COMMAND) MessageLog::Get().Add(m.window, m.message, m.wParam, m.lParam);
    EXPECT_SEQUENCE(expected, "button input");
    // The pushed state clears once the button is released.
    EXPECT_EQ(SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

// Built-in classes are still registered after each reset, class names match without regard to case
// ("static" gives "Static"), and the dialog class carries DefDlgProcA and DLGWINDOWEXTRA; the last
// reset leaves a fresh window system behind.
TEST(BuiltinClasses, SurviveAResetOfTheWindowSystem) {
    KvTestResetHost(0, 0);
    WNDCLASSA wc{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "BUTTON", &wc));
    KvTestResetHost(0, 0);
    HWND top = CreateWindowExA(0, "static", "t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(top, nullptr);
    char name[16];
    GetClassNameA(top, name, sizeof name);
    EXPECT_STREQ(name, "Static");
    EXPECT_TRUE(GetClassInfoA(nullptr, WC_DIALOG, &wc));
    EXPECT_EQ(wc.lpfnWndProc, DefDlgProcA);
    EXPECT_EQ(wc.cbWndExtra, DLGWINDOWEXTRA);
    KvTestResetHost(0, 0);
}

}  // namespace
}  // namespace dialogtest
