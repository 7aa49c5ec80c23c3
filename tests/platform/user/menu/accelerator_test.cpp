// Accelerator tables: matching virtual keys with exactly the Shift, Ctrl
// and Alt state an entry names, characters, the main keyboard's digits
// against the keypad's, tables from resources, and greyed menu commands.
#include <gtest/gtest.h>

#include <functional>

#include "menu_fixture.h"
#include "msg_log.h"

namespace {

using namespace menutest;
using usertest::Expected;
using usertest::kLParam;
using usertest::kSent;
using usertest::kWParam;
using usertest::MessageLog;
using usertest::UserTest;

// L alone, Ctrl+L and Shift+L map to three different commands. The last entry, without FVIRTKEY,
// matches the character 'x' rather than a key.
const ACCEL kTable[] = {
    {FVIRTKEY | FNOINVERT, 'T', 310},
    {FVIRTKEY | FNOINVERT, 'L', 306},
    {FVIRTKEY | FNOINVERT | FCONTROL, 'L', 343},
    {FVIRTKEY | FNOINVERT | FSHIFT, 'L', 350},
    {FVIRTKEY | FNOINVERT | FCONTROL, 'C', 341},
    {FVIRTKEY | FNOINVERT, '1', 451},
    {FVIRTKEY | FNOINVERT, '7', 457},
    {FVIRTKEY | FNOINVERT | FSHIFT, '1', 460},
    {FVIRTKEY | FALT, 'K', 470},
    {0, 'x', 500},  // a character entry
};

class AcceleratorTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        top = MakeTop("top", 0, 0, 200, 100);
        child = MakeChild("child", top, 1, 0, 0, 50, 50);
        SetFocus(child);
        // The API takes a non-const pointer, hence the const_cast. The count comes from the array
        // itself.
        table = CreateAcceleratorTableA(const_cast<ACCEL *>(kTable), static_cast<int>(std::size(kTable)));
        ASSERT_NE(table, nullptr);
        // Key releases and system messages are ignored, so the log keeps key downs, characters and
        // commands.
        MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_KEYUP, WM_SYSKEYUP, WM_SYSCOMMAND, WM_SYSCHAR});
    }
    void TearDown() override {
        DestroyAcceleratorTable(table);
        UserTest::TearDown();
    }
    // Presses the modifiers, taps the key, releases the modifiers, and runs
    // the program's loop; the commands the top window got.
    std::vector<UINT> Press(std::vector<UINT> modifiers, UINT vk) {
        // Both the result and the log are reset, so each call reports only its own key press.
        commands.clear();
        MessageLog::Get().Clear();
        for (UINT m : modifiers) KvTestKeyDown(m);
        KvTestKeyDown(vk);
        KvTestKeyUp(vk);
        // Modifiers are released in reverse order, nested around the tapped key.
        for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) KvTestKeyUp(*it);
        RunProgramLoop(top, table);
        // Only WM_COMMAND to top counts. The low word of wParam is the command.
        for (const auto &e : MessageLog::Get().Entries()) {
            if (e.window == top && e.message == WM_COMMAND) {
                EXPECT_EQ(HIWORD(e.wParam), 1) << "an accelerator's WM_COMMAND has 1 in the high word";
                EXPECT_EQ(e.lParam, 0);
                commands.push_back(LOWORD(e.wParam));
            }
        }
        return commands;
    }
    HWND top = nullptr, child = nullptr;
    HACCEL table = nullptr;
    std::vector<UINT> commands;
};

TEST_F(AcceleratorTest, ModifiersMustMatchExactly) {
    struct Case {
        const char *keys;
        std::vector<UINT> modifiers;
        UINT vk;
        std::vector<UINT> commands;
    };
    // Matching demands the exact modifier set. Shift+Ctrl+L fits neither the Ctrl+L nor the
    // Shift+L entry. Keypad 7 is VK_NUMPAD7, not '7'. Shift+X yields the character 'X', which the
    // lowercase 'x' entry does not match.
    const Case cases[] = {
        {"T", {}, 'T', {310}},
        {"Shift+T", {VK_SHIFT}, 'T', {}},
        {"Ctrl+T", {VK_CONTROL}, 'T', {}},
        {"Alt+T", {VK_MENU}, 'T', {}},
        {"L", {}, 'L', {306}},
        {"Ctrl+L", {VK_CONTROL}, 'L', {343}},
        {"Shift+L", {VK_SHIFT}, 'L', {350}},
        {"Shift+Ctrl+L", {VK_SHIFT, VK_CONTROL}, 'L', {}},
        {"Ctrl+C", {VK_CONTROL}, 'C', {341}},
        {"C", {}, 'C', {}},
        {"1", {}, '1', {451}},
        {"Shift+1", {VK_SHIFT}, '1', {460}},
        {"7", {}, '7', {457}},
        {"keypad 7", {}, VK_NUMPAD7, {}},
        {"keypad 1", {}, VK_NUMPAD1, {}},
        {"Alt+K", {VK_MENU}, 'K', {470}},
        {"K", {}, 'K', {}},
        {"X (the character x)", {}, 'X', {500}},
        {"Shift+X (the character X)", {VK_SHIFT}, 'X', {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Press(c.modifiers, c.vk), c.commands) << c.keys;
    }
}

TEST_F(AcceleratorTest, ATranslatedKeyNeverReachesTheFocusWindow) {
    // Press runs the whole program loop, so the logged sequence shows just what the accelerator
    // let through to each window.
    Press({}, 'T');
    static const std::vector<Expected> kTranslated = {
        // T: the key down is translated; its release alone reaches the child
        {"top", WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(310, 1), 0},
    };
    EXPECT_SEQUENCE(kTranslated, "T");
    Press({}, 'Q');
    static const std::vector<Expected> kUntranslated = {
        // Q: not in the table, so it goes on to the focus window
        {"child", WM_KEYDOWN, usertest::kPosted | kWParam, 'Q', 0},
        {"child", WM_CHAR, usertest::kPosted | kWParam, 'q', 0},
    };
    EXPECT_SEQUENCE(kUntranslated, "Q");
}

TEST_F(AcceleratorTest, NoTableOrNoKeyMessageTranslatesNothing) {
    // The MSG carries repeat count 1 in lParam, like a real key down.
    MSG key{child, WM_KEYDOWN, 'T', 1, 0, {0, 0}};
    // A null or unknown table handle, a mouse message, or a key release all translate nothing and
    // return 0.
    EXPECT_EQ(TranslateAcceleratorA(top, nullptr, &key), 0);
    EXPECT_EQ(TranslateAcceleratorA(top, reinterpret_cast<HACCEL>(0x77), &key), 0);
    MSG mouse{child, WM_LBUTTONDOWN, 'T', 1, 0, {0, 0}};
    EXPECT_EQ(TranslateAcceleratorA(top, table, &mouse), 0);
    MSG up{child, WM_KEYUP, 'T', static_cast<LPARAM>(0xC0000001u), 0, {0, 0}};
    EXPECT_EQ(TranslateAcceleratorA(top, table, &up), 0);
    MessageLog::Get().Clear();
    // The single log entry is the WM_COMMAND for 310 sent to top.
    EXPECT_NE(TranslateAcceleratorA(top, table, &key), 0);
    EXPECT_EQ(MessageLog::Get().Entries().size(), 1u);
}

TEST_F(AcceleratorTest, LoadAcceleratorsReadsTheResourceFormOnce) {
    // Windows' resource entries: flags, key, command, padding; the last
    // entry carries 0x80.
    const WORD resource[] = {
        FVIRTKEY | FNOINVERT, 'V', 300, 0,  //
        FVIRTKEY | FNOINVERT | FSHIFT, '1', 460, 0,  //
        FVIRTKEY | FNOINVERT | FCONTROL | 0x80, 'N', 440, 0,
    };
    HINSTANCE module = GetModuleHandleA(nullptr);
    ASSERT_TRUE(KvRegisterResource(module, RT_ACCELERATOR, "appAccelerators", resource, sizeof resource));
    int before = KvTestLiveAcceleratorTables();
    // Lookup ignores case: the uppercase name finds the resource registered in mixed case. Loading
    // it again returns the same handle, so only one table is created.
    HACCEL loaded = LoadAcceleratorsA(module, "APPACCELERATORS");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(LoadAcceleratorsA(module, "appAccelerators"), loaded);
    EXPECT_EQ(KvTestLiveAcceleratorTables(), before + 1);
    // With a null buffer the copy returns the entry count.
    ASSERT_EQ(CopyAcceleratorTableA(loaded, nullptr, 0), 3);
    ACCEL copy[3] = {};
    EXPECT_EQ(CopyAcceleratorTableA(loaded, copy, 3), 3);
    // The 0x80 end flag is gone from the copied flags.
    EXPECT_EQ(copy[2].fVirt, FVIRTKEY | FNOINVERT | FCONTROL);
    EXPECT_EQ(copy[2].key, 'N');
    EXPECT_EQ(copy[2].cmd, 440);
    EXPECT_EQ(LoadAcceleratorsA(module, "Missing"), nullptr);

    // The fixture's table is replaced, so Press uses the loaded one and TearDown destroys it.
    DestroyAcceleratorTable(table);
    table = loaded;
    EXPECT_EQ(Press({VK_CONTROL}, 'N'), std::vector<UINT>{440});
    EXPECT_EQ(Press({VK_SHIFT}, '1'), std::vector<UINT>{460});
}

TEST_F(AcceleratorTest, AGreyedMenuCommandIsEatenButNotSent) {
    const ACCEL entries[] = {{FVIRTKEY, 'R', kRecording}};
    DestroyAcceleratorTable(table);
    table = CreateAcceleratorTableA(const_cast<ACCEL *>(entries), 1);
    // With the menu item greyed, R is consumed by the accelerator, so nothing reaches the child,
    // yet no WM_COMMAND is sent.
    HMENU bar = BuildMixerMenu();
    SetMenu(top, bar);
    EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_TRUE(Press({}, 'R').empty());
    for (const auto &e : MessageLog::Get().Entries()) EXPECT_NE(e.window, child) << "the key was eaten";
    EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_ENABLED);
    Press({}, 'R');
    static const std::vector<Expected> kEnabled = {
        // R for an enabled menu command: WM_INITMENU first, as on Windows
        {"top", WM_INITMENU, kSent | kWParam, reinterpret_cast<WPARAM>(bar), 0},
        {"top", WM_COMMAND, kSent | kWParam, MAKEWPARAM(kRecording, 1), 0},
    };
    EXPECT_SEQUENCE(kEnabled, "R");
}

TEST(KeyboardStateTest, SetKeyboardStateChangesWhatGetKeyStateAnswers) {
    // The reset at both ends keeps the keyboard state set here out of other tests.
    KvTestResetHost(0, 0);
    BYTE keys[256] = {};
    ASSERT_TRUE(GetKeyboardState(keys));
    EXPECT_EQ(keys[VK_SHIFT], 0);
    // 0x80 marks a key as down, so GetKeyState goes negative. 0x01 is the toggle bit, so Caps Lock
    // reads as 1.
    keys[VK_SHIFT] = 0x80;
    keys[VK_CAPITAL] = 0x01;
    ASSERT_TRUE(SetKeyboardState(keys));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    EXPECT_EQ(GetKeyState('A'), 0);
    BYTE back[256] = {};
    GetKeyboardState(back);
    EXPECT_EQ(back[VK_SHIFT], 0x80);
    EXPECT_EQ(back[VK_CAPITAL], 0x01);
    // Null buffers fail in both directions.
    EXPECT_FALSE(GetKeyboardState(nullptr));
    EXPECT_FALSE(SetKeyboardState(nullptr));
    KvTestResetHost(0, 0);
}

TEST(KeyboardStateTest, GetKeyboardStateFollowsTheKeysTaken) {
    KvTestResetHost(0, 0);
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "KeyState";
    RegisterClassA(&wc);
    HWND top = CreateWindowExA(0, "KeyState", "", WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    SetFocus(top);
    // Pressing and releasing Caps Lock leaves only its toggle bit. Q is still held after the pump,
    // so its high bit is set.
    KvTestKeyDown(VK_CAPITAL);
    KvTestKeyUp(VK_CAPITAL);
    KvTestKeyDown('Q');
    KvTestPump();
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    EXPECT_EQ(keys['Q'] & 0x80, 0x80);
    EXPECT_EQ(keys[VK_CAPITAL], 0x01);  // up, toggled on
    KvTestResetHost(0, 0);
}

}  // namespace
