/* The check box's class, its state block and accessors, the bitmap mark and
 * the paths taken when the block is missing. */
#include "control_test_harness.h"

#include <cstring>
#include <iterator>

#include "controls/checkbox.h"

namespace {

constexpr COLORREF kLight = RGB(192, 192, 192);

class CheckBoxState : public ControlTest {
protected:
    HWND MakeBox(int id = 141)
    {
        HWND box = CheckBoxCreate(id, parent_, 20, 20, 12, 13);
        // MakeBox pumps and clears the log, so each test's log starts after creation.
        EXPECT_NE(box, nullptr);
        Pump();
        ClearLog();
        return box;
    }
    std::string BitmapName(HWND box)
    {
        char buffer[CHECKBOX_BITMAP_NAME_SIZE];
        // The buffer is filled with 'x' so the memchr check fails if the getter writes no
        // terminator.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(CheckBoxGetBitmapName(box, buffer), buffer);
        EXPECT_NE(std::memchr(buffer, '\0', sizeof buffer), nullptr) << "terminated within the buffer";
        return buffer;
    }
};

TEST_F(CheckBoxState, ClassAndWindow)
{
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(instance_, CHECKBOX_CLASS_NAME, &wc));
    EXPECT_EQ(wc.style, 0u) << "no double clicks, no redraw on resize";
    EXPECT_EQ(wc.cbClsExtra, 0);
    // The four extra bytes form the one slot at offset 0 that the tests read as the state block's
    // handle.
    EXPECT_EQ(wc.cbWndExtra, 4);
    EXPECT_EQ(wc.hbrBackground, nullptr);
    EXPECT_EQ(wc.hIcon, nullptr);
    EXPECT_EQ(wc.hCursor, LoadCursorA(NULL, IDC_ARROW));

    HWND box = MakeBox(139);
    EXPECT_EQ(GetDlgCtrlID(box), 139);
    EXPECT_EQ(GetParent(box), parent_);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE | WS_TABSTOP),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    EXPECT_EQ(GetWindowLongA(box, GWL_HINSTANCE), GetWindowLongA(parent_, GWL_HINSTANCE));
    RECT client;
    GetClientRect(box, &client);
    EXPECT_EQ(client.right, 12);
    EXPECT_EQ(client.bottom, 13);
    char name[32];
    GetClassNameA(box, name, sizeof name);
    // The class name is checked through the window as well as through CHECKBOX_CLASS_NAME.
    EXPECT_STREQ(name, "QXCheckBox");
}

TEST_F(CheckBoxState, FreshBoxIsOffBlackAndUnnamed)
{
    HWND box = MakeBox();
    EXPECT_EQ(CheckBoxGetCheck(box), 0);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(CheckBoxGetMarkColor(box), 0u);
    EXPECT_EQ(BitmapName(box), "");
}

TEST_F(CheckBoxState, SettersReturnThePreviousValue)
{
    HWND box = MakeBox();
    EXPECT_EQ(CheckBoxSetCheck(box, 1), 0);
    // Any LONG is stored unchanged, including 7 and -3, and each setter returns the value it
    // replaced.
    EXPECT_EQ(CheckBoxSetCheck(box, 7), 1);
    EXPECT_EQ(CheckBoxSetCheck(box, -3), 7);
    EXPECT_EQ(CheckBoxGetCheck(box), -3);
    EXPECT_EQ(CheckBoxSetMarkColor(box, 0x0000FF00), 0u);
    EXPECT_EQ(CheckBoxSetMarkColor(box, 0x000000FF), 0x0000FF00u);
    EXPECT_EQ(CheckBoxGetMarkColor(box), 0x000000FFu);
    // The whole log is scanned, not only the watched messages, so no WM_COMMAND of any kind may
    // appear.
    for (const LoggedMsg &m : Log())
        EXPECT_NE(m.message, static_cast<UINT>(WM_COMMAND)) << "the owner's changes are not notified";
}

struct NameCase {
    const char *name;
    int result;
    const char *stored; /* what the box holds afterwards */
};

TEST_F(CheckBoxState, BitmapNamesUpToFifteenCharacters)
{
    // A result of 0 means the name was stored and 1 means it was refused. A refusal keeps the old
    // name. An empty string is accepted and clears it.
    static const NameCase kCases[] = {
        {"Mark", 0, "Mark"},
        {"FifteenCharsAbc", 0, "FifteenCharsAbc"},
        /* one more does not fit: refused, the old name stays */
        {"SixteenCharsAbcd", 1, "FifteenCharsAbc"},
        {"AVeryLongBitmapResourceName", 1, "FifteenCharsAbc"},
        {NULL, 1, "FifteenCharsAbc"},
        {"", 0, ""},
    };
    HWND box = MakeBox();
    // All rows run on one box in order, so each stored value depends on the rows before it.
    for (const NameCase &c : kCases) {
        const char *label = c.name ? c.name : "(null)";
        EXPECT_EQ(CheckBoxSetBitmapName(box, c.name), c.result) << label;
        EXPECT_EQ(BitmapName(box), c.stored) << label;
    }
}

TEST_F(CheckBoxState, GetBitmapNameToleratesNoBuffer)
{
    HWND box = MakeBox();
    // A NULL buffer gives back NULL and does not crash.
    EXPECT_EQ(CheckBoxGetBitmapName(box, NULL), nullptr);
}

TEST_F(CheckBoxState, BlockLivesAsLongAsTheWindow)
{
    // The count is relative, so blocks held by other objects in the process do not matter. Each
    // box adds exactly one block.
    const int before = KvTestLiveGlobalBlocks();
    HWND box = MakeBox();
    EXPECT_EQ(KvTestLiveGlobalBlocks(), before + 1);
    // The LONG is widened through ULONG so a handle with its top bit set is not sign-extended into
    // a different pointer.
    HGLOBAL block = reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(box, 0))));
    ASSERT_NE(block, nullptr);
    // The block holds exactly 24 bytes.
    EXPECT_EQ(GlobalSize(block), 24u);
    DestroyWindow(box);
    EXPECT_EQ(KvTestLiveGlobalBlocks(), before);
}

TEST_F(CheckBoxState, BlockIsUnlockedAfterEveryAccess)
{
    HWND box = MakeBox();
    CheckBoxSetCheck(box, 1);
    CheckBoxSetMarkColor(box, 0xFF);
    CheckBoxSetBitmapName(box, "Mark");
    char name[CHECKBOX_BITMAP_NAME_SIZE];
    CheckBoxGetBitmapName(box, name);
    CheckBoxToggle(box);
    Pump();
    HGLOBAL block = reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(box, 0))));
    /* a moveable block that is not locked can be freed and reallocated;
     * GlobalUnlock reports FALSE once the lock count is back to zero */
    ASSERT_NE(GlobalLock(block), nullptr);
    // If any accessor above had left a lock, this unlock would leave the count at 1 and
    // GlobalUnlock would return TRUE.
    EXPECT_FALSE(GlobalUnlock(block));
}

TEST_F(CheckBoxState, WithoutBlockReadsZeroAndIgnoresWrites)
{
    // Only the next allocation fails, which is the box's state block. The window itself is still
    // created.
    KvTestFailNextAllocs(1);
    HWND box = MakeBox();
    ASSERT_NE(box, nullptr) << "the window exists without its block";
    EXPECT_EQ(GetWindowLongA(box, 0), 0);

    // Without a block, each getter and setter returns 0. CheckBoxSetBitmapName returns 1, as it
    // does when refusing a name.
    EXPECT_EQ(CheckBoxSetCheck(box, 1), 0);
    EXPECT_EQ(CheckBoxGetCheck(box), 0);
    EXPECT_EQ(SendMessageA(box, BM_SETCHECK, 1, 0), 0);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(CheckBoxSetMarkColor(box, 0xFF), 0u);
    EXPECT_EQ(CheckBoxGetMarkColor(box), 0u);
    EXPECT_EQ(CheckBoxSetBitmapName(box, "Mark"), 1);
    char name[CHECKBOX_BITMAP_NAME_SIZE];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(CheckBoxGetBitmapName(box, name), nullptr) << "0, as from every accessor without a block";
    EXPECT_EQ(name[0], '\0') << "the buffer is still emptied";
    Pump();

    /* it still paints, as off */
    EXPECT_EQ(Pixel(box, 1, 1), RGB(128, 128, 128));
    // The inside is light with no mark, as for a box that is off.
    EXPECT_EQ(Pixel(box, 6, 6), kLight);

    /* a toggle notifies the state it could not change */
    ClearLog();
    static const ExpectedMsg kExpected[] = {
        {WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(141, 0), kControl, 0},
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0}, /* the focus repaint; the toggle repainted nothing */
    };
    // The sequence has no repaint before WM_COMMAND, unlike a click on a box that has its block.
    Click(box, 6, 6);
    ExpectSequence(kExpected, box, "click on a box without block");
    DestroyWindow(box);
}

TEST_F(CheckBoxState, FailedLockReadsZeroOnce)
{
    HWND box = MakeBox();
    CheckBoxSetCheck(box, 1);
    // Only one lock fails, so the first read gives 0 and the next read gives the stored 1 again.
    KvTestFailNextLocks(1);
    EXPECT_EQ(CheckBoxGetCheck(box), 0);
    EXPECT_EQ(CheckBoxGetCheck(box), 1);
    KvTestFailNextLocks(1);
    EXPECT_EQ(CheckBoxSetCheck(box, 0), 0) << "a write that cannot lock changes nothing";
    EXPECT_EQ(CheckBoxGetCheck(box), 1);
    KvTestFailNextLocks(1);
    // A failed lock makes the name setter return 1, the same as a refused name.
    EXPECT_EQ(CheckBoxSetBitmapName(box, "Mark"), 1);
}

/* A 20 x 20 bitmap whose pixel (x, y) has red x and green y. */
struct TestBitmap {
    static constexpr int kSize = 20;
    DWORD pixels[kSize * kSize];
    TestBitmap()
    {
        for (int y = 0; y < kSize; y++)
            for (int x = 0; x < kSize; x++)
                pixels[y * kSize + x] = (static_cast<DWORD>(x) << 16) | (static_cast<DWORD>(y) << 8) | 0x80;
    }
};

TEST_F(CheckBoxState, BitmapMarkIsItsMiddleCutToTheInside)
{
    static const TestBitmap kBitmap;
    ASSERT_TRUE(KvRegisterBitmap(instance_, "GradientMark", TestBitmap::kSize, TestBitmap::kSize, kBitmap.pixels));
    HWND box = MakeBox();
    // A red mark colour is set, yet the expected pixels contain no red dot, so the bitmap replaces
    // the dot.
    CheckBoxSetMarkColor(box, 0xFF);
    ASSERT_EQ(CheckBoxSetBitmapName(box, "GradientMark"), 0);
    // Client (x, y) shows source (x + 4, y + 4). The bitmap's centre (10, 10) lands on the
    // inside's centre (6, 6), so client (2, 2) shows source (6, 6).
    CheckBoxSetCheck(box, 1);
    /* inside (2, 2, 10, 11): 8 x 9 pixels from source (6, 6) */
    for (int y = 2; y < 11; y++)
        for (int x = 2; x < 10; x++)
            ASSERT_EQ(Pixel(box, x, y), RGB(x + 4, y + 4, 0x80)) << "(" << x << ", " << y << ")";
    EXPECT_EQ(Pixel(box, 1, 2), RGB(128, 128, 128)) << "frame untouched";
    EXPECT_EQ(Pixel(box, 10, 5), RGB(255, 255, 255)) << "frame untouched";
}

TEST_F(CheckBoxState, SmallBitmapIsCentred)
{
    static const DWORD kBlue[4] = {0x0000C0, 0x0000C0, 0x0000C0, 0x0000C0};
    ASSERT_TRUE(KvRegisterBitmap(instance_, "Dot2", 2, 2, kBlue));
    HWND box = MakeBox();
    CheckBoxSetBitmapName(box, "Dot2");
    CheckBoxSetCheck(box, 1);
    /* centre (6, 6) less half the size */
    EXPECT_EQ(Pixel(box, 5, 5), RGB(0, 0, 0xC0));
    // A 2 x 2 bitmap covers (5, 5) through (6, 6). Its neighbours at (4, 5) and (7, 6) stay light.
    EXPECT_EQ(Pixel(box, 6, 6), RGB(0, 0, 0xC0));
    EXPECT_EQ(Pixel(box, 4, 5), kLight);
    EXPECT_EQ(Pixel(box, 7, 6), kLight);
    CheckBoxSetCheck(box, 0);
    // Switching off erases the bitmap as well as the dot.
    EXPECT_EQ(Pixel(box, 5, 5), kLight);
}

TEST_F(CheckBoxState, UnknownBitmapDrawsNoMarkAndLeaksNothing)
{
    HWND box = MakeBox();
    CheckBoxSetMarkColor(box, 0xFF);
    // The unknown name is stored without a check. The failure only shows when the box paints.
    CheckBoxSetBitmapName(box, "NoSuchBitmap");
    const KVTEST_GDI_COUNTS before = GdiCounts();
    CheckBoxSetCheck(box, 1);
    // Even with a red mark colour set, an unknown bitmap leaves the whole inside light instead of
    // falling back to the dot.
    for (int y = 2; y < 11; y++)
        for (int x = 2; x < 10; x++)
            ASSERT_EQ(Pixel(box, x, y), kLight) << "(" << x << ", " << y << ")";
    const KVTEST_GDI_COUNTS after = GdiCounts();
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.dcs, before.dcs);
}

TEST_F(CheckBoxState, BitmapPaintsLeakNothing)
{
    static const TestBitmap kBitmap;
    ASSERT_TRUE(KvRegisterBitmap(instance_, "GradientMark", TestBitmap::kSize, TestBitmap::kSize, kBitmap.pixels));
    HWND box = MakeBox();
    CheckBoxSetBitmapName(box, "GradientMark");
    const KVTEST_GDI_COUNTS before = GdiCounts();
    for (int i = 0; i < 50; i++)
        CheckBoxToggle(box);
    Pump();
    const KVTEST_GDI_COUNTS after = GdiCounts();
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.pens, before.pens);
}

} // namespace
