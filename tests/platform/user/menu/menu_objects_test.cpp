// Menu objects: building, querying and changing menus, with the return
// values Windows gives; menus from templates, classes and windows.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "msg_log.h"

namespace {

using namespace menutest;
using usertest::UserTest;

// The value the menu calls return for an item they cannot find.
constexpr DWORD kMissing = static_cast<DWORD>(-1);

// Builds the mixer menu for each test. baseline is the live-menu count before building, so tests
// can check that everything they created was destroyed.
class MenuObjectsTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        baseline = KvTestLiveMenus();
        bar = BuildMixerMenu();
        // settings and options are the pop-ups at bar positions 0 and 1.
        settings = GetSubMenu(bar, 0);
        options = GetSubMenu(bar, 1);
    }
    int baseline = 0;
    HMENU bar = nullptr, settings = nullptr, options = nullptr;
};

TEST_F(MenuObjectsTest, StructureReadsBackAsBuilt) {
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetMenuItemCount(settings), 3);
    EXPECT_EQ(GetMenuItemCount(options), 2);
    // Position 3 is past the bar's three items.
    EXPECT_EQ(GetSubMenu(bar, 3), nullptr);
    EXPECT_EQ(GetSubMenu(settings, 0), nullptr);  // not a pop-up item
    EXPECT_EQ(GetMenuItemID(settings, 0), kRecording);
    EXPECT_EQ(GetMenuItemID(settings, 1), 0u);  // the separator
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));  // a pop-up has no command
    // Position 7 is past the end of settings.
    EXPECT_EQ(GetMenuItemID(settings, 7), static_cast<UINT>(-1));
    EXPECT_EQ(MenuText(bar, 1, MF_BYPOSITION), "&Options");
    // A lookup by command also searches the bar's pop-ups.
    EXPECT_EQ(MenuText(bar, kOnTop, MF_BYCOMMAND), "Always On &Top");  // found in a pop-up
    // With a null buffer only the length is returned: "Always On &Top" has 14 characters.
    EXPECT_EQ(GetMenuStringA(bar, kOnTop, nullptr, 0, MF_BYCOMMAND), 14);
    char small[4];
    // A 4-byte buffer takes three characters plus the terminator, and the copied count 3 is
    // returned.
    EXPECT_EQ(GetMenuStringA(options, 0, small, sizeof small, MF_BYPOSITION), 3);
    EXPECT_STREQ(small, "&Lo");
    EXPECT_EQ(GetMenuStringA(options, 999, small, sizeof small, MF_BYCOMMAND), 0);
    // A handle that names no menu gives −1.
    EXPECT_EQ(GetMenuItemCount(reinterpret_cast<HMENU>(0x1234)), -1);
}

TEST_F(MenuObjectsTest, CheckEnableAndStateReturnWindowsValues) {
    struct Case {
        const char *what;
        HMENU menu;
        UINT item;
        UINT flags;  // MF_BYCOMMAND or MF_BYPOSITION
        DWORD check;   // CheckMenuItem(MF_CHECKED) the first time
        DWORD recheck; // and the second time: the previous state
        DWORD state;   // GetMenuState afterwards
    };
    // The first CheckMenuItem returns the previous state MF_UNCHECKED; the second, and the later
    // uncheck, return MF_CHECKED. A missing item gives kMissing from every call. A search of
    // settings does not reach kLock, which lives only in options. Settings position 2 is Exit,
    // while options has only positions 0 and 1.
    const Case cases[] = {
        {"present, from the bar through its pop-up", bar, kLock, MF_BYCOMMAND, MF_UNCHECKED, MF_CHECKED, MF_CHECKED},
        {"present, in the pop-up itself", options, kOnTop, MF_BYCOMMAND, MF_UNCHECKED, MF_CHECKED, MF_CHECKED},
        {"by position", settings, 2, MF_BYPOSITION, MF_UNCHECKED, MF_CHECKED, MF_CHECKED},
        {"missing command", bar, 153, MF_BYCOMMAND, kMissing, kMissing, kMissing},
        {"position past the end", options, 2, MF_BYPOSITION, kMissing, kMissing, kMissing},
        {"a command only in another pop-up", settings, kLock, MF_BYCOMMAND, kMissing, kMissing, kMissing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckMenuItem(c.menu, c.item, c.flags | MF_CHECKED), c.check);
        EXPECT_EQ(CheckMenuItem(c.menu, c.item, c.flags | MF_CHECKED), c.recheck);
        EXPECT_EQ(GetMenuState(c.menu, c.item, c.flags), c.state);
        DWORD unchecked = CheckMenuItem(c.menu, c.item, c.flags | MF_UNCHECKED);
        EXPECT_EQ(unchecked, c.recheck);
    }
    // EnableMenuItem returns the previous MF_GRAYED / MF_DISABLED bits.
    EXPECT_EQ(EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(bar, kRecording, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_DISABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(bar, kRecording, MF_BYCOMMAND | MF_ENABLED), MF_DISABLED);
    EXPECT_EQ(GetMenuState(bar, kRecording, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED));
    // An unknown command gives −1.
    EXPECT_EQ(EnableMenuItem(bar, 153, MF_BYCOMMAND | MF_GRAYED), -1);
    // Checking and greying are independent.
    CheckMenuItem(bar, kExit, MF_BYCOMMAND | MF_CHECKED);
    EnableMenuItem(bar, kExit, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar, kExit, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MF_GRAYED));
    // A separator and a pop-up item: the pop-up's item count in the high byte.
    EXPECT_EQ(GetMenuState(settings, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    // The bar's Settings item reports MF_POPUP with its 3 items in the high byte: 3 << 8 = 0x300.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), static_cast<UINT>(MF_POPUP | (3 << 8)));
}

TEST_F(MenuObjectsTest, InsertModifyDeleteAndRemove) {
    // Inserting by command puts New before Exit, so settings becomes Recording, separator, New,
    // Exit.
    ASSERT_TRUE(InsertMenuA(settings, kExit, MF_BYCOMMAND | MF_STRING, 160, "&New"));
    EXPECT_EQ(GetMenuItemID(settings, 2), 160u);
    EXPECT_EQ(GetMenuItemID(settings, 3), kExit);
    ASSERT_TRUE(InsertMenuA(settings, 0, MF_BYPOSITION | MF_STRING, 161, "&First"));
    // Position −1 appends. After First goes in at 0, the list is First, Recording, separator, New,
    // Exit, Last, with Last at position 5.
    ASSERT_TRUE(InsertMenuA(settings, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 162, "&Last"));
    EXPECT_EQ(GetMenuItemID(settings, 0), 161u);
    EXPECT_EQ(GetMenuItemID(settings, 5), 162u);
    // Going through the bar, ModifyMenuA reaches the item in settings and changes its id from 160
    // to 163 along with its text and state.
    ASSERT_TRUE(ModifyMenuA(bar, 160, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 163, "&Changed"));
    EXPECT_EQ(MenuText(settings, 163, MF_BYCOMMAND), "&Changed");
    EXPECT_EQ(GetMenuState(settings, 163, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_FALSE(ModifyMenuA(bar, 999, MF_BYCOMMAND, 1, "x"));
    EXPECT_TRUE(DeleteMenu(bar, 163, MF_BYCOMMAND));
    // A second delete of the same command fails. Five items remain: First, Recording, separator,
    // Exit, Last.
    EXPECT_FALSE(DeleteMenu(bar, 163, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(settings), 5);

    // RemoveMenu keeps the pop-up alive, DeleteMenu destroys it.
    ASSERT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(options));
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    // After the removal, Help moves to position 1.
    HMENU help = GetSubMenu(bar, 1);
    ASSERT_TRUE(DeleteMenu(bar, 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(help));
    // The removed pop-up no longer belongs to the bar, so the test destroys it itself.
    EXPECT_TRUE(DestroyMenu(options));
}

TEST_F(MenuObjectsTest, DestroyMenuTakesItsPopupsAlong) {
    // Four live menus: the bar and its three pop-ups.
    EXPECT_EQ(KvTestLiveMenus(), baseline + 4);
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(settings));
    EXPECT_FALSE(IsMenu(options));
    EXPECT_FALSE(DestroyMenu(bar));
    EXPECT_EQ(KvTestLiveMenus(), baseline);
    // Calls on a destroyed handle fail like calls on a missing item.
    EXPECT_EQ(CheckMenuItem(bar, kLock, MF_CHECKED), kMissing);
    EXPECT_FALSE(AppendMenuA(bar, MF_STRING, 1, "x"));
    // A pop-up item must name a menu.
    HMENU m = CreateMenu();
    // 0x4242 is not a menu handle, so the pop-up item is refused.
    EXPECT_FALSE(AppendMenuA(m, MF_POPUP, 0x4242, "&Nothing"));
    DestroyMenu(m);
}

TEST_F(MenuObjectsTest, SetMenuGetMenuAndTheWindowDestroysItsMenu) {
    HWND top = MakeTop("top", 10, 10, 200, 100);
    HWND child = MakeChild("child", top, 5, 0, 0, 10, 10);
    EXPECT_EQ(GetMenu(top), nullptr);
    EXPECT_TRUE(SetMenu(top, bar));
    EXPECT_EQ(GetMenu(top), bar);
    // A child's menu slot holds its id, so SetMenu fails and GetMenu returns null.
    EXPECT_FALSE(SetMenu(child, bar));  // children have ids, not menus
    EXPECT_EQ(GetMenu(child), nullptr);
    EXPECT_TRUE(DrawMenuBar(top));
    // An invalid handle is refused and the current menu stays.
    EXPECT_FALSE(SetMenu(top, reinterpret_cast<HMENU>(0x4444)));
    EXPECT_EQ(GetMenu(top), bar);
    // Destroying the window destroys its menu and the menu's pop-ups, bringing the count back to
    // baseline.
    DestroyWindow(top);
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(options));
    EXPECT_EQ(KvTestLiveMenus(), baseline);
}

TEST_F(MenuObjectsTest, SetMenuToNullDetachesWithoutDestroying) {
    HWND top = MakeTop("top", 10, 10, 200, 100);
    SetMenu(top, bar);
    // Detaching hands the menu back, so DestroyWindow leaves it alive and the test destroys it
    // itself.
    EXPECT_TRUE(SetMenu(top, nullptr));
    DestroyWindow(top);
    EXPECT_TRUE(IsMenu(bar));
    DestroyMenu(bar);
}

TEST_F(MenuObjectsTest, LoadMenuReadsWindowsTemplates) {
    // The fixture's menu is destroyed first, so the final count covers only menus loaded here.
    DestroyMenu(bar);
    std::vector<uint8_t> bytes = MixerMenuTemplate();
    HINSTANCE module = GetModuleHandleA(nullptr);
    ASSERT_TRUE(KvRegisterResource(module, RT_MENU, "DE16VUdaMenu", bytes.data(), static_cast<DWORD>(bytes.size())));
    // The name is matched without regard to case.
    HMENU loaded = LoadMenuA(module, "de16vudamenu");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(GetMenuItemCount(loaded), 3);
    EXPECT_EQ(MenuText(loaded, 0, MF_BYPOSITION), "&Settings");
    EXPECT_EQ(MenuText(loaded, 2, MF_BYPOSITION), "&Help");
    HMENU s = GetSubMenu(loaded, 0);
    ASSERT_EQ(GetMenuItemCount(s), 3);
    EXPECT_EQ(GetMenuItemID(s, 0), kRecording);
    EXPECT_EQ(GetMenuState(s, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuItemID(s, 2), kExit);
    EXPECT_EQ(MenuText(loaded, kOnTop, MF_BYCOMMAND), "Always On &Top");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(loaded, 2), 0), kAbout);
    // The template holds no item 153.
    EXPECT_EQ(CheckMenuItem(loaded, 153, MF_BYCOMMAND), kMissing);
    // Without the resource's size bound, the template's own end marks decide.
    HMENU indirect = LoadMenuIndirectA(bytes.data());
    ASSERT_NE(indirect, nullptr);
    // The Options pop-up ends at the MF_END on its second item, so it has two items.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(indirect, 1)), 2);
    EXPECT_EQ(LoadMenuA(module, "NoSuchMenu"), nullptr);
    DestroyMenu(loaded);
    DestroyMenu(indirect);
    EXPECT_EQ(KvTestLiveMenus(), baseline);
}

TEST_F(MenuObjectsTest, TemplateFlagsAndTruncatedTemplates) {
    TemplateWriter t;
    t.Popup("&File", true).Item(1, "&Open", MF_GRAYED).Item(2, "&Save", MF_CHECKED, true);
    HMENU menu = LoadMenuIndirectA(t.Bytes().data());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(menu, 2, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    DestroyMenu(menu);
    // A resource cut short is refused, and leaves no menu behind.
    std::vector<uint8_t> cut(t.Bytes().begin(), t.Bytes().end() - 6);
    HINSTANCE module = GetModuleHandleA(nullptr);
    KvRegisterResource(module, RT_MENU, MAKEINTRESOURCEA(7), cut.data(), static_cast<DWORD>(cut.size()));
    int before = KvTestLiveMenus();
    EXPECT_EQ(LoadMenuA(module, MAKEINTRESOURCEA(7)), nullptr);
    // The failed load leaves the live-menu count unchanged.
    EXPECT_EQ(KvTestLiveMenus(), before);
}

TEST_F(MenuObjectsTest, AClassMenuIsLoadedForATopLevelWindowWithoutOne) {
    DestroyMenu(bar);
    std::vector<uint8_t> bytes = MixerMenuTemplate();
    HINSTANCE module = GetModuleHandleA(nullptr);
    KvRegisterResource(module, RT_MENU, "DE16VUdaMenu", bytes.data(), static_cast<DWORD>(bytes.size()));
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = module;
    wc.lpszMenuName = "DE16VUdaMenu";
    wc.lpszClassName = "WithMenu";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // This top-level window gets no menu argument, so its menu is loaded from the class's menu
    // name.
    HWND top = CreateWindowExA(0, "WithMenu", "t", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, module, nullptr);
    HMENU classMenu = GetMenu(top);
    ASSERT_NE(classMenu, nullptr);
    EXPECT_EQ(MenuText(classMenu, 1, MF_BYPOSITION), "&Options");
    // A menu passed to CreateWindowExA wins over the class's.
    HMENU own = CreateMenu();
    HWND second = CreateWindowExA(0, "WithMenu", "t", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, own, module, nullptr);
    EXPECT_EQ(GetMenu(second), own);
    // A child gets no menu from its class.
    HWND child = CreateWindowExA(0, "WithMenu", "", WS_CHILD, 0, 0, 10, 10, top, reinterpret_cast<HMENU>(3), module,
                                 nullptr);
    // For a child, the menu argument becomes its control id 3.
    EXPECT_EQ(GetDlgCtrlID(child), 3);
    // Destroying top also destroys its child and the class menu, and second takes its own menu
    // with it, so only the baseline remains.
    DestroyWindow(top);
    DestroyWindow(second);
    EXPECT_EQ(KvTestLiveMenus(), baseline);
}

}  // namespace

namespace {

using namespace menutest;

// Only UserTest's setup and teardown are needed.
class MenuItemInfoTest : public usertest::UserTest {};

TEST_F(MenuItemInfoTest, GetSetAndInsertItemsInTheStructuredForm) {
    HMENU bar = BuildMixerMenu();
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    // In the calls below, FALSE selects an item by command and TRUE by position.
    info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_DATA;
    char text[32];
    info.dwTypeData = text;
    info.cch = sizeof text;
    CheckMenuItem(bar, kLock, MF_CHECKED);
    // kLock is found through the Options pop-up.
    ASSERT_TRUE(GetMenuItemInfoA(bar, kLock, FALSE, &info));
    EXPECT_EQ(info.wID, kLock);
    EXPECT_EQ(info.fState, static_cast<UINT>(MFS_CHECKED));
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_STRING));
    EXPECT_STREQ(text, "&Lock L/R Vol");
    // cch comes back as the text length: "&Lock L/R Vol" has 13 characters.
    EXPECT_EQ(info.cch, 13u);
    EXPECT_EQ(info.hSubMenu, nullptr);
    // The length alone, with no buffer.
    info.dwTypeData = nullptr;
    info.cch = 0;
    ASSERT_TRUE(GetMenuItemInfoA(bar, 0, TRUE, &info));
    EXPECT_EQ(info.cch, 9u);  // "&Settings"
    EXPECT_EQ(info.hSubMenu, GetSubMenu(bar, 0));

    MENUITEMINFOA set{};
    set.cbSize = sizeof set;
    set.fMask = MIIM_STATE | MIIM_STRING | MIIM_DATA;
    set.fState = MFS_GRAYED;
    set.dwTypeData = const_cast<char *>("&Quit");
    set.dwItemData = 0x1234;
    ASSERT_TRUE(SetMenuItemInfoA(bar, kExit, FALSE, &set));
    // MFS_GRAYED reads back through GetMenuState as both MF_GRAYED and MF_DISABLED.
    EXPECT_EQ(GetMenuState(bar, kExit, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(MenuText(bar, kExit, MF_BYCOMMAND), "&Quit");
    // Only the item data is requested now.
    info.fMask = MIIM_DATA;
    ASSERT_TRUE(GetMenuItemInfoA(bar, kExit, FALSE, &info));
    EXPECT_EQ(info.dwItemData, 0x1234u);
    // An unknown command fails.
    EXPECT_FALSE(SetMenuItemInfoA(bar, 999, FALSE, &set));

    MENUITEMINFOA add{};
    add.cbSize = sizeof add;
    add.fMask = MIIM_ID | MIIM_STRING;
    add.wID = 170;
    add.dwTypeData = const_cast<char *>("&Inserted");
    HMENU options = GetSubMenu(bar, 1);
    // Inserted at position 1 of options, the new item pushes Always On Top to position 2.
    ASSERT_TRUE(InsertMenuItemA(options, 1, TRUE, &add));
    EXPECT_EQ(GetMenuItemID(options, 1), 170u);
    EXPECT_EQ(GetMenuItemID(options, 2), kOnTop);
    MENUITEMINFOA tooSmall = add;
    // A cbSize of 8 is smaller than the structure, so the insert is refused.
    tooSmall.cbSize = 8;
    EXPECT_FALSE(InsertMenuItemA(options, 0, TRUE, &tooSmall));
    DestroyMenu(bar);
}

TEST_F(MenuItemInfoTest, CheckMenuRadioItemChecksOneOfTheRange) {
    HMENU m = CreatePopupMenu();
    // All four items start checked.
    for (UINT id = 10; id <= 13; ++id) AppendMenuA(m, MF_STRING | MF_CHECKED, id, "&x");
    // Over the range 10–12 with 11 chosen, 10 and 12 are unchecked and 11 stays checked. 13 lies
    // outside the range, so it keeps its check.
    ASSERT_TRUE(CheckMenuRadioItem(m, 10, 12, 11, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(m, 10, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(m, 11, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(m, 12, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(m, 13, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED)) << "outside the range";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    // The chosen item also gets the radio-check type.
    GetMenuItemInfoA(m, 11, FALSE, &info);
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_RADIOCHECK));
    // Over positions 0–3, position 3 (id 13) is checked and 11 loses its check.
    EXPECT_TRUE(CheckMenuRadioItem(m, 0, 3, 3, MF_BYPOSITION));
    EXPECT_EQ(GetMenuState(m, 11, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_FALSE(CheckMenuRadioItem(m, 10, 12, 13, MF_BYCOMMAND)) << "the item to check lies outside";
    // An id range that no item has fails.
    EXPECT_FALSE(CheckMenuRadioItem(m, 50, 52, 51, MF_BYCOMMAND));
    DestroyMenu(m);
}

}  // namespace
