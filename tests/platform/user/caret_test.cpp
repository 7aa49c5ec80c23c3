// The caret: inverted pixels, the grey caret, blinking on the virtual
// clock, hiding counts, moving, and hiding during a paint.
#include "msg_log.h"

namespace usertest {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// 255 XOR 0x80 is 127 in each channel, which is what a grey caret leaves on the white client area.
constexpr COLORREF kGreyOnWhite = RGB(127, 127, 127);  // white XOR 0x808080

class CaretTest : public UserTest {
protected:
    // Pumping first lets the windows paint before the log is cleared, so each test sees only the
    // messages its own steps cause.
    void SetUp() override {
        UserTest::SetUp();
        top = MakeTop("top", 0, 0, 100, 100);
        child = MakeChild("child", top, 1, 10, 10, 40, 40);
        KvTestPump();
        MessageLog::Get().Clear();
    }
    HWND top = nullptr, child = nullptr;
};

TEST_F(CaretTest, AGreyCaretInvertsTheHighBitOfItsPixelsWhenShown) {
    // A bitmap handle of 1 asks for a grey caret, as caret.grey confirms below; 6 by 4 pixels at
    // (3,5) cover x 3..8 and y 5..8, hence grey at (8,8) and white at (9,8) and (8,9).
    ASSERT_TRUE(CreateCaret(child, reinterpret_cast<HBITMAP>(1), 6, 4));
    SetCaretPos(3, 5);
    EXPECT_EQ(KvTestGetClientPixel(child, 3, 5), kWhite) << "a new caret is hidden";
    ASSERT_TRUE(ShowCaret(child));
    EXPECT_EQ(KvTestGetClientPixel(child, 3, 5), kGreyOnWhite);
    EXPECT_EQ(KvTestGetClientPixel(child, 8, 8), kGreyOnWhite);
    EXPECT_EQ(KvTestGetClientPixel(child, 9, 8), kWhite);
    EXPECT_EQ(KvTestGetClientPixel(child, 8, 9), kWhite);
    KVTEST_CARET caret;
    ASSERT_TRUE(KvTestGetCaret(&caret));
    EXPECT_EQ(caret.owner, child);
    EXPECT_EQ(caret.x, 3);
    EXPECT_EQ(caret.y, 5);
    EXPECT_EQ(caret.width, 6);
    EXPECT_EQ(caret.height, 4);
    EXPECT_TRUE(caret.visible);
    EXPECT_TRUE(caret.grey);
    // Destroying the caret puts its pixels back, and a second DestroyCaret fails because no caret
    // is left.
    EXPECT_TRUE(DestroyCaret());
    EXPECT_EQ(KvTestGetClientPixel(child, 3, 5), kWhite);
    EXPECT_FALSE(KvTestGetCaret(&caret));
    EXPECT_FALSE(DestroyCaret());
}

TEST_F(CaretTest, ASolidCaretInvertsEveryBit) {
    CreateCaret(child, nullptr, 2, 3);
    ShowCaret(child);
    // A solid caret XORs every bit, turning white into black; (1,2) is the last pixel of its
    // 2-by-3 area.
    EXPECT_EQ(KvTestGetClientPixel(child, 1, 2), RGB(0, 0, 0));
}

TEST_F(CaretTest, ItBlinksEvery530MillisecondsWithoutAnyMessage) {
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    CreateCaret(child, reinterpret_cast<HBITMAP>(1), 6, 4);
    ShowCaret(child);
    MessageLog::Get().Clear();
    struct Step {
        DWORD advance;
        bool drawn;
    };
    // Tracing the virtual clock: drawn at 529, undrawn at 530 and 1059, drawn again at 1060, still
    // drawn at 2120 after two toggles, and undrawn at 2650.
    static const Step kSteps[] = {{529, true}, {1, false}, {529, false}, {1, true}, {1060, true}, {530, false}};
    for (const Step &step : kSteps) {
        KvTestRunFor(step.advance);
        EXPECT_EQ(KvTestCaretDrawn(), step.drawn) << "at " << KvTestGetTime();
        EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), step.drawn ? kGreyOnWhite : kWhite) << "at " << KvTestGetTime();
    }
    // The blink is driven by the virtual clock alone and puts nothing in the message log.
    EXPECT_TRUE(MessageLog::Get().Entries().empty());
}

TEST_F(CaretTest, HidingCountsAndOnlyTheOwnerMayHideOrShow) {
    CreateCaret(child, reinterpret_cast<HBITMAP>(1), 6, 4);
    ShowCaret(child);
    // Hiding from a window that is not the owner fails, while HideCaret(nullptr) succeeds and
    // counts as a second hide, so two shows are needed to draw it again.
    EXPECT_FALSE(HideCaret(top));
    EXPECT_TRUE(HideCaret(child));
    EXPECT_TRUE(HideCaret(nullptr));
    EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), kWhite);
    ShowCaret(child);
    EXPECT_FALSE(KvTestCaretDrawn()) << "hidden twice, shown once";
    ShowCaret(child);
    EXPECT_TRUE(KvTestCaretDrawn());
    KvTestRunFor(5000);
    EXPECT_TRUE(HideCaret(child));
    EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), kWhite) << "hiding restores the pixels in either blink phase";
}

TEST_F(CaretTest, MovingPutsThePixelsBackAndShowsItAtOnceAtTheNewPlace) {
    CreateCaret(child, reinterpret_cast<HBITMAP>(1), 2, 2);
    ShowCaret(child);
    // 530 ms after the show, the caret is in its undrawn phase when it is moved.
    KvTestRunFor(530);
    EXPECT_FALSE(KvTestCaretDrawn());
    SetCaretPos(20, 20);
    EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), kWhite);
    // The 2-by-2 caret at (20,20) covers (21,21), drawn at once despite the undrawn phase before
    // the move.
    EXPECT_EQ(KvTestGetClientPixel(child, 21, 21), kGreyOnWhite);
    POINT p;
    GetCaretPos(&p);
    EXPECT_EQ(p.x, 20);
    // Still drawn 529 ms after the move, so the blink period restarts from the move.
    KvTestRunFor(529);
    EXPECT_TRUE(KvTestCaretDrawn()) << "the blink starts again after a move";
}

TEST_F(CaretTest, APaintHidesTheCaretAndShowsItAgainOverTheNewPixels) {
    // Static because a captureless lambda cannot capture; -1 marks that WM_PAINT never ran.
    static BOOL drawnWhilePainting;
    drawnWhilePainting = -1;
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(wnd, &ps);
            drawnWhilePainting = KvTestCaretDrawn();
            FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EndPaint(wnd, &ps);
            return 0;
        }
        return DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "BlackPainter";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND painter = CreateWindowExA(0, "BlackPainter", "", WS_CHILD | WS_VISIBLE, 60, 60, 20, 20, top, nullptr,
                                   nullptr, nullptr);
    KvTestPump();
    CreateCaret(painter, reinterpret_cast<HBITMAP>(1), 4, 4);
    ShowCaret(painter);
    // The painter already painted itself black, and black XOR 0x808080 gives 128 in each channel.
    EXPECT_EQ(KvTestGetClientPixel(painter, 1, 1), RGB(128, 128, 128));
    InvalidateRect(painter, nullptr, TRUE);
    UpdateWindow(painter);
    // BeginPaint took the caret off before the procedure looked, and EndPaint put it back over the
    // fresh black pixels.
    EXPECT_FALSE(drawnWhilePainting);
    EXPECT_TRUE(KvTestCaretDrawn());
    EXPECT_EQ(KvTestGetClientPixel(painter, 1, 1), RGB(128, 128, 128)) << "black under a grey caret";
    HideCaret(painter);
    EXPECT_EQ(KvTestGetClientPixel(painter, 1, 1), RGB(0, 0, 0));
}

TEST_F(CaretTest, ANewCaretReplacesTheOldOneAndTheOwnersDestructionRemovesIt) {
    CreateCaret(child, reinterpret_cast<HBITMAP>(1), 2, 2);
    ShowCaret(child);
    // Creating a caret for another window removes the old one and restores its pixels; the new
    // caret starts hidden and solid, having no bitmap.
    CreateCaret(top, nullptr, 1, 1);
    EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), kWhite);
    KVTEST_CARET caret;
    ASSERT_TRUE(KvTestGetCaret(&caret));
    EXPECT_EQ(caret.owner, top);
    EXPECT_FALSE(caret.visible);
    EXPECT_FALSE(caret.grey);
    // Destroying the owner window destroys its caret as well.
    DestroyWindow(top);
    EXPECT_FALSE(KvTestGetCaret(&caret));
}

}  // namespace
}  // namespace usertest
