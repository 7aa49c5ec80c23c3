// Icons registered as pixels: found by module and name, drawn through the
// DC's clip with their transparent pixels left alone.
#include <array>
#include <string>

#include "msg_log.h"

namespace usertest {
namespace {

// SetUp fills the whole client with this, so any pixel the icon leaves alone reads back as this
// green.
constexpr COLORREF kBackground = RGB(0, 128, 0);
constexpr DWORD kClear = 0x00FFFFFF;  // alpha 0: transparent whatever its colour
constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kBlue = 0xFF0000FF;
constexpr DWORD kHalf = 0x80FFFF00;  // any alpha but 0 is opaque

// 4 x 4: a transparent top-left corner, red, blue and a half-alpha yellow.
const std::array<DWORD, 16> kPixels = {
    kClear, kRed,  kRed,  kRed,   //
    kBlue,  kBlue, kBlue, kBlue,  //
    kRed,   kRed,  kHalf, kRed,   //
    kRed,   kRed,  kRed,  kClear,
};

// Module handle of the running program, under which the test icons are registered and looked up.
HINSTANCE Program() { return GetModuleHandleA(nullptr); }

class IconsTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        // kPixels is read row by row, four pixels to a row, so index 0 is the top-left corner.
        ASSERT_TRUE(KvRegisterIcon(Program(), "KvTestIcon", 4, 4, kPixels.data()));
        icon_ = LoadIconA(Program(), "KvTestIcon");
        ASSERT_NE(icon_, nullptr);
        top_ = MakeTop("top", 0, 0, 120, 100);
        KvTestPump();
        // The DC is held for the whole test and released in TearDown. The fill covers the full 120
        // x 100 client.
        dc_ = GetDC(top_);
        HBRUSH green = CreateSolidBrush(kBackground);
        RECT all{0, 0, 120, 100};
        FillRect(dc_, &all, green);
        DeleteObject(green);
    }
    void TearDown() override {
        ReleaseDC(top_, dc_);
        UserTest::TearDown();
    }
    // Reads back from the window's client area, where drawing through dc_ lands.
    COLORREF At(int x, int y) { return KvTestGetClientPixel(top_, x, y); }

    HICON icon_ = nullptr;
    HWND top_ = nullptr;
    HDC dc_ = nullptr;
};

TEST_F(IconsTest, AnIconIsFoundByModuleAndNameWithOneHandle) {
    // Names are matched without case, and each load returns the one handle.
    EXPECT_EQ(LoadIconA(Program(), "kvtesticon"), icon_) << "names without case";
    EXPECT_EQ(LoadIconA(Program(), "KvTestIcon"), icon_) << "the same handle each time";
    EXPECT_LT(reinterpret_cast<uintptr_t>(icon_), 0x80000000u);
    EXPECT_EQ(LoadIconA(Program(), "NoSuchIcon"), nullptr);
    EXPECT_EQ(LoadIconA(reinterpret_cast<HINSTANCE>(0x12340000), "KvTestIcon"), nullptr) << "another module";
    // A null instance looks only among system icons, where a program's icon name is not found.
    EXPECT_EQ(LoadIconA(nullptr, "KvTestIcon"), nullptr) << "a null instance asks for system icons";

    ASSERT_TRUE(KvRegisterIcon(Program(), MAKEINTRESOURCEA(7), 4, 4, kPixels.data()));
    // An icon registered under integer id 7 is also found by the string "#7".
    EXPECT_EQ(LoadIconA(Program(), "#7"), LoadIconA(Program(), MAKEINTRESOURCEA(7)));
    EXPECT_NE(LoadIconA(Program(), "#7"), nullptr);
}

TEST_F(IconsTest, SystemIconsKeepTheirNumbers) {
    HICON application = LoadIconA(nullptr, IDI_APPLICATION);
    EXPECT_NE(application, nullptr);
    // A system icon also keeps one handle, and a different id gives a different handle.
    EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), application);
    EXPECT_NE(LoadIconA(nullptr, IDI_ASTERISK), application);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(32511)), nullptr);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(32517)), nullptr);
}

struct BadRegistration {
    const char *what;
    HINSTANCE module;
    LPCSTR name;
    int width, height;
    const DWORD *pixels;
};

TEST_F(IconsTest, BadRegistrationsAreRefused) {
    // Each case breaks a single rule, and every one is refused.
    const BadRegistration cases[] = {
        {"no module", nullptr, "Bad", 4, 4, kPixels.data()},
        {"no name", Program(), nullptr, 4, 4, kPixels.data()},
        {"empty name", Program(), "", 4, 4, kPixels.data()},
        {"no pixels", Program(), "Bad", 4, 4, nullptr},
        {"zero width", Program(), "Bad", 0, 4, kPixels.data()},
        {"negative height", Program(), "Bad", 4, -4, kPixels.data()},
        {"too wide", Program(), "Bad", 257, 1, kPixels.data()},
    };
    for (const BadRegistration &c : cases) {
        EXPECT_FALSE(KvRegisterIcon(c.module, c.name, c.width, c.height, c.pixels)) << c.what;
    }
    // No refused registration left an icon named "Bad" behind.
    EXPECT_EQ(LoadIconA(Program(), "Bad"), nullptr);
}

struct DrawCase {
    const char *what;
    UINT flags;
    COLORREF transparent;  // what a transparent pixel leaves
    COLORREF red;          // what a red pixel gives
};

// DI_NORMAL uses the mask, so transparent pixels keep the background. DI_MASK alone leaves
// transparent pixels alone and turns opaque ones black. DI_IMAGE alone draws every pixel, and
// transparent ones come out black.
const DrawCase kDrawCases[] = {
    {"normal", DI_NORMAL, kBackground, RGB(255, 0, 0)},
    {"mask only", DI_MASK, kBackground, RGB(0, 0, 0)},
    {"image only", DI_IMAGE, RGB(0, 0, 0), RGB(255, 0, 0)},
};

TEST_F(IconsTest, DrawIconExCombinesMaskAndImage) {
    for (const DrawCase &c : kDrawCases) {
        SCOPED_TRACE(c.what);
        // From the element index the cases draw at x = 10, 20 and 30. A size of 0 x 0 draws the
        // icon at its own 4 x 4.
        const int x = 10 + 10 * static_cast<int>(&c - kDrawCases);
        ASSERT_TRUE(DrawIconEx(dc_, x, 20, icon_, 0, 0, 0, nullptr, c.flags));
        // (x, 20) and (x+3, 23) are the two transparent corners, while (x+1, 20) and (x, 23) are
        // red pixels.
        EXPECT_EQ(At(x, 20), c.transparent);
        EXPECT_EQ(At(x + 3, 23), c.transparent);
        EXPECT_EQ(At(x + 1, 20), c.red);
        EXPECT_EQ(At(x, 23), c.red);
        EXPECT_EQ(At(x + 4, 20), kBackground) << "right of the icon";
        EXPECT_EQ(At(x, 24), kBackground) << "below the icon";
    }
    // Flags of 0 ask for neither mask nor image, so nothing is drawn and the call fails.
    EXPECT_FALSE(DrawIconEx(dc_, 90, 20, icon_, 0, 0, 0, nullptr, 0)) << "nothing to draw";
    EXPECT_EQ(At(91, 20), kBackground);
}

TEST_F(IconsTest, DrawIconStretchesToTheSystemIconSize) {
    ASSERT_TRUE(DrawIcon(dc_, 10, 10, icon_));
    // Each icon pixel covers 8 x 8.
    EXPECT_EQ(At(10, 10), kBackground);
    EXPECT_EQ(At(17, 17), kBackground);
    // The 4 x 4 icon becomes 32 x 32 from (10, 10). (18, 10) is column 1, row 0, red; (41, 25) is
    // column 3, row 1, blue; (26, 26) is column 2, row 2, the half-alpha yellow.
    EXPECT_EQ(At(18, 10), RGB(255, 0, 0));
    EXPECT_EQ(At(10, 18), RGB(0, 0, 255));
    EXPECT_EQ(At(41, 25), RGB(0, 0, 255));
    EXPECT_EQ(At(26, 26), RGB(255, 255, 0)) << "half alpha is opaque";
    EXPECT_EQ(At(41, 41), kBackground) << "the transparent bottom-right corner";
    EXPECT_EQ(At(42, 10), kBackground);
    EXPECT_EQ(At(10, 42), kBackground);
}

TEST_F(IconsTest, AGivenSizeAndBrushFillTheIconsRectangle) {
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // At 8 x 12, each icon pixel covers 2 x 3. The brush fills the rectangle first, so transparent
    // pixels show white. (12, 10) is column 1, row 0, red; (17, 21) is column 3, row 3, a
    // transparent corner.
    ASSERT_TRUE(DrawIconEx(dc_, 10, 10, icon_, 8, 12, 0, white, DI_NORMAL));
    EXPECT_EQ(At(10, 10), RGB(255, 255, 255)) << "the brush under a transparent pixel";
    EXPECT_EQ(At(12, 10), RGB(255, 0, 0));
    EXPECT_EQ(At(10, 13), RGB(0, 0, 255));
    EXPECT_EQ(At(17, 21), RGB(255, 255, 255));
    // Just outside the 8 x 12 rectangle on the right and below, the background is untouched.
    EXPECT_EQ(At(18, 10), kBackground);
    EXPECT_EQ(At(10, 22), kBackground);
}

// An icon drawn across a child window's edge changes only the child's pixels.
TEST_F(IconsTest, DrawingIsClippedToTheWindow) {
    HWND child = MakeChild("child", top_, 1, 50, 50, 10, 10);
    KvTestPump();
    HDC childDc = GetDC(child);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT all{0, 0, 10, 10};
    FillRect(childDc, &all, black);
    // At 16 x 16 from (-4, -4), each icon pixel is 4 x 4. Child (0, 0) is icon column 1, row 1,
    // blue; (8, 7) is column 3, row 2, red; (9, 9) is the transparent corner, black under
    // DI_IMAGE.
    ASSERT_TRUE(DrawIconEx(childDc, -4, -4, icon_, 16, 16, 0, nullptr, DI_IMAGE));
    ReleaseDC(child, childDc);
    EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), RGB(0, 0, 255)) << "icon row 1";
    EXPECT_EQ(KvTestGetClientPixel(child, 8, 7), RGB(255, 0, 0));
    EXPECT_EQ(KvTestGetClientPixel(child, 9, 9), RGB(0, 0, 0)) << "a transparent pixel drawn as its image only";
    // Pixels of the parent just outside the child keep the green, though the icon's rectangle
    // extends over them.
    EXPECT_EQ(At(49, 49), kBackground);
    EXPECT_EQ(At(60, 55), kBackground);
    EXPECT_EQ(At(55, 60), kBackground);
}

TEST_F(IconsTest, HandlesThatAreNoModuleIconDrawNothing) {
    // A system icon handle, an unknown handle, a null icon and a null DC each fail and leave the
    // background.
    EXPECT_FALSE(DrawIcon(dc_, 10, 10, LoadIconA(nullptr, IDI_APPLICATION)));
    EXPECT_FALSE(DrawIcon(dc_, 10, 10, reinterpret_cast<HICON>(0x7FC0FFFF)));
    EXPECT_FALSE(DrawIcon(dc_, 10, 10, nullptr));
    EXPECT_FALSE(DrawIcon(nullptr, 10, 10, icon_));
    EXPECT_EQ(At(10, 10), kBackground);
    EXPECT_EQ(At(20, 20), kBackground);
}

}  // namespace
}  // namespace usertest
