// Modal menu tracking: the messages the frame hears, keyboard navigation,
// the mouse, and keys kept from the program's accelerator table while a
// menu is open.  All input is queued before tracking starts: the nested
// loop takes it in order.
#include <gtest/gtest.h>

#include <functional>

#include "menu_fixture.h"
#include "msg_log.h"

namespace {

using namespace menutest;
using usertest::Expected;
using usertest::kLParam;
using usertest::kPosted;
using usertest::kSent;
using usertest::kWParam;
using usertest::MessageLog;
using usertest::UserTest;

// Called when the frame hears WM_INITMENUPOPUP, after it is logged.
std::function<void(HMENU popup)> onInitMenuPopup;

// Every message is logged through LoggingProc before the hook runs, so a hook that probes pixels
// or destroys the frame acts after the WM_INITMENUPOPUP entry is already in the log; the logged
// result is returned unchanged.
LRESULT CALLBACK FrameProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT r = usertest::LoggingProc(wnd, msg, wParam, lParam);
    // WM_INITMENUPOPUP carries the pop-up's handle in wParam, which is what the hooks compare
    // against menus such as "&More".
    if (msg == WM_INITMENUPOPUP && onInitMenuPopup) onInitMenuPopup(reinterpret_cast<HMENU>(wParam));
    return r;
}

// The program's own keys, handed to RunProgramLoop: tests check that T and R are kept from this
// table while a menu is open and reach it again once the menu has closed. FNOINVERT stops an
// accelerator from highlighting a top-level menu item.
const ACCEL kProgramKeys[] = {
    {FVIRTKEY | FNOINVERT, 'T', 310},
    {FVIRTKEY | FNOINVERT, 'R', 446},
    {FVIRTKEY | FNOINVERT | FCONTROL, 'O', 442},
};

// Each test starts with a visible frame carrying the mixer menu bar, a focused child that receives
// the keys first, and the accelerator table; client holds the frame's client origin in screen
// coordinates, from which clicks are aimed.
class MenuTrackingTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "MenuFrame";
        // ASSERT_NE returns from SetUp on failure, so no frame or menu is built for that test.
        ASSERT_NE(RegisterClassA(&wc), 0);
        frame = CreateWindowExA(0, "MenuFrame", "frame", WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr, nullptr,
                                nullptr);
        MessageLog::Get().Name(frame, "frame");
        // Because the child holds the focus, key messages are logged under "child", as the
        // Expected lists require.
        child = MakeChild("child", frame, 100, 10, 10, 20, 80);
        bar = BuildMixerMenu();
        // Positions 0 and 1 of the bar, which the tests call "&Settings" and "&Options"; position
        // 2 is fetched where it is needed.
        settings = GetSubMenu(bar, 0);
        options = GetSubMenu(bar, 1);
        SetMenu(frame, bar);
        SetFocus(child);
        // CreateAcceleratorTableA takes a non-const pointer, hence the const_cast; the count comes
        // from the array, so adding a key needs no other change.
        table = CreateAcceleratorTableA(const_cast<ACCEL *>(kProgramKeys), static_cast<int>(std::size(kProgramKeys)));
        POINT o{0, 0};
        // The frame has no caption, so its client area starts directly under the bar; SettingsItem
        // and the bar clicks are offsets from this point.
        ClientToScreen(frame, &o);
        client = o;
        // Messages left over from creation are drained here, before the log is cleared, so they
        // never reach an expected sequence.
        KvTestPump();
        // Painting, hit tests, mouse and button messages, WM_CHAR and WM_MENUSELECT are left out
        // so the sequences list only the menu protocol; a test may pass a shorter list to see
        // more.
        MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_MOUSEMOVE,
                                  WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CAPTURECHANGED, WM_CHAR, WM_MENUSELECT,
                                  WM_NCPAINT, WM_NCHITTEST, WM_NCMOUSEMOVE});
        MessageLog::Get().Clear();
    }
    void TearDown() override {
        // The hook is reset so that a lambda capturing a finished test's locals is never called by
        // a later test.
        onInitMenuPopup = nullptr;
        DestroyAcceleratorTable(table);
        UserTest::TearDown();
    }
    void Tap(UINT vk) {
        KvTestKeyDown(vk);
        KvTestKeyUp(vk);
    }
    // The modifier stays down across the tap, so Alt+O yields WM_SYSKEYDOWN for both Alt and O.
    void Chord(UINT modifier, UINT vk) {
        KvTestKeyDown(modifier);
        Tap(vk);
        KvTestKeyUp(modifier);
    }
    void Click(POINT p) {
        KvTestMouseMove(p.x, p.y);
        KvTestMouseDown(p.x, p.y);
        KvTestMouseUp(p.x, p.y);
    }
    // Runs the queued input through the program loop with the table; menu tracking runs nested
    // inside it and takes the queued keys and clicks in order.
    void Run() { RunProgramLoop(frame, table); }
    // Points of the open Settings pop-up, below the first bar item: its
    // items are 18 pixels high inside a 3-pixel edge, a separator 8.
    POINT SettingsItem(int index) const {
        // The kTop offsets are item 0, the separator and item 2; the +5 lands inside the row. For
        // example, index 2 gives client.y + 29 + 5 = client.y + 34. Only indices 0 to 2 are valid.
        static const int kTop[] = {3, 21, 29};
        return POINT{client.x + 20, client.y + kTop[index] + 5};
    }

    HWND frame = nullptr, child = nullptr;
    HMENU bar = nullptr, settings = nullptr, options = nullptr;
    HACCEL table = nullptr;
    POINT client{0, 0};
};

// Turns a menu handle into the WPARAM form that the Expected entries are compared with.
WPARAM W(HMENU m) { return reinterpret_cast<WPARAM>(m); }

// What Alt or F10 pressed and released alone brings before the menu opens.
std::vector<Expected> KeyAloneOpens(UINT vk, std::vector<Expected> then) {
    // The key's down and up reach the child as system keys, the frame then gets SC_KEYMENU with
    // lParam 0 and enters menu mode with wParam FALSE, meaning it was not entered through
    // TrackPopupMenu; the caller's entries follow.
    std::vector<Expected> all = {
        {"child", WM_SYSKEYDOWN, kPosted | kWParam, vk, 0},
        {"child", WM_SYSKEYUP, kPosted | kWParam, vk, 0},
        {"frame", WM_SYSCOMMAND, kSent | kWParam | kLParam, SC_KEYMENU, 0},
        {"frame", WM_ENTERMENULOOP, kSent | kWParam, FALSE, 0},
    };
    all.insert(all.end(), then.begin(), then.end());
    return all;
}

// What Alt+letter brings before the pop-up opens: the keys reach the focus
// window, its WM_SYSCHAR becomes SC_KEYMENU, and menu mode begins.
std::vector<Expected> AltLetterOpens(char upper, std::vector<Expected> then) {
    // upper - 'A' + 'a' lowers the letter, so 'O' gives 'o'; this holds only for 'A' to 'Z'. The
    // lowered letter is also SC_KEYMENU's lParam. WM_INITMENU here gives no wParam, so the bar
    // handle is not checked.
    std::vector<Expected> all = {
        {"child", WM_SYSKEYDOWN, kPosted | kWParam, VK_MENU, 0},
        {"child", WM_SYSKEYDOWN, kPosted | kWParam, static_cast<WPARAM>(upper), 0},
        {"child", WM_SYSCHAR, kPosted | kWParam, static_cast<WPARAM>(upper - 'A' + 'a'), 0},
        {"child", WM_SYSCOMMAND, kSent | kWParam | kLParam, SC_KEYMENU, upper - 'A' + 'a'},
        {"frame", WM_ENTERMENULOOP, kSent | kWParam, FALSE, 0},
        {"frame", WM_INITMENU, kSent, 0, 0},
    };
    all.insert(all.end(), then.begin(), then.end());
    return all;
}

// "&File": "&Checked" (checked), "&Greyed" (greyed), a separator,
// "&Normal", and "&More", which cascades to "&Inner" (command 4).
void UseFileMenu(HWND frame, HMENU *file, HMENU *more) {
    *file = CreatePopupMenu();
    // Positions are 0 "&Checked", 1 "&Greyed", 2 the separator, 3 "&Normal" and 4 "&More"; the
    // cascade test expects "&More" at position 4 in WM_INITMENUPOPUP's lParam.
    AppendMenuA(*file, MF_STRING | MF_CHECKED, 1, "&Checked");
    AppendMenuA(*file, MF_STRING | MF_GRAYED, 2, "&Greyed");
    AppendMenuA(*file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(*file, MF_STRING, 3, "&Normal");
    *more = CreatePopupMenu();
    AppendMenuA(*more, MF_STRING, 4, "&Inner");
    AppendMenuA(*file, MF_POPUP, reinterpret_cast<UINT_PTR>(*more), "&More");
    // A bar with only "&File", so Alt+F opens it and no other bar item is reachable by arrows.
    HMENU own = CreateMenu();
    AppendMenuA(own, MF_POPUP, reinterpret_cast<UINT_PTR>(*file), "&File");
    HMENU old = GetMenu(frame);
    SetMenu(frame, own);
    // The replaced menu is destroyed, so after this call the fixture's bar, settings and options
    // handles no longer name live menus.
    DestroyMenu(old);
}

TEST_F(MenuTrackingTest, AltAloneThenArrowsAndEnter) {
    Tap(VK_MENU);
    // Down on a selected, closed bar item opens its pop-up.
    Tap(VK_DOWN);    // opens "&Settings" on its first item
    Tap(VK_DOWN);    // over the separator to "E&xit"
    Tap(VK_DOWN);    // wraps to "&Recording..."
    Tap(VK_RETURN);
    Run();
    // MAKELPARAM(0, 0) means bar position 0 and not the window menu. The command is posted, and
    // the Enter release reaches the child only after tracking has ended.
    const std::vector<Expected> expected = KeyAloneOpens(VK_MENU, {
        // Alt pressed and released alone, Down, Down, Down, Enter
        {"frame", WM_INITMENU, kSent | kWParam, W(bar), 0},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(settings), MAKELPARAM(0, 0)},
        {"frame", WM_EXITMENULOOP, kSent | kWParam, FALSE, 0},
        {"frame", WM_COMMAND, kPosted | kWParam | kLParam, MAKEWPARAM(kRecording, 0), 0},
        {"child", WM_KEYUP, kPosted | kWParam, VK_RETURN, 0},  // the menu is gone by then
    });
    EXPECT_SEQUENCE(expected, "Alt, Down, Down, Down, Enter");
    // Tracking must let go of the mouse capture and remove the pop-up window, class "#32768", when
    // it ends.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr) << "no pop-up window is left";
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, 0u) << "the bar item is no longer highlighted";
}

TEST_F(MenuTrackingTest, EachSelectionIsAnnouncedWithMenuSelect) {
    // A shorter ignore list than SetUp's, which lets WM_MENUSELECT into the log; only keys are
    // queued, so the mouse messages it also lets in never occur.
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_CAPTURECHANGED});
    Tap(VK_MENU);
    Tap(VK_DOWN);
    Tap(VK_RETURN);
    Run();
    // Selecting the bar item reports MF_POPUP with the bar as lParam; the Down highlights
    // "&Recording..." in Settings; the flags 0xFFFF with a null menu tell the frame the menu has
    // closed, before WM_EXITMENULOOP.
    const std::vector<Expected> expected = KeyAloneOpens(VK_MENU, {
        // Alt, Down, Enter
        {"frame", WM_INITMENU, kSent, 0, 0},
        {"frame", WM_MENUSELECT, kSent | kWParam | kLParam, MAKEWPARAM(0, MF_HILITE | MF_POPUP),
         static_cast<LPARAM>(W(bar))},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam, W(settings), 0},
        {"frame", WM_MENUSELECT, kSent | kWParam | kLParam, MAKEWPARAM(kRecording, MF_HILITE),
         static_cast<LPARAM>(W(settings))},
        {"frame", WM_MENUSELECT, kSent | kWParam | kLParam, MAKEWPARAM(0, 0xFFFF), 0},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kPosted | kWParam, MAKEWPARAM(kRecording, 0), 0},
        {"child", WM_KEYUP, kPosted | kWParam, VK_RETURN, 0},
    });
    EXPECT_SEQUENCE(expected, "Alt, Down, Enter");
}

TEST_F(MenuTrackingTest, F10ThenRightMovesAlongTheBarWithoutOpening) {
    Tap(VK_F10);
    Tap(VK_RIGHT);   // to "&Options", still closed
    Tap(VK_RETURN);  // opens it on "&Lock L/R Vol"
    Tap(VK_RETURN);
    Run();
    // Only "&Options" gets WM_INITMENUPOPUP, at position 1, so Right moved along the bar without
    // opening "&Settings".
    const std::vector<Expected> expected = KeyAloneOpens(VK_F10, {
        // F10, Right, Enter, Enter
        {"frame", WM_INITMENU, kSent | kWParam, W(bar), 0},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(options), MAKELPARAM(1, 0)},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kPosted | kWParam, MAKEWPARAM(kLock, 0), 0},
        {"child", WM_KEYUP, kPosted | kWParam, VK_RETURN, 0},
    });
    EXPECT_SEQUENCE(expected, "F10, Right, Enter, Enter");
}

TEST_F(MenuTrackingTest, AltOThenTChoosesTheMenuItemNotTheAccelerator) {
    Chord(VK_MENU, 'O');
    Tap('T');
    Run();
    // With "&Options" open, T is its mnemonic: a posted WM_COMMAND for kOnTop with high word 0,
    // and not the accelerator's 310, which would be sent with high word 1 as in
    // AltPressedAgainClosesTheMenu.
    const std::vector<Expected> expected = AltLetterOpens('O', {
        // Alt+O, then T
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(options), MAKELPARAM(1, 0)},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kPosted | kWParam | kLParam, MAKEWPARAM(kOnTop, 0), 0},
        {"child", WM_KEYUP, kPosted | kWParam, 'T', 0},
    });
    EXPECT_SEQUENCE(expected, "Alt+O, T");
}

TEST_F(MenuTrackingTest, NeighboursOpenInTurnAndEscapeClosesOneLevelAtATime) {
    Chord(VK_MENU, 'S');
    Tap(VK_RIGHT);   // "&Options" opens in place of "&Settings"
    Tap(VK_LEFT);    // and back
    Tap(VK_LEFT);    // wraps to "&Help"
    Tap(VK_ESCAPE);  // closes the pop-up, the bar stays selected
    Tap('R');        // no mnemonic on the bar: a beep, and the program's R is not run
    Tap(VK_ESCAPE);  // leaves the bar
    Run();
    // The four pop-ups open in turn: Settings, Options, Settings again, then position 2 once Left
    // wraps from position 0. The first Escape brings no WM_EXITMENULOOP, and the absence of any
    // WM_COMMAND shows that R reached neither a menu item nor the accelerator.
    const std::vector<Expected> expected = AltLetterOpens('S', {
        // Alt+S, Right, Left, Left, Escape, R, Escape
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(settings), MAKELPARAM(0, 0)},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(options), MAKELPARAM(1, 0)},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(settings), MAKELPARAM(0, 0)},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(GetSubMenu(bar, 2)), MAKELPARAM(2, 0)},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"child", WM_KEYUP, kPosted | kWParam, VK_ESCAPE, 0},
    });
    EXPECT_SEQUENCE(expected, "Alt+S, Right, Left, Left, Escape, R, Escape");
    // The only beep comes from R on the bar; a Left that wraps does not beep.
    EXPECT_EQ(KvTestBeepCount(), 1);
}

TEST_F(MenuTrackingTest, GreyedItemsCannotBeChosen) {
    // MF_BYCOMMAND on the bar finds kRecording inside the Settings pop-up.
    EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_GRAYED);
    Chord(VK_MENU, 'S');  // opens on the greyed "&Recording..."
    Tap(VK_RETURN);       // nothing
    Tap('R');             // its mnemonic: nothing either
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Run();
    bool ended = false;
    // No WM_COMMAND may appear at all, from the item or from the accelerator R. Checking for
    // WM_EXITMENULOOP shows that tracking actually ran and ended on the two Escapes.
    for (const auto &e : MessageLog::Get().Entries()) {
        EXPECT_NE(e.message, static_cast<UINT>(WM_COMMAND)) << "no command from a greyed item";
        ended = ended || e.message == WM_EXITMENULOOP;
    }
    EXPECT_TRUE(ended);
    // Afterwards the item is exactly greyed: no check or highlight state is left on it.
    EXPECT_EQ(GetMenuState(bar, kRecording, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
}

TEST_F(MenuTrackingTest, AMnemonicInsideAPopupChoosesItsItem) {
    Chord(VK_MENU, 'S');
    // The mnemonic chooses at once, with no Enter needed.
    Tap('X');  // "E&xit"
    Run();
    const auto &entries = MessageLog::Get().Entries();
    ASSERT_GE(entries.size(), 2u);
    // The last entry is the child's WM_KEYUP for X, which arrives after tracking, so the command
    // is the one before it; ASSERT_GE keeps the index in range.
    const auto &last = entries[entries.size() - 2];  // before X's release
    EXPECT_EQ(last.message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(last.wParam, MAKEWPARAM(kExit, 0));
}

TEST_F(MenuTrackingTest, AnAltLetterThatIsNoMnemonicBeepsAndOpensNothing) {
    Chord(VK_MENU, 'Q');
    Run();
    // Unlike Escape on the bar, an unknown letter never enters menu mode, so WM_ENTERMENULOOP must
    // be absent from the whole log.
    for (const auto &e : MessageLog::Get().Entries()) EXPECT_NE(e.message, static_cast<UINT>(WM_ENTERMENULOOP));
    EXPECT_EQ(KvTestBeepCount(), 1);
}

TEST_F(MenuTrackingTest, AltPressedAgainClosesTheMenu) {
    Tap(VK_MENU);
    Tap(VK_MENU);
    Tap('T');  // the menu is closed: T is the program's accelerator again
    Run();
    // The second Alt ends menu mode with no pop-up opened. T then goes through the accelerator
    // table: WM_COMMAND is sent, with high word 1 and command 310 from kProgramKeys.
    const std::vector<Expected> expected = KeyAloneOpens(VK_MENU, {
        // Alt, Alt, T
        {"frame", WM_INITMENU, kSent, 0, 0},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kSent | kWParam, MAKEWPARAM(310, 1), 0},
        {"child", WM_KEYUP, kPosted | kWParam, 'T', 0},
    });
    EXPECT_SEQUENCE(expected, "Alt, Alt, T");
}

TEST_F(MenuTrackingTest, AClickOnAnItemChoosesIt) {
    Chord(VK_MENU, 'S');
    Click(SettingsItem(2));  // "E&xit"
    Run();
    const auto &entries = MessageLog::Get().Entries();
    ASSERT_FALSE(entries.empty());
    // Button messages are ignored, so the command from the release over "E&xit" is the last entry
    // logged.
    EXPECT_EQ(entries.back().message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(entries.back().wParam, MAKEWPARAM(kExit, 0));
    // The capture taken for tracking is released after a mouse choice too.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuTrackingTest, ClicksOnTheSeparatorOrAGreyedItemKeepTheMenuOpenAndOutsideCloseIt) {
    EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_GRAYED);
    Chord(VK_MENU, 'S');
    Click(SettingsItem(1));  // the separator
    Click(SettingsItem(0));  // greyed
    Click(POINT{client.x + 250, client.y + 150});  // outside the menu, over the frame
    Tap('T');                                      // the program's key again
    Run();
    // Only one WM_INITMENUPOPUP is expected, so the two inner clicks neither chose an item nor
    // reopened the pop-up; the outside click ends tracking, and T is then an accelerator again
    // (sent, high word 1).
    const std::vector<Expected> expected = AltLetterOpens('S', {
        // Alt+S, clicks on the separator, a greyed item, then outside; T
        {"frame", WM_INITMENUPOPUP, kSent | kWParam, W(settings), 0},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kSent | kWParam, MAKEWPARAM(310, 1), 0},
        {"child", WM_KEYUP, kPosted | kWParam, 'T', 0},
    });
    EXPECT_SEQUENCE(expected, "Alt+S, clicks, T");
}

TEST_F(MenuTrackingTest, TheMouseOverTheBarSwitchesPopupsAndAPressOnTheOpenItemCloses) {
    // Two pixels into the first bar item, half a bar height above the client top, where the bar
    // lies in a frame without a caption.
    POINT firstBarItem{client.x + 2, client.y - GetSystemMetrics(SM_CYMENU) / 2};
    Chord(VK_MENU, 'O');
    KvTestMouseMove(firstBarItem.x, firstBarItem.y);  // "&Settings" opens in place of "&Options"
    Click(firstBarItem);                              // a press on the open item closes the menu
    Run();
    // Hovering switches pop-ups without a press. The press on the open item ends tracking, and its
    // release is posted to the frame as WM_NCLBUTTONUP over HTMENU only after WM_EXITMENULOOP.
    const std::vector<Expected> expected = AltLetterOpens('O', {
        // Alt+O, the mouse onto "&Settings", a click on it
        {"frame", WM_INITMENUPOPUP, kSent | kWParam, W(options), 0},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam, W(settings), 0},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_NCLBUTTONUP, kPosted | kWParam, HTMENU, 0},  // the release comes after the menu
    });
    EXPECT_SEQUENCE(expected, "Alt+O, mouse onto Settings, click");
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

TEST_F(MenuTrackingTest, APressOnTheBarOpensItsPopupAndAClickChoosesAnItem) {
    Click(POINT{client.x + 2, client.y - GetSystemMetrics(SM_CYMENU) / 2});  // "&Settings"
    Click(SettingsItem(2));                                                  // "E&xit"
    Run();
    // Here the press reaches the frame first as a posted WM_NCLBUTTONDOWN over the bar, and menu
    // mode starts from it; no keys are involved, so nothing is logged for the child.
    const std::vector<Expected> expected = {
        // a click on "&Settings" in the bar, then on "E&xit"
        {"frame", WM_NCLBUTTONDOWN, kPosted | kWParam, HTMENU, 0},
        {"frame", WM_ENTERMENULOOP, kSent | kWParam, FALSE, 0},
        {"frame", WM_INITMENU, kSent | kWParam, W(bar), 0},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(settings), MAKELPARAM(0, 0)},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kPosted | kWParam | kLParam, MAKEWPARAM(kExit, 0), 0},
    };
    EXPECT_SEQUENCE(expected, "click Settings, click Exit");
}

TEST_F(MenuTrackingTest, InsideAHostFrameThePopupLiesUnderTheBarAndTheMouseFindsItsItems) {
    // The fixture frame and its child go away; the new frame gets the focus itself so that the
    // keys reach it.
    DestroyWindow(frame);
    KvTestSetFrameInsets(4, 22, 4, 4);
    frame = CreateWindowExA(0, "MenuFrame", "framed", WS_VISIBLE | WS_CAPTION, 100, 100, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    MessageLog::Get().Name(frame, "frame");
    SetFocus(frame);
    HMENU file = nullptr, more = nullptr;
    UseFileMenu(frame, &file, &more);
    POINT o{0, 0};
    ClientToScreen(frame, &o);
    client = o;
    // Pins the second inset as the top one: client top = window top 100 + 22 + the bar's height.
    ASSERT_EQ(client.y, 100 + 22 + GetSystemMetrics(SM_CYMENU));
    KvTestPump();

    bool probed = false;
    // When "&More" is about to open, the "#32768" window found is checked to lie at the frame's
    // client origin, directly under "&File", with the "&More" row at y 70 painted in the highlight
    // colour.
    onInitMenuPopup = [&](HMENU popup) {
        if (popup != more) return;
        HWND window = FindWindowA("#32768", nullptr);
        ASSERT_NE(window, nullptr);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        EXPECT_EQ(origin.x, client.x) << "the pop-up starts under the bar item";
        EXPECT_EQ(origin.y, client.y);
        // The hook runs inside the nested loop before any paint has been handled, so the pop-up is
        // painted now, before its pixels are read.
        UpdateWindow(window);
        EXPECT_EQ(KvTestGetClientPixel(window, 20, 70), GetSysColor(COLOR_HIGHLIGHT)) << "\"&More\", selected";
        probed = true;
    };
    KvTestKeyDown(VK_MENU);
    Tap('F');
    KvTestKeyUp(VK_MENU);
    // Up wraps from "&Checked" to "&More", Right opens it and fires the hook, and the three
    // Escapes close "&More", then "&File", then the bar.
    Tap(VK_UP);
    Tap(VK_RIGHT);
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Run();
    EXPECT_TRUE(probed);

    MessageLog::Get().Clear();
    Click(POINT{client.x + 2, client.y - GetSystemMetrics(SM_CYMENU) / 2});  // "&File"
    // y 52 lies in the "&Normal" band (47 to 65) of the pop-up under "&File", which starts at the
    // client origin.
    Click(POINT{client.x + 20, client.y + 52});                              // "&Normal"
    Run();
    const auto &entries = MessageLog::Get().Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(entries.back().wParam, MAKEWPARAM(3, 0));
}

TEST_F(MenuTrackingTest, TheFrameDestroyedWhileItsMenuIsOpenEndsTracking) {
    // The hook destroys the frame while the first pop-up opens; the queued Down and Enter then
    // find no menu, and tracking must still end cleanly.
    onInitMenuPopup = [&](HMENU) { DestroyWindow(frame); };
    Chord(VK_MENU, 'S');
    Tap(VK_DOWN);
    Tap(VK_RETURN);
    Run();
    EXPECT_FALSE(IsWindow(frame));
    // The bar went away together with the window, and neither a pop-up window nor the capture is
    // left behind.
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuTrackingTest, TrackPopupMenuReturnsOrPostsTheCommand) {
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Tap(VK_RETURN);
    // TrackPopupMenu runs its own loop over the queued keys. Nothing is selected at first, so the
    // two Downs land on the second item, whose command is returned because of TPM_RETURNCMD.
    EXPECT_EQ(TrackPopupMenu(options, TPM_RETURNCMD, 150, 150, 0, frame, nullptr), static_cast<BOOL>(kOnTop));
    Tap(VK_ESCAPE);
    // An Escape cancels the menu, which returns 0.
    EXPECT_EQ(TrackPopupMenu(options, TPM_RETURNCMD, 150, 150, 0, frame, nullptr), 0);
    MessageLog::Get().Clear();
    // At x 150 + 10 and y 150 + 3 + 5: inside the edge and the first row of a pop-up placed at
    // (150, 150).
    Click(POINT{160, 150 + 3 + 5});  // "&Lock L/R Vol", the first item
    // Without TPM_RETURNCMD the call returns nonzero and posts the command, which reaches the log
    // only when Run pumps it.
    EXPECT_TRUE(TrackPopupMenu(options, 0, 150, 150, 0, frame, nullptr));
    Run();
    // wParam TRUE on the menu-loop messages marks tracking through TrackPopupMenu, and WM_INITMENU
    // names the pop-up itself, since no bar is involved.
    const std::vector<Expected> expected = {
        // TrackPopupMenu, a click on its first item
        {"frame", WM_ENTERMENULOOP, kSent | kWParam, TRUE, 0},
        {"frame", WM_INITMENU, kSent | kWParam, W(options), 0},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(options), 0},
        {"frame", WM_EXITMENULOOP, kSent | kWParam, TRUE, 0},
        {"frame", WM_COMMAND, kPosted | kWParam | kLParam, MAKEWPARAM(kLock, 0), 0},
    };
    EXPECT_SEQUENCE(expected, "TrackPopupMenu, click");
    // A made-up handle is expected to make TrackPopupMenu fail at once.
    EXPECT_FALSE(TrackPopupMenu(reinterpret_cast<HMENU>(0x99), 0, 0, 0, 0, frame, nullptr));
}

TEST_F(MenuTrackingTest, CascadingPopupsOpenByRightAndEnterAndCloseByLeft) {
    HMENU file = nullptr, more = nullptr;
    UseFileMenu(frame, &file, &more);
    MessageLog::Get().Clear();
    Chord(VK_MENU, 'F');  // opens on "&Checked"
    Tap(VK_UP);           // wraps to "&More"
    Tap(VK_RIGHT);        // opens it on "&Inner"
    Tap(VK_LEFT);         // closes it again
    Tap(VK_RETURN);       // opens it again
    Tap(VK_RETURN);       // chooses "&Inner"
    Run();
    // Left closes only "&More" and "&File" stays open, so "&File" gets a single WM_INITMENUPOPUP
    // while "&More" gets two, both at position 4. "&Inner" is command 4.
    const std::vector<Expected> expected = AltLetterOpens('F', {
        // Alt+F, Up, Right, Left, Enter, Enter
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(file), MAKELPARAM(0, 0)},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(more), MAKELPARAM(4, 0)},
        {"frame", WM_INITMENUPOPUP, kSent | kWParam | kLParam, W(more), MAKELPARAM(4, 0)},
        {"frame", WM_EXITMENULOOP, kSent, 0, 0},
        {"frame", WM_COMMAND, kPosted | kWParam, MAKEWPARAM(4, 0), 0},
        {"child", WM_KEYUP, kPosted | kWParam, VK_RETURN, 0},
    });
    EXPECT_SEQUENCE(expected, "Alt+F, Up, Right, Left, Enter, Enter");
}

TEST_F(MenuTrackingTest, ThePopupShowsTheCheckMarkSeparatorAndHighlight) {
    HMENU file = nullptr, more = nullptr;
    UseFileMenu(frame, &file, &more);

    struct Probe {
        const char *what;
        int x, y;
        int colour;  // system colour index
    };
    // Items: checked 3-21, greyed 21-39, separator 39-47, normal 47-65, more 65-83.
    const Probe probes[] = {
        {"outer edge, top left", 0, 0, COLOR_MENU},
        {"inner edge, top left", 1, 1, COLOR_BTNHIGHLIGHT},
        {"the check mark's left stroke", 9, 12, COLOR_MENUTEXT},
        {"the check mark's right stroke", 15, 10, COLOR_MENUTEXT},
        {"beside the check mark", 9, 9, COLOR_MENU},
        {"the separator's dark line", 20, 42, COLOR_BTNSHADOW},
        {"the separator's light line", 20, 43, COLOR_BTNHIGHLIGHT},
        {"an item not selected", 20, 50, COLOR_MENU},
        {"the selected item", 20, 70, COLOR_HIGHLIGHT},
    };
    bool probed = false;
    onInitMenuPopup = [&](HMENU popup) {
        if (popup != more) return;
        HWND window = FindWindowA("#32768", nullptr);
        ASSERT_NE(window, nullptr);
        UpdateWindow(window);
        RECT r;
        GetClientRect(window, &r);
        // The bottom-right corner is a dark outer line with a shadow line inside it, the other
        // half of the raised edge probed at the top left.
        EXPECT_EQ(KvTestGetClientPixel(window, r.right - 1, r.bottom - 1), GetSysColor(COLOR_WINDOWFRAME));
        EXPECT_EQ(KvTestGetClientPixel(window, r.right - 2, r.bottom - 2), GetSysColor(COLOR_BTNSHADOW));
        for (const Probe &p : probes) {
            EXPECT_EQ(KvTestGetClientPixel(window, p.x, p.y), GetSysColor(p.colour)) << p.what;
        }
        // The labels right of the check column, row band by row band.
        struct Label {
            const char *what;
            int top, bottom;
            int colour;      // the label's colour: some pixels have it
            int notColour;   // and none has this one
        };
        const Label labels[] = {
            {"checked", 3, 21, COLOR_MENUTEXT, COLOR_GRAYTEXT},
            {"greyed", 21, 39, COLOR_GRAYTEXT, COLOR_MENUTEXT},
            {"normal", 47, 65, COLOR_MENUTEXT, COLOR_GRAYTEXT},
            {"selected", 65, 83, COLOR_HIGHLIGHTTEXT, COLOR_MENUTEXT},
        };
        // Each label band must contain more than ten pixels of its own colour and none of the
        // other; the greyed label, for example, uses only gray text, and the selected one only
        // highlight text.
        for (const Label &l : labels) {
            int with = 0, without = 0;
            for (int y = l.top; y < l.bottom; ++y) {
                // x starts at 18, right of the check column, and stops 3 pixels short of the right
                // edge, so the edge pixels are not counted.
                for (int x = 18; x < r.right - 3; ++x) {
                    COLORREF c = KvTestGetClientPixel(window, x, y);
                    with += c == GetSysColor(l.colour);
                    without += c == GetSysColor(l.notColour);
                }
            }
            EXPECT_GT(with, 10) << l.what;
            EXPECT_EQ(without, 0) << l.what;
        }
        probed = true;
    };
    // Up wraps to "&More" and Right opens it, which triggers the probes; the three Escapes close
    // each level.
    Chord(VK_MENU, 'F');  // opens on "&Checked"
    Tap(VK_UP);           // wraps to "&More"
    Tap(VK_RIGHT);        // opens it
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Run();
    EXPECT_TRUE(probed);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

// A pixel of the frame's surface in window coordinates, as the window DC
// reads it.
COLORREF WindowPixel(HWND wnd, int x, int y) {
    // The window DC reads in window coordinates, so its origin is the frame's outer corner and the
    // non-client bar can be read.
    HDC dc = GetWindowDC(wnd);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(wnd, dc);
    return c;
}

TEST_F(MenuTrackingTest, TheBarIsAMenuColouredBandWithTheOpenItemHighlighted) {
    RECT outer;
    GetWindowRect(frame, &outer);
    // The fixture frame has no caption, so the band ends at the client top and starts SM_CYMENU
    // above it; ASSERT_GE keeps barTop inside the window.
    int barBottom = client.y - outer.top;  // the band ends where the client area begins
    int barTop = barBottom - GetSystemMetrics(SM_CYMENU);
    int left = client.x - outer.left, right = left + 300;
    ASSERT_GE(barTop, 0);
    const COLORREF menu = GetSysColor(COLOR_MENU), highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(WindowPixel(frame, right - 2, barTop), menu) << "the band, right of the items";
    EXPECT_EQ(WindowPixel(frame, right - 2, barBottom - 1), menu);
    EXPECT_EQ(WindowPixel(frame, left + 1, barTop + 1), menu) << "the first item, not open";
    // The first row below the band belongs to the client area and must not share the band's
    // colour.
    EXPECT_NE(WindowPixel(frame, right - 2, barBottom), menu) << "the client area is not the band's";

    bool probed = false;
    // By the time the pop-up is about to open, its bar item is already drawn highlighted over the
    // band's full height, and the rest of the band keeps the menu colour.
    onInitMenuPopup = [&](HMENU) {
        EXPECT_EQ(WindowPixel(frame, left + 1, barTop + 1), highlight) << "the open item";
        EXPECT_EQ(WindowPixel(frame, left + 1, barBottom - 1), highlight);
        EXPECT_EQ(WindowPixel(frame, right - 2, barTop + 1), menu) << "the rest of the band";
        EXPECT_NE(WindowPixel(frame, left + 1, barBottom), highlight) << "nothing below the band";
        probed = true;
    };
    Chord(VK_MENU, 'S');
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Run();
    EXPECT_TRUE(probed);
    // Closing the menu restores the item's menu colour.
    EXPECT_EQ(WindowPixel(frame, left + 1, barTop + 1), menu) << "no highlight once the menu is closed";
}

TEST_F(MenuTrackingTest, TheBarUnderlinesEachItemsMnemonic) {
    // The same letters, the mnemonic first under the H, then under the i.
    HMENU letters = CreateMenu();
    AppendMenuA(letters, MF_STRING, 1, "&Hi");
    AppendMenuA(letters, MF_STRING, 2, "H&i");
    SetMenu(frame, letters);
    // The fixture's bar was replaced by SetMenu and is destroyed here, so the bar handle is no
    // longer a live menu.
    DestroyMenu(bar);
    KvTestPump();
    RECT outer;
    GetWindowRect(frame, &outer);
    int barBottom = client.y - outer.top, barTop = barBottom - GetSystemMetrics(SM_CYMENU);
    int left = client.x - outer.left;
    const COLORREF text = GetSysColor(COLOR_MENUTEXT);
    // Neither H nor i reaches below the baseline: the lowest row with text
    // pixels is the underlines'.
    int underline = -1;
    // Scans the band top to bottom, keeping the last row that holds any text pixel; H and i have
    // no descenders, so that row is the underlines'.
    for (int y = barTop; y < barBottom; ++y) {
        for (int x = left; x < left + 150; ++x) {
            if (WindowPixel(frame, x, y) == text) underline = y;
        }
    }
    ASSERT_GE(underline, 0) << "the labels are drawn";
    std::vector<std::pair<int, int>> runs;  // [start, end) of each underline
    for (int x = left; x < left + 150; ++x) {
        bool on = WindowPixel(frame, x, underline) == text;
        // A new run starts wherever the previous run does not end at x; otherwise the run grows by
        // one pixel.
        if (on && (runs.empty() || runs.back().second != x)) runs.emplace_back(x, x + 1);
        else if (on) runs.back().second = x + 1;
    }
    ASSERT_EQ(runs.size(), 2u) << "one underline per item";
    int underH = runs[0].second - runs[0].first, underI = runs[1].second - runs[1].first;
    // The width of each underline follows its letter, which shows where each mnemonic was
    // underlined.
    EXPECT_GT(underH, underI) << "the first underline is under the wide H, the second under the narrow i";
}

TEST_F(MenuTrackingTest, AThousandOpeningsLeakNoMenuWindowOrDrawingObject) {
    std::vector<uint8_t> bytes = MixerMenuTemplate();
    HINSTANCE module = GetModuleHandleA(nullptr);
    // The menu template is registered as a resource, so that each loop creates a fresh menu from
    // it.
    KvRegisterResource(module, RT_MENU, "DE16VUdaMenu", bytes.data(), static_cast<DWORD>(bytes.size()));
    DestroyWindow(frame);
    // The live-menu count and the GDI counts are taken after the fixture frame is gone, so its bar
    // is not part of the baseline.
    int menus = KvTestLiveMenus();
    KVTEST_GDI_COUNTS before{}, after{};
    KvTestGetGdiCounts(&before);
    for (int i = 0; i < 1000; ++i) {
        // The menu passed to CreateWindowExA belongs to the window and is destroyed with it, so
        // the menu count must come back to its baseline after each DestroyWindow.
        HWND w = CreateWindowExA(0, "MenuFrame", "f", WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                 LoadMenuA(module, "DE16VUdaMenu"), nullptr, nullptr);
        // These frames have no child, so the frame takes the keys itself.
        SetFocus(w);
        // Each round opens Settings, moves to Options, and closes the pop-up and then the bar.
        Chord(VK_MENU, 'S');
        Tap(VK_RIGHT);
        Tap(VK_ESCAPE);
        Tap(VK_ESCAPE);
        Run();
        DestroyWindow(w);
    }
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(KvTestLiveMenus(), menus);
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

}  // namespace
