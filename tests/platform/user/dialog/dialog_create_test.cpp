// Creating dialogs: dialog units, the messages of creation, focus, the
// template's own class, templates from resources, DefDlgProcA's results.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

using usertest::Expected;
using usertest::kLParam;
using usertest::kSent;
using usertest::kWParam;
using usertest::MessageLog;

// GetWindowRect gives screen coordinates; mapping both corners as two points puts the rectangle in
// the dialog's client coordinates.
RECT ControlRectInDialog(HWND dlg, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dlg, id), &r);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

TEST_F(DialogTest, DialogUnitsConvertAsWindowsDoes) {
    struct Case {
        int x, y, cx, cy;        // dialog units
        RECT pixels;             // in the dialog's client area
    };
    // Positions and sizes are scaled separately, x by 6/4 and y by 13/8, rounded, and the far edge
    // is position plus size: for the slider, 25*13/8 = 40.6 gives 41 and 68*13/8 = 110.5 gives
    // 111, so the bottom is 152, not the 151 that (25+68)*13/8 would give.
    static const Case kCases[] = {
        {12, 25, 8, 68, {18, 41, 30, 152}},      // a slider: 12 x 111
        {208, 68, 8, 8, {312, 111, 324, 124}},   // a check box: 12 x 13
        {204, 18, 10, 9, {306, 29, 321, 44}},    // a read-out: 15 x 15
        {216, 16, 8, 12, {324, 26, 336, 46}},    // an up/down control: 12 x 20
        {1, 1, 1, 1, {2, 2, 4, 4}},              // halves round away from zero
    };
    TemplateBuilder t(WS_POPUP, 0, 0, 235, 105, "units");
    WORD id = 1;
    for (const Case &c : kCases) t.Item(kLogControlClass, "", WS_CHILD, c.x, c.y, c.cx, c.cy, id++);
    HWND dlg = Create(t);
    ASSERT_NE(dlg, nullptr);
    RECT client;
    GetClientRect(dlg, &client);
    // 235*6/4 = 352.5 rounds to 353, and 105*13/8 = 170.6 rounds to 171.
    EXPECT_EQ(client.right, 353);
    EXPECT_EQ(client.bottom, 171);
    id = 1;
    for (const Case &c : kCases) {
        RECT r = ControlRectInDialog(dlg, id++);
        EXPECT_TRUE(EqualRect(&r, &c.pixels)) << "control " << id - 1 << ": " << r.left << "," << r.top << ","
                                              << r.right << "," << r.bottom;
    }
}

TEST_F(DialogTest, ATemplatesMenuIsLoadedAndTheClientAreaKeepsItsSize) {
    // One item, "&Lock" with command 150, the last of the menu.
    const WORD menu[] = {0, 0, 0x0080, 150, '&', 'L', 'o', 'c', 'k', 0};
    ASSERT_TRUE(KvRegisterResource(nullptr, RT_MENU, "DE16VUdaMenu", menu, sizeof menu));
    // With a caption and a menu, the client area still takes the template's size; the menu and
    // caption enlarge the window instead.
    TemplateBuilder t(WS_POPUP | WS_CAPTION, 0, 0, 235, 105, "menu");
    t.Menu("DE16VUdaMenu");
    HWND dlg = Create(t);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(GetMenu(dlg), nullptr);
    // A state of 0 means that the command exists as a plain item, enabled and unchecked.
    EXPECT_EQ(GetMenuState(GetMenu(dlg), 150, MF_BYCOMMAND), 0u);
    RECT client;
    GetClientRect(dlg, &client);
    EXPECT_EQ(client.right, 353);
    EXPECT_EQ(client.bottom, 171);
}

TEST_F(DialogTest, MapDialogRectConvertsEachEdge) {
    HWND dlg = Create(TemplateBuilder(WS_POPUP, 0, 0, 10, 10, "map"));
    // A control at x = 1, width 1 is 2 pixels wide; the edges 1 and 2 are 1
    // pixel apart.
    RECT r{1, 1, 2, 2};
    ASSERT_TRUE(MapDialogRect(dlg, &r));
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.bottom, 3);
    // -1*6/4 = -1.5 rounds away from zero to -2; the far edges give the same 353 by 171 as the
    // dialog's client area.
    RECT negative{-1, -1, 235, 105};
    ASSERT_TRUE(MapDialogRect(dlg, &negative));
    EXPECT_EQ(negative.left, -2);
    EXPECT_EQ(negative.top, -2);
    EXPECT_EQ(negative.right, 353);
    EXPECT_EQ(negative.bottom, 171);
    // A null dialog fails, and the base units of 6 by 13 are the ones behind every conversion
    // above.
    EXPECT_FALSE(MapDialogRect(nullptr, &r));
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
}

TEST_F(DialogTest, CreationSendsTheFontThenInitDialogAndFocusesTheFirstTabStop) {
    TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, "create");
    t.Item(kLogControlClass, "label", WS_CHILD | WS_VISIBLE, 1, 1, 10, 8, 10);
    t.Item(kLogControlClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 1, 10, 10, 8, 11);
    // Creation noise is ignored so that only font, initialisation, activation and focus messages
    // remain in the sequence.
    MessageLog::Get().Ignore({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                              WM_WINDOWPOSCHANGED, WM_PAINT, WM_ERASEBKGND, WM_NCACTIVATE, WM_ACTIVATEAPP,
                              WM_GETDLGCODE, WM_CTLCOLORDLG, WM_SETCURSOR});
    HWND dlg = Create(t);
    ASSERT_NE(dlg, nullptr);
    HWND first = GetDlgItem(dlg, 11);
    ASSERT_FALSE(MessageLog::Get().Entries().empty());
    // The font is not known in advance, so it is read from the first logged message and required
    // in every later WM_SETFONT.
    const WPARAM font = MessageLog::Get().Entries()[0].wParam;
    EXPECT_NE(font, 0u);
    // a visible dialog created from a template with DS_SETFONT: one font
    // for the dialog and each control
    const std::vector<Expected> expected = {
        {"dlg", WM_SETFONT, kSent | kWParam, font, 0},
        {"c10", WM_SETFONT, kSent | kWParam, font, 0},
        {"c11", WM_SETFONT, kSent | kWParam, font, 0},
        {"dlg", WM_INITDIALOG, kSent | kWParam, reinterpret_cast<WPARAM>(first), 0},
        {"dlg", WM_ACTIVATE, kSent | kWParam, WA_ACTIVE, 0},
        {"c11", WM_SETFOCUS, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(expected, "dialog creation");
    EXPECT_EQ(SendMessageA(dlg, WM_GETFONT, 0, 0), static_cast<LRESULT>(font));
    TEXTMETRICA metrics{};
    HDC dc = GetDC(dlg);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(font));
    ASSERT_TRUE(GetTextMetricsA(dc, &metrics));
    SelectObject(dc, old);
    ReleaseDC(dlg, dc);
    EXPECT_GE(metrics.tmHeight, 10);  // the 8-point face, at 96 pixels an inch
    EXPECT_LE(metrics.tmHeight, 16);
    EXPECT_EQ(GetFocus(), first);
    EXPECT_EQ(GetActiveWindow(), dlg);
    // DWLP_DLGPROC holds the procedure that Create passed in.
    EXPECT_EQ(GetWindowLongPtrA(dlg, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(LoggingDlgProc));
    char name[16];
    GetClassNameA(dlg, name, sizeof name);
    // Without a class in the template, the dialog gets the system dialog class "#32770".
    EXPECT_STREQ(name, "#32770");
}

TEST_F(DialogTest, InitDialogReturningFalseLeavesTheFocusAlone) {
    Answers().initDialog = FALSE;
    TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, "no focus", nullptr, nullptr);
    t.Item(kLogControlClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 1, 10, 10, 8, 11);
    MessageLog::Get().Ignore({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                              WM_WINDOWPOSCHANGED, WM_PAINT, WM_ERASEBKGND, WM_NCACTIVATE, WM_ACTIVATEAPP,
                              WM_GETDLGCODE, WM_CTLCOLORDLG, WM_SETCURSOR, WM_ACTIVATE});
    HWND dlg = Create(t);
    ASSERT_NE(dlg, nullptr);
    // without DS_SETFONT no WM_SETFONT is sent
    static const std::vector<Expected> expected = {
        {"dlg", WM_INITDIALOG, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(expected, "creation, WM_INITDIALOG answering FALSE");
    // With WM_INITDIALOG answering FALSE, the dialog does not move the focus to its tab stop.
    EXPECT_NE(GetFocus(), GetDlgItem(dlg, 11));
}

TEST_F(DialogTest, FocusComesBackToTheSavedControlOnReactivation) {
    TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, "refocus");
    // Controls 1..3 are stacked 10 dialog units apart, each a tab stop.
    for (WORD id = 1; id <= 3; ++id) t.Item(kLogControlClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 1, id * 10, 10, 8, id);
    HWND dlg = Create(t);
    SetFocus(GetDlgItem(dlg, 3));
    HWND other = MakeTop("other", 300, 300, 50, 50);
    SetActiveWindow(other);
    EXPECT_EQ(GetActiveWindow(), other);
    SetActiveWindow(dlg);
    // Reactivation restores the control that had the focus, not the first tab stop.
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 3));
    // The focus given to the dialog itself passes on to that control.
    SetFocus(dlg);
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 3));
}

TEST_F(DialogTest, ATemplateNamesItsOwnClassWhoseProcedureIsDefDlgProc) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefDlgProcA;
    // DLGWINDOWEXTRA gives the program's class the window bytes where a dialog keeps its procedure
    // and message result.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DE16VUDA";
    ASSERT_NE(RegisterClassA(&wc), 0);
    TemplateBuilder t(WS_POPUP, 0, 0, 100, 50, " ", "DE16VUDA");
    // The label uses id 0xFFFF, which GetDlgCtrlID returns unchanged.
    t.Item("Static", "Voc", SS_CENTER | WS_GROUP | WS_VISIBLE, 13, 15, 15, 8, 0xFFFF);
    HWND dlg = Create(t);
    ASSERT_NE(dlg, nullptr);
    char name[16];
    GetClassNameA(dlg, name, sizeof name);
    EXPECT_STREQ(name, "DE16VUDA");
    // The dialog procedure is called through the class's DefDlgProcA.
    MessageLog::Get().Clear();
    SendMessageA(dlg, WM_USER + 7, 1, 2);
    static const std::vector<Expected> expected = {
        {"dlg", WM_USER + 7, kSent | kWParam | kLParam, 1, 2},
    };
    EXPECT_SEQUENCE(expected, "a message to a dialog of the program's own class");
    HWND label = GetWindow(dlg, GW_CHILD);
    ASSERT_NE(label, nullptr);
    char text[8];
    GetWindowTextA(label, text, sizeof text);
    EXPECT_STREQ(text, "Voc");
    EXPECT_EQ(GetDlgCtrlID(label), 0xFFFF);
}

TEST_F(DialogTest, CreateDialogParamFindsTheTemplateAmongTheResources) {
    TemplateBuilder t(WS_POPUP, 0, 0, 100, 50, "KV16: Recording Control");
    t.Item("Button", "Left In", BS_GROUPBOX | WS_VISIBLE, 8, 4, 38, 57, 214);
    HINSTANCE module = GetModuleHandleA(nullptr);
    // The template's bytes are registered under a name in the program's own module, where
    // CreateDialogParamA looks them up.
    ASSERT_TRUE(KvRegisterResource(module, RT_DIALOG, "DlgRecordCtrl", t.Get(), static_cast<DWORD>(t.Bytes())));
    HWND dlg = CreateDialogParamA(module, "DlgRecordCtrl", nullptr, LoggingDlgProc, 0);
    ASSERT_NE(dlg, nullptr);
    char title[64];
    GetWindowTextA(dlg, title, sizeof title);
    EXPECT_STREQ(title, "KV16: Recording Control");
    EXPECT_NE(GetDlgItem(dlg, 214), nullptr);
    EXPECT_EQ(CreateDialogParamA(module, "NoSuchDialog", nullptr, LoggingDlgProc, 0), nullptr);
}

TEST_F(DialogTest, AControlThatCannotBeCreatedFailsTheDialog) {
    TemplateBuilder t(WS_POPUP, 0, 0, 100, 50, "broken");
    t.Item("NoSuchClass", "", WS_VISIBLE, 1, 1, 5, 5, 1);
    EXPECT_EQ(CreateDialogIndirectParamA(nullptr, t.Get(), nullptr, LoggingDlgProc, 0), nullptr);
    // A failed dialog leaves no window behind: the desktop has no child.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
}

// The dialog's own value for colour messages and WM_INITDIALOG, its
// DWL_MSGRESULT for anything else it handled.
INT_PTR CALLBACK ResultDlgProc(HWND dlg, UINT msg, WPARAM, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: return 5;
    case WM_CTLCOLORBTN: return 0x1234;
    case WM_USER + 1:
        SetWindowLongA(dlg, DWL_MSGRESULT, 77);
        return TRUE;
    case WM_USER + 2:
        SetWindowLongA(dlg, DWL_MSGRESULT, 77);
        return FALSE;  // not handled: the default answer, 0
    default: return FALSE;
    }
}

TEST_F(DialogTest, DefDlgProcAnswersWithTheProceduresValueOrItsMessageResult) {
    HWND dlg = CreateDialogIndirectParamA(nullptr, TemplateBuilder(WS_POPUP, 0, 0, 10, 10, "r").Get(), nullptr,
                                          ResultDlgProc, 0);
    ASSERT_NE(dlg, nullptr);
    // WM_INITDIALOG and the colour message return the procedure's own value; other handled
    // messages return DWL_MSGRESULT.
    EXPECT_EQ(SendMessageA(dlg, WM_INITDIALOG, 0, 0), 5);
    EXPECT_EQ(SendMessageA(dlg, WM_CTLCOLORBTN, 0, 0), 0x1234);
    EXPECT_EQ(SendMessageA(dlg, WM_USER + 1, 0, 0), 77);
    EXPECT_EQ(SendMessageA(dlg, WM_USER + 2, 0, 0), 0);
    // Colour messages the procedure leaves get the default brush.
    EXPECT_EQ(SendMessageA(dlg, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(GetDC(dlg)), 0),
              reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
}

TEST_F(DialogTest, CloseBecomesCancel) {
    HWND dlg = Create(TemplateBuilder(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, "close"));
    MessageLog::Get().Clear();
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_CTLCOLORDLG, WM_SETCURSOR});
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    // The cancel command is posted rather than sent, so the dialog's queue must be pumped before
    // it shows up.
    PumpDialog(dlg);
    // WM_CLOSE to a dialog
    static const std::vector<Expected> expected = {
        {"dlg", WM_CLOSE, kSent, 0, 0},
        {"dlg", WM_COMMAND, kWParam | kLParam, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0},
    };
    EXPECT_SEQUENCE(expected, "WM_CLOSE");
    // The default cancel handling does not destroy the dialog.
    EXPECT_TRUE(IsWindow(dlg));
}

TEST_F(DialogTest, TheBackgroundIsErasedWithTheBrushOfCtlColorDlg) {
    Answers().dialogBrush = CreateSolidBrush(RGB(255, 0, 0));
    HWND dlg = Create(TemplateBuilder(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, "erase"));
    KvTestPump();
    EXPECT_EQ(KvTestGetClientPixel(dlg, 5, 5), RGB(255, 0, 0));
    // (70,70) lies near the far corner of the 75-by-81-pixel client area, so the brush fills all
    // of it.
    EXPECT_EQ(KvTestGetClientPixel(dlg, 70, 70), RGB(255, 0, 0));
}

TEST_F(DialogTest, ThousandDialogOpeningsLeakNoDrawingObject) {
    TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, "leak");
    t.Item("Button", "Group", BS_GROUPBOX | WS_VISIBLE, 2, 2, 100, 60, 1);
    t.Item("Static", "&Label", SS_CENTER | WS_VISIBLE, 6, 12, 30, 8, 2);
    t.Item("Button", "OK", BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 6, 40, 40, 14, IDOK);
    KVTEST_GDI_COUNTS before{}, after{};
    // A first dialog is built, painted and destroyed before counting, so objects made once on
    // first use are already in the before counts.
    HWND first = Create(t);
    KvTestPump();
    DestroyWindow(first);
    KvTestGetGdiCounts(&before);
    for (int i = 0; i < 1000; ++i) {
        HWND dlg = CreateDialogIndirectParamA(nullptr, t.Get(), nullptr, LoggingDlgProc, 0);
        ASSERT_NE(dlg, nullptr);
        UpdateWindow(dlg);
        // Painting each child forces the painting paths of the group box, label and button to run
        // on every pass.
        for (HWND c = GetWindow(dlg, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) UpdateWindow(c);
        DestroyWindow(dlg);
        // Clearing the log on each pass keeps it from growing across a thousand dialogs.
        MessageLog::Get().Clear();
    }
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.fonts, before.fonts);
}

}  // namespace
}  // namespace dialogtest
