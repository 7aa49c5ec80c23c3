// The program's menu and accelerator table, loaded from its resources, as
// the main window uses them: keys go to the menu while it is open and to
// the accelerator table otherwise.
#include <gtest/gtest.h>

#include "app/resources/resources.h"
#include "menu_fixture.h"
#include "msg_log.h"

namespace {

using namespace menutest;
using usertest::MessageLog;
using usertest::UserTest;

class ProgramResourcesTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        HINSTANCE module = GetModuleHandleA(nullptr);
        const std::vector<BYTE> &menu = MainMenuTemplate();
        const std::vector<BYTE> &keys = AcceleratorTable();
        ASSERT_TRUE(KvRegisterResource(module, RT_MENU, kMainMenuName, menu.data(), static_cast<DWORD>(menu.size())));
        ASSERT_TRUE(KvRegisterResource(module, RT_ACCELERATOR, kAcceleratorTableName, keys.data(),
                                       static_cast<DWORD>(keys.size())));
        frame = CreateWindowExA(0, usertest::kLoggingClass, "main", WS_VISIBLE, 50, 50, 353, 171, nullptr,
                                LoadMenuA(module, kMainMenuName), module, nullptr);
        MessageLog::Get().Name(frame, "main");
        slider = MakeChild("slider", frame, 100, 18, 37, 12, 111);
        SetFocus(slider);
        table = LoadAcceleratorsA(module, kAcceleratorTableName);
        ASSERT_NE(table, nullptr);
        KvTestPump();
    }
    void Tap(UINT vk) {
        KvTestKeyDown(vk);
        KvTestKeyUp(vk);
    }
    // The commands the main window got, in order.
    std::vector<UINT> Commands() const {
        std::vector<UINT> commands;
        for (const auto &e : MessageLog::Get().Entries()) {
            if (e.window == frame && e.message == WM_COMMAND) commands.push_back(LOWORD(e.wParam));
        }
        return commands;
    }
    HWND frame = nullptr, slider = nullptr;
    HACCEL table = nullptr;
};

TEST_F(ProgramResourcesTest, TheMenuHoldsTheProgramsCommands) {
    HMENU menu = GetMenu(frame);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), "&Settings");
    EXPECT_EQ(MenuText(menu, 1, MF_BYPOSITION), "&Options");
    EXPECT_EQ(MenuText(menu, 2, MF_BYPOSITION), "&Help");
    EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), kAcceleratorCount);
    // The option states the program keeps in its menu, by command.
    EXPECT_EQ(CheckMenuItem(menu, kOnTop, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(menu, kOnTop, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(menu, kRecording, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(menu, 153, MF_BYCOMMAND), static_cast<UINT>(-1)) << "153 has no menu item";
}

TEST_F(ProgramResourcesTest, AltOThenTIsAlwaysOnTopWhileTAloneFocusesTheTrebleSlider) {
    MessageLog::Get().Clear();
    KvTestKeyDown(VK_MENU);
    Tap('O');
    KvTestKeyUp(VK_MENU);
    Tap('T');  // in the open "&Options" pop-up: "Always On &Top"
    Tap('T');  // the menu is closed: the program's T
    Tap('7');
    Tap(VK_NUMPAD7);  // not in the table
    KvTestKeyDown(VK_SHIFT);
    Tap('1');
    KvTestKeyUp(VK_SHIFT);
    KvTestKeyDown(VK_CONTROL);
    Tap('O');
    KvTestKeyUp(VK_CONTROL);
    RunProgramLoop(frame, table);
    EXPECT_EQ(Commands(), (std::vector<UINT>{kOnTop, 310, 457, 460, 442}));
}

TEST_F(ProgramResourcesTest, AGreyedRecordingItemNeitherOpensByMenuNorByItsKey) {
    EnableMenuItem(GetMenu(frame), kRecording, MF_BYCOMMAND | MF_GRAYED);
    MessageLog::Get().Clear();
    KvTestKeyDown(VK_MENU);
    Tap('S');
    KvTestKeyUp(VK_MENU);
    Tap('R');  // "&Recording..." is greyed: nothing
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    Tap('R');  // the program's R sends command 446, which is not a menu item
    RunProgramLoop(frame, table);
    EXPECT_EQ(Commands(), (std::vector<UINT>{446}));
}

}  // namespace
