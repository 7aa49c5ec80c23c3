// The about box of qxres32.dll, through ShowAboutBox and through the
// library's entry with blocks of the test's own: shown modally over its
// owner, closed by the user, and unloaded completely each time.
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "about_box_fixture.h"
#include "app/about_box.h"
#include "app/resources/icon.h"
#include "app/shell_state.h"

namespace abouttest {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
// Where the box draws, in its client area.
constexpr POINT kIconAt{16, 16};
constexpr int kTextLeft = 64;
constexpr int kTextRight = 304;
constexpr int kLineTop = 16;
constexpr int kLineHeight = 18;
constexpr RECT kButton{122, 129, 197, 152};

// A successful RTLD_NOLOAD open counts as a reference: it is closed again.
bool LibraryLoaded() {
    void *dl = dlopen(KV_ABOUTBOX_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (dl == nullptr) return false;
    dlclose(dl);
    return true;
}

std::string Title(HWND wnd) {
    char text[256] = "";
    GetWindowTextA(wnd, text, sizeof text);
    return text;
}

// Whether any pixel of text line `line` is darker than the face.
bool LineHasInk(HWND box, int line) {
    for (int y = kLineTop + line * kLineHeight; y < kLineTop + (line + 1) * kLineHeight; ++y)
        for (int x = kTextLeft; x < kTextRight; ++x)
            if (KvTestGetClientPixel(box, x, y) != kFace) return true;
    return false;
}

// Every pixel of the icon's square: the icon's colour where it is opaque,
// the face where it is transparent.  Returns how many pixels differ.
int IconMismatches(HWND box, const DWORD *pixels) {
    int wrong = 0;
    for (int y = 0; y < kProgramIconSize; ++y) {
        for (int x = 0; x < kProgramIconSize; ++x) {
            const DWORD argb = pixels[y * kProgramIconSize + x];
            const COLORREF want =
                (argb >> 24) == 0 ? kFace : RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
            if (KvTestGetClientPixel(box, kIconAt.x + x, kIconAt.y + y) != want) ++wrong;
        }
    }
    return wrong;
}

// What the user does to close the box, as input.
struct CloseAction {
    const char *what;
    void (*act)(HWND box);
};

void Click(HWND box, int x, int y) {
    const POINT p = AboutBoxTest::OnScreen(box, x, y);
    KvTestMouseMove(p.x, p.y);
    KvTestMouseDown(p.x, p.y);
    KvTestMouseUp(p.x, p.y);
}

const CloseAction kCloseActions[] = {
    {"Enter", [](HWND) { KvTestKeyDown(VK_RETURN); }},
    {"Escape", [](HWND) { KvTestKeyDown(VK_ESCAPE); }},
    {"Space", [](HWND) {
         KvTestKeyDown(VK_SPACE);
         KvTestKeyUp(VK_SPACE);
     }},
    {"a click on OK", [](HWND box) { Click(box, (kButton.left + kButton.right) / 2, (kButton.top + kButton.bottom) / 2); }},
    {"the close button", [](HWND box) { KvTestRequestClose(box); }},
};

TEST_F(AboutBoxTest, TheUserClosesTheBoxAndTheOwnerGetsItsInputBack) {
    for (const CloseAction &action : kCloseActions) {
        SCOPED_TRACE(action.what);
        HWND shown = nullptr;
        bool ownerEnabled = true;
        HWND active = nullptr;
        Script({[&] {
            shown = Box();
            ASSERT_NE(shown, nullptr);
            ownerEnabled = IsWindowEnabled(owner_) != FALSE;
            active = GetActiveWindow();
            action.act(shown);
        }});
        ownerEvents = {};
        ShowAboutBox(owner_);
        EXPECT_EQ(StepsRun(), 1) << "closed by the first input";
        EXPECT_TRUE(ownerEvents.enabledWithBoxUp) << "enabled before the box is destroyed";
        EXPECT_TRUE(ownerEvents.activatedWithBoxUp) << "activated before the box is destroyed";
        EXPECT_FALSE(ownerEnabled) << "the owner is disabled while the box is up";
        EXPECT_EQ(active, shown);
        EXPECT_FALSE(IsWindow(shown));
        EXPECT_TRUE(IsWindowEnabled(owner_));
        EXPECT_EQ(GetActiveWindow(), owner_);
        EXPECT_FALSE(LibraryLoaded());
        EXPECT_EQ(KvTestMessageBoxCount(), 0);
        KvTestPump();
    }
}

// Held down on OK and released elsewhere is no click; nor is a click
// beside the button.
TEST_F(AboutBoxTest, OnlyAReleaseOverTheButtonClicksIt) {
    Script({[&] {
                HWND box = Box();
                const POINT on = OnScreen(box, kButton.left + 5, kButton.top + 5);
                const POINT off = OnScreen(box, kButton.left - 20, kButton.top + 5);
                KvTestMouseMove(on.x, on.y);
                KvTestMouseDown(on.x, on.y);
                KvTestMouseMove(off.x, off.y);
                KvTestMouseUp(off.x, off.y);
            },
            [&] { Click(Box(), 20, 100); },
            [&] {
                EXPECT_NE(Box(), nullptr) << "still up";
                KvTestKeyDown(VK_ESCAPE);
            }});
    ShowAboutBox(owner_);
    EXPECT_EQ(StepsRun(), 3);
}

TEST_F(AboutBoxTest, ShowsTheProgramsIconTextsAndCaption) {
    int iconWrong = -1;
    std::string caption;
    bool lines[6] = {};
    Script({[&] {
        HWND box = Box();
        iconWrong = IconMismatches(box, ProgramIconPixels());
        caption = Title(box);
        for (int line = 0; line < 6; ++line) lines[line] = LineHasInk(box, line);
        KvTestKeyDown(VK_RETURN);
    }});
    ShowAboutBox(owner_);
    EXPECT_EQ(iconWrong, 0) << "the icon found through the atom";
    EXPECT_EQ(caption, "About DE16VUda");
    for (int line = 0; line < 5; ++line) EXPECT_TRUE(lines[line]) << "entry " << 200 + line;
    EXPECT_FALSE(lines[5]);
    EXPECT_EQ(GlobalFindAtomA(kProgramIconName), 0) << "the atom lives for the one call";
}

TEST_F(AboutBoxTest, TheParameterBlockHoldsTheFixedWords) {
    const AboutBoxParams block = MakeAboutBoxParams(reinterpret_cast<HINSTANCE>(0x00400000),
                                                    reinterpret_cast<HWND>(0x7ABCDEF0), 0xC123);
    static const DWORD expected[14] = {56, 0x00400000, 0x7ABCDEF0, 0xC123, 202, 3, 206, 207, 0, 0x00100101, 0, 0, 0, 0};
    for (size_t i = 0; i < 14; ++i) {
        const DWORD word = DWORD{block[i * 4]} | DWORD{block[i * 4 + 1]} << 8 | DWORD{block[i * 4 + 2]} << 16 |
                           DWORD{block[i * 4 + 3]} << 24;
        EXPECT_EQ(word, expected[i]) << "offset " << i * 4;
    }
}

// Twice in a row: each time the library is loaded afresh and unloaded, with
// whatever it registered gone with it.
TEST_F(AboutBoxTest, EachShowingLoadsAndUnloadsTheLibrary) {
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_FALSE(LibraryLoaded());
        HMODULE library = nullptr;
        Script({[&] {
            EXPECT_TRUE(LibraryLoaded());
            library = GetModuleHandleA("qxres32.dll");
            ASSERT_NE(library, nullptr);
            const DWORD pixel = 0xFFFF0000;
            EXPECT_TRUE(KvRegisterIcon(library, "LeftBehind", 1, 1, &pixel));
            KvTestKeyDown(VK_ESCAPE);
        }});
        ShowAboutBox(owner_);
        EXPECT_EQ(StepsRun(), 1);
        EXPECT_FALSE(LibraryLoaded());
        EXPECT_EQ(GetModuleHandleA("qxres32.dll"), nullptr);
        EXPECT_EQ(LoadIconA(library, "LeftBehind"), nullptr) << "a module's icons go with it";
        WNDCLASSA wc;
        EXPECT_FALSE(GetClassInfoA(library, "QXAboutBox", &wc)) << "its class is unregistered";
        KvTestPump();
    }
}

// A WM_QUIT taken by the box's loop ends the box and is handed on.
TEST_F(AboutBoxTest, AQuitWhileTheBoxIsUpEndsItAndIsPostedAgain) {
    Script({[&] { PostQuitMessage(3); }});
    ShowAboutBox(owner_);
    int code = 0;
    EXPECT_TRUE(KvTestQuitPosted(&code));
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_FALSE(LibraryLoaded());
}

// The library's entry called with blocks of the test's own: the texts come
// from the caller's instance, and the icon word is an atom or a number.
class AboutEntryTest : public AboutBoxTest {
protected:
    using Entry = int (*)(const void *);

    void SetUp() override {
        AboutBoxTest::SetUp();
        library_ = LoadLibraryA("qxres32.dll");
        ASSERT_NE(library_, nullptr);
        entry_ = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(library_, "qxCreateAboutBoxEx")));
        ASSERT_NE(entry_, nullptr);
    }
    void TearDown() override {
        FreeLibrary(library_);
        AboutBoxTest::TearDown();
    }
    // Shows the box with `instance` and icon word `icon`, takes what the
    // box shows, and closes it.
    void ShowWith(HINSTANCE instance, DWORD icon) {
        const AboutBoxParams block = MakeAboutBoxParams(instance, owner_, static_cast<ATOM>(icon));
        Script({[&] {
            HWND box = Box();
            caption_ = Title(box);
            for (int line = 0; line < 5; ++line) lines_[line] = LineHasInk(box, line);
            iconAt_ = KvTestGetClientPixel(box, kIconAt.x + 8, kIconAt.y + 8);
            KvTestKeyDown(VK_RETURN);
        }});
        EXPECT_EQ(entry_(block.data()), 1);
    }

    HMODULE library_ = nullptr;
    Entry entry_ = nullptr;
    std::string caption_;
    bool lines_[5] = {};
    COLORREF iconAt_ = CLR_INVALID;
};

TEST_F(AboutEntryTest, TextsAreReadFromTheCallersInstance) {
    const auto other = reinterpret_cast<HINSTANCE>(0x00500000);
    static const KV_STRING_ENTRY kTexts[] = {{200, "Family"}, {201, "Other"}, {202, ""}, {203, "Maker"}, {204, "1999"}};
    ASSERT_TRUE(KvRegisterStringTable(other, kTexts, 5));
    ShowWith(other, 0);
    EXPECT_EQ(caption_, "About Other");
    // The empty entry takes no line: four lines of text, the fifth blank.
    EXPECT_TRUE(lines_[3]);
    EXPECT_FALSE(lines_[4]);
    EXPECT_EQ(iconAt_, kFace) << "no icon named";
}

struct IconWordCase {
    const char *what;
    DWORD word;
    COLORREF drawn;  // at (8, 8) of the icon
};

TEST_F(AboutEntryTest, TheIconWordIsAnAtomOrAResourceNumber) {
    const DWORD blue = 0xFF0000FF, green = 0xFF00FF00;
    std::array<DWORD, 32 * 32> blueIcon, greenIcon;
    blueIcon.fill(blue);
    greenIcon.fill(green);
    ASSERT_TRUE(KvRegisterIcon(appInstance, "KvBlueIcon", 32, 32, blueIcon.data()));
    ASSERT_TRUE(KvRegisterIcon(appInstance, MAKEINTRESOURCEA(0xC300), 32, 32, greenIcon.data()));
    const ATOM atom = GlobalAddAtomA("KvBlueIcon");
    const ATOM gone = GlobalAddAtomA("KvNoSuchIcon");
    GlobalDeleteAtom(gone);
    const IconWordCase cases[] = {
        {"an atom of the name", atom, RGB(0, 0, 255)},
        {"a number that is no atom", 0xC300, RGB(0, 255, 0)},
        {"no icon", 0, kFace},
        {"a deleted atom naming nothing", gone, kFace},
    };
    for (const IconWordCase &c : cases) {
        SCOPED_TRACE(c.what);
        ShowWith(appInstance, c.word);
        EXPECT_EQ(iconAt_, c.drawn);
    }
    GlobalDeleteAtom(atom);
}

TEST_F(AboutEntryTest, ABlockTooShortOrMissingShowsNothing) {
    AboutBoxParams block = MakeAboutBoxParams(appInstance, owner_, 0);
    block[0] = 12;
    EXPECT_EQ(entry_(block.data()), 0);
    EXPECT_EQ(entry_(nullptr), 0);
    EXPECT_EQ(StepsRun(), 0);
    EXPECT_EQ(Box(), nullptr);
}

}  // namespace
}  // namespace abouttest
