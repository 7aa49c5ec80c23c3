// Update regions and painting: fErase and rcPaint, erasing with the class
// brush, the children of a parent without WS_CLIPCHILDREN, paint order,
// UpdateWindow, clipping and the painted-pixel count.
#include <map>

#include "msg_log.h"

namespace usertest {
namespace {

// What the probe windows saw of their last paint.
struct PaintSeen {
    // Counts of WM_PAINT and WM_ERASEBKGND messages since the entry was last reset.
    int paints = 0;
    int erases = 0;
    // A copy of the last BeginPaint result, which is kept after EndPaint so tests can read fErase
    // and rcPaint.
    PAINTSTRUCT ps{};
    COLORREF fill = CLR_INVALID;  // the paint fills its whole client with this, when set
};
// Keyed by handle; operator[] makes a zeroed entry on a window's first message, so windows need no
// sign-up. SetUp empties the map, and tests reset one window with PaintSeen{} before the step they
// check.
std::map<HWND, PaintSeen> &Seen() {
    static std::map<HWND, PaintSeen> seen;
    return seen;
}

// Logs like LoggingProc but answers WM_PAINT itself; WM_ERASEBKGND still goes to DefWindowProcA,
// which erases with the class brush.
LRESULT CALLBACK ProbeProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageLog::Get().Add(wnd, msg, wParam, lParam);
    PaintSeen &seen = Seen()[wnd];
    if (msg == WM_ERASEBKGND) ++seen.erases;
    if (msg == WM_PAINT) {
        ++seen.paints;
        // BeginPaint fills seen.ps and validates the update region; the fill below then reaches
        // only the pixels inside that region.
        HDC dc = BeginPaint(wnd, &seen.ps);
        if (seen.fill != CLR_INVALID) {
            RECT all;
            GetClientRect(wnd, &all);
            // A brush is made and deleted on every paint; PaintsLeaveNoDrawingObjectsBehind counts
            // brushes around this.
            HBRUSH brush = CreateSolidBrush(seen.fill);
            FillRect(dc, &all, brush);
            DeleteObject(brush);
        }
        EndPaint(wnd, &seen.ps);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

class PaintTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        Seen().clear();
        // The red brush belongs to the fixture and is deleted in TearDown, after
        // UserTest::TearDown has reset the host.
        red = CreateSolidBrush(RGB(255, 0, 0));
        // With no class brush, DefWindowProcA has nothing to erase with, so the window keeps
        // whatever was drawn in it before.
        Register("ProbeNone", nullptr);
        Register("ProbeWhite", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // System-colour form of a class brush: the +1 keeps colour index 0 from reading as a null
        // brush. The tests expect RGB(192, 192, 192) from it.
        Register("ProbeFace", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        Register("ProbeRed", red);
        // The parent of every probe window in the tests below.
        top = MakeTop("top", 0, 0, 200, 100);
    }
    void TearDown() override {
        UserTest::TearDown();
        DeleteObject(red);
    }
    // All four classes share ProbeProc and differ only in their background brush.
    void Register(const char *name, HBRUSH brush) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ProbeProc;
        wc.hbrBackground = brush;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    HWND Probe(const char *cls, const char *name, HWND parent, int x, int y, int w, int h,
               DWORD style = WS_CHILD | WS_VISIBLE) {
        HWND wnd = CreateWindowExA(0, cls, name, style, x, y, w, h, parent, nullptr, nullptr, nullptr);
        MessageLog::Get().Name(wnd, name);
        return wnd;
    }

    HBRUSH red = nullptr;
    HWND top = nullptr;
};

TEST_F(PaintTest, EraseFlagAndBackgroundFollowTheClassBrush) {
    struct Case {
        const char *cls;
        BOOL erase;
        int erases;       // WM_ERASEBKGND messages
        BOOL fErase;      // what BeginPaint reports
        COLORREF inside;  // pixel inside the invalid rectangle afterwards
    };
    // A class brush lets DefWindowProcA erase, so BeginPaint reports fErase FALSE. With no brush
    // nothing is erased, so fErase stays TRUE. A FALSE erase argument sends no WM_ERASEBKGND, and
    // the pixel keeps the black fill.
    static const Case kCases[] = {
        {"ProbeNone", TRUE, 1, TRUE, RGB(0, 0, 0)},
        {"ProbeNone", FALSE, 0, FALSE, RGB(0, 0, 0)},
        {"ProbeWhite", TRUE, 1, FALSE, RGB(255, 255, 255)},
        {"ProbeWhite", FALSE, 0, FALSE, RGB(0, 0, 0)},
        {"ProbeFace", TRUE, 1, FALSE, RGB(192, 192, 192)},
        {"ProbeRed", TRUE, 1, FALSE, RGB(255, 0, 0)},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.cls) + (c.erase ? " erase" : " no erase"));
        HWND wnd = Probe(c.cls, "probe", top, 10, 10, 40, 30);
        KvTestPump();
        HDC dc = GetDC(wnd);
        RECT all{0, 0, 40, 30};
        // Filling with black first makes any erase show up as a change of colour.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(wnd, dc);
        // The entry is reset after the first paint from showing the window, so the counts cover
        // only the invalidation below.
        Seen()[wnd] = PaintSeen{};
        RECT part{5, 6, 15, 16};
        InvalidateRect(wnd, &part, c.erase);
        KvTestPump();
        const PaintSeen &seen = Seen()[wnd];
        EXPECT_EQ(seen.paints, 1);
        EXPECT_EQ(seen.erases, c.erases);
        EXPECT_EQ(seen.ps.fErase, c.fErase);
        EXPECT_EQ(seen.ps.rcPaint.left, 5);
        EXPECT_EQ(seen.ps.rcPaint.top, 6);
        EXPECT_EQ(seen.ps.rcPaint.right, 15);
        EXPECT_EQ(seen.ps.rcPaint.bottom, 16);
        EXPECT_EQ(KvTestGetClientPixel(wnd, 5, 6), c.inside);
        // Pixel (4, 6) lies just left of part, which spans x 5 to 14.
        EXPECT_EQ(KvTestGetClientPixel(wnd, 4, 6), RGB(0, 0, 0)) << "erasing stays inside the update region";
        DestroyWindow(wnd);
    }
}

TEST_F(PaintTest, AnEraseRequestStaysUntilThePaintWhateverComesAfter) {
    HWND wnd = Probe("ProbeWhite", "probe", top, 0, 0, 50, 50);
    KvTestPump();
    Seen()[wnd] = PaintSeen{};
    RECT a{0, 0, 10, 10}, b{20, 20, 30, 25};
    // Rectangle a asks for an erase and b does not; the later FALSE does not cancel the pending
    // erase.
    InvalidateRect(wnd, &a, TRUE);
    InvalidateRect(wnd, &b, FALSE);
    // The count is reset after invalidating but before pumping, so it covers only this paint.
    KvTestResetPaintedPixels();
    KvTestPump();
    EXPECT_EQ(Seen()[wnd].erases, 1);
    EXPECT_EQ(Seen()[wnd].ps.rcPaint.left, 0);
    EXPECT_EQ(Seen()[wnd].ps.rcPaint.right, 30) << "rcPaint bounds the whole update region";
    EXPECT_EQ(Seen()[wnd].ps.rcPaint.bottom, 25);
    // Rectangle a covers 10 × 10 = 100 pixels and b covers 10 × 5 = 50. rcPaint spans x 0 to 30,
    // but the 150 pixels counted are only those inside the two rectangles.
    EXPECT_EQ(KvTestPaintedPixels(), 100 + 50) << "only the two rectangles are validated";
}

TEST_F(PaintTest, PaintedPixelsCountOverlapsOnceAndIgnoreWhatLiesOutside) {
    HWND wnd = Probe("ProbeNone", "probe", top, 0, 0, 50, 50);
    KvTestPump();
    KvTestResetPaintedPixels();
    RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, outside{45, 45, 80, 80};
    InvalidateRect(wnd, &a, FALSE);
    InvalidateRect(wnd, &b, FALSE);
    InvalidateRect(wnd, &outside, FALSE);
    KvTestPump();
    // a and b hold 100 pixels each, minus their 5 × 5 overlap counted once. The outside rectangle
    // is cut to the client's corner, x 45 to 50 and y 45 to 50, adding 25: 200 in all.
    EXPECT_EQ(KvTestPaintedPixels(), 100 + 100 - 25 + 25);
}

TEST_F(PaintTest, InvalidatingAParentReachesTheChildrenOnlyWithoutClipChildren) {
    struct Case {
        DWORD parentStyle;
        bool childInvalid;
    };
    static const Case kCases[] = {{WS_CHILD | WS_VISIBLE, true},
                                  {WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, false}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.childInvalid ? "without WS_CLIPCHILDREN" : "with WS_CLIPCHILDREN");
        HWND parent = Probe("ProbeNone", "parent", top, 0, 0, 100, 80, c.parentStyle);
        HWND kid = Probe("ProbeNone", "kid", parent, 30, 20, 20, 20);
        KvTestPump();
        // r spans parent x 40 to 100, y 0 to 30. The kid spans x 30 to 50, y 20 to 40. They
        // overlap at parent x 40 to 50, y 20 to 30, which in kid coordinates is (10, 0)–(20, 10),
        // as checked below.
        RECT r{40, 0, 100, 30};  // covers the kid's top-right part
        InvalidateRect(parent, &r, TRUE);
        RECT update;
        // Passing FALSE reads the update region without erasing it.
        EXPECT_TRUE(GetUpdateRect(parent, &update, FALSE));
        EXPECT_EQ(GetUpdateRect(kid, &update, FALSE), c.childInvalid ? TRUE : FALSE);
        if (c.childInvalid) {
            EXPECT_EQ(update.left, 10);
            EXPECT_EQ(update.top, 0);
            EXPECT_EQ(update.right, 20);
            EXPECT_EQ(update.bottom, 10);
        }
        ValidateRect(parent, nullptr);
        EXPECT_FALSE(GetUpdateRect(parent, &update, FALSE));
        EXPECT_EQ(GetUpdateRect(kid, &update, FALSE), c.childInvalid ? TRUE : FALSE)
            << "validating a parent leaves its children as they were";
        DestroyWindow(parent);
    }
}

// The grandkid is invalidated before the parent, yet paints arrive parent, kid, grandkid. The kid
// is invalid only because the parent lacks WS_CLIPCHILDREN. UpdateWindow delivers the paints
// directly, so they log as sent.
TEST_F(PaintTest, ParentsPaintBeforeChildrenAndUpdateWindowPaintsAtOnce) {
    HWND parent = Probe("ProbeNone", "parent", top, 0, 0, 100, 80);
    HWND kid = Probe("ProbeNone", "kid", parent, 30, 20, 20, 20);
    HWND grandkid = Probe("ProbeNone", "grandkid", kid, 0, 0, 5, 5);
    KvTestPump();
    MessageLog::Get().Ignore({WM_ERASEBKGND});
    MessageLog::Get().Clear();
    InvalidateRect(grandkid, nullptr, FALSE);
    InvalidateRect(parent, nullptr, FALSE);
    UpdateWindow(parent);
    static const std::vector<Expected> kUpdate = {
        {"parent", WM_PAINT, kSent, 0, 0},
        {"kid", WM_PAINT, kSent, 0, 0},
        {"grandkid", WM_PAINT, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(kUpdate, "UpdateWindow on a parent with two generations under it");
    MessageLog::Get().Clear();
    EXPECT_EQ(KvTestPump(), 0) << "nothing left to paint";
    UpdateWindow(parent);
    EXPECT_TRUE(MessageLog::Get().Entries().empty()) << "UpdateWindow with nothing invalid paints nothing";

    // The same two invalidations, delivered by the pump instead, arrive in the same order but as
    // posted messages.
    InvalidateRect(grandkid, nullptr, FALSE);
    InvalidateRect(parent, nullptr, FALSE);
    KvTestPump();
    static const std::vector<Expected> kQueued = {
        {"parent", WM_PAINT, kPosted, 0, 0},
        {"kid", WM_PAINT, kPosted, 0, 0},
        {"grandkid", WM_PAINT, kPosted, 0, 0},
    };
    EXPECT_SEQUENCE(kQueued, "the same paints through the queue");
}

// Without WS_VISIBLE the window collects no update region, so nothing is painted until ShowWindow.
// Showing it then invalidates the whole 30 × 20 client, with an erase.
TEST_F(PaintTest, HiddenWindowsCollectNothingAndShowingInvalidatesThemWhole) {
    HWND wnd = Probe("ProbeWhite", "probe", top, 0, 0, 30, 20, WS_CHILD);
    InvalidateRect(wnd, nullptr, TRUE);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(wnd, &update, FALSE));
    KvTestPump();
    EXPECT_EQ(Seen()[wnd].paints, 0);
    ShowWindow(wnd, SW_SHOW);
    KvTestPump();
    EXPECT_EQ(Seen()[wnd].paints, 1);
    EXPECT_EQ(Seen()[wnd].erases, 1);
    EXPECT_EQ(Seen()[wnd].ps.rcPaint.right, 30);
    EXPECT_EQ(Seen()[wnd].ps.rcPaint.bottom, 20);
}

TEST_F(PaintTest, APaintDrawsOnlyInsideItsUpdateRegion) {
    HWND wnd = Probe("ProbeWhite", "probe", top, 0, 0, 40, 40);
    KvTestPump();
    // The probe fills its whole client in blue, yet only the invalid rectangle (10, 10)–(20, 20)
    // changes. Its right and bottom edges are exclusive, so (19, 19) turns blue while (20, 19) and
    // (9, 10) stay white.
    Seen()[wnd].fill = RGB(0, 0, 255);
    RECT part{10, 10, 20, 20};
    InvalidateRect(wnd, &part, FALSE);
    KvTestPump();
    EXPECT_EQ(KvTestGetClientPixel(wnd, 10, 10), RGB(0, 0, 255));
    EXPECT_EQ(KvTestGetClientPixel(wnd, 19, 19), RGB(0, 0, 255));
    EXPECT_EQ(KvTestGetClientPixel(wnd, 20, 19), RGB(255, 255, 255));
    EXPECT_EQ(KvTestGetClientPixel(wnd, 9, 10), RGB(255, 255, 255));
}

// A window is clipped by the siblings above it only with WS_CLIPSIBLINGS;
// without it, it draws over them (a group box on top of the controls inside
// it must not hide them).
TEST_F(PaintTest, ADeviceContextLeavesOutHigherSiblingsAndClippedChildren) {
    struct Case {
        DWORD parentStyle;
        COLORREF underChild;
    };
    // Without WS_CLIPCHILDREN the parent's black fill covers its children, so upper turns black;
    // with it, upper stays white.
    static const Case kCases[] = {{WS_CHILD | WS_VISIBLE, RGB(0, 0, 0)},
                                  {WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, RGB(255, 255, 255)}};
    for (const Case &c : kCases) {
        HWND parent = Probe("ProbeWhite", "parent", top, 0, 0, 100, 80, c.parentStyle);
        HWND upper = Probe("ProbeWhite", "upper", parent, 10, 10, 30, 30);
        // lower, which has WS_CLIPSIBLINGS, overlaps upper. Its (5, 5) is parent (25, 25), inside
        // upper, and stays white. Its (25, 25) is parent (45, 45), outside upper, and turns gray.
        HWND lower = Probe("ProbeWhite", "lower", parent, 20, 20, 30, 30, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
        KvTestPump();
        HDC dc = GetDC(lower);
        RECT all{0, 0, 30, 30};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        ReleaseDC(lower, dc);
        EXPECT_EQ(KvTestGetClientPixel(lower, 5, 5), RGB(255, 255, 255)) << "covered by the sibling above";
        EXPECT_EQ(KvTestGetClientPixel(lower, 25, 25), RGB(128, 128, 128));
        dc = GetDC(parent);
        RECT whole{0, 0, 100, 80};
        FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(parent, dc);
        EXPECT_EQ(KvTestGetClientPixel(upper, 1, 1), c.underChild);
        // Parent point (90, 70) lies outside both children, so it is black in either case.
        EXPECT_EQ(KvTestGetClientPixel(parent, 90, 70), RGB(0, 0, 0));
        DestroyWindow(parent);
    }
}

// Here lower lacks WS_CLIPSIBLINGS, so its fill covers upper where the two overlap. Lower (5, 5)
// and upper (15, 15) are both parent (25, 25) and turn gray. Upper (5, 5) is parent (15, 15),
// outside lower, and stays white.
TEST_F(PaintTest, WithoutClipSiblingsAWindowDrawsOverTheSiblingsAboveIt) {
    HWND parent = Probe("ProbeWhite", "parent", top, 0, 0, 100, 80, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND upper = Probe("ProbeWhite", "upper", parent, 10, 10, 30, 30);
    HWND lower = Probe("ProbeWhite", "lower", parent, 20, 20, 30, 30);
    KvTestPump();
    HDC dc = GetDC(lower);
    RECT all{0, 0, 30, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    ReleaseDC(lower, dc);
    EXPECT_EQ(KvTestGetClientPixel(lower, 5, 5), RGB(128, 128, 128)) << "drawn over the sibling above";
    EXPECT_EQ(KvTestGetClientPixel(upper, 15, 15), RGB(128, 128, 128));
    EXPECT_EQ(KvTestGetClientPixel(upper, 5, 5), RGB(255, 255, 255)) << "outside the lower window";
}

TEST_F(PaintTest, GetUpdateRectCanEraseAtOnce) {
    HWND wnd = Probe("ProbeFace", "probe", top, 0, 0, 40, 40);
    KvTestPump();
    RECT part{0, 0, 8, 8};
    InvalidateRect(wnd, &part, TRUE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(wnd, &update, TRUE));
    // One erase comes from the paint after the window was shown, and one from the GetUpdateRect
    // call with TRUE.
    EXPECT_EQ(Seen()[wnd].erases, 2);
    EXPECT_EQ(KvTestGetClientPixel(wnd, 7, 7), RGB(192, 192, 192));
    KvTestPump();
    EXPECT_EQ(Seen()[wnd].erases, 2) << "erased once only";
    // The region was already erased, so the later paint sends no WM_ERASEBKGND and reports fErase
    // FALSE.
    EXPECT_FALSE(Seen()[wnd].ps.fErase);
}

TEST_F(PaintTest, PaintsLeaveNoDrawingObjectsBehind) {
    HWND wnd = Probe("ProbeRed", "probe", top, 0, 0, 40, 40);
    Seen()[wnd].fill = RGB(1, 2, 3);
    KvTestPump();
    KVTEST_GDI_COUNTS before;
    KvTestGetGdiCounts(&before);
    // Fifty rounds of erase, paint (which creates and deletes a brush) and GetDC/ReleaseDC must
    // leave the counts of DCs, brushes and regions unchanged.
    for (int i = 0; i < 50; ++i) {
        InvalidateRect(wnd, nullptr, TRUE);
        KvTestPump();
        HDC dc = GetDC(wnd);
        ReleaseDC(wnd, dc);
    }
    KVTEST_GDI_COUNTS after;
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.regions, before.regions);
}

}  // namespace
}  // namespace usertest
