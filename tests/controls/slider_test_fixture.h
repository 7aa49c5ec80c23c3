/* The fixture of the slider's window-level tests: the controls' fixture with
 * a 12 by 110 slider on the parent, range 0 to 31 at position 10, and input
 * helpers in that slider's client coordinates. */
#ifndef KV_TESTS_CONTROLS_SLIDER_TEST_FIXTURE_H
#define KV_TESTS_CONTROLS_SLIDER_TEST_FIXTURE_H

#include "control_test_harness.h"

#include "controls/slider.h"

class SliderTest : public ControlTest {
protected:
    static constexpr int kSliderX = 20;
    static constexpr int kSliderY = 10;
    static constexpr int kWidth = 12;
    static constexpr int kHeight = 110;
    static constexpr int kSliderId = 100;

    void SetUp() override
    {
        ControlTest::SetUp();
        slider_ = MakeSlider(kSliderId, kSliderX, kSliderY, kWidth, kHeight, 31, 10);
        ASSERT_NE(nullptr, slider_);
        Pump();
        ClearLog();
    }

    /* A slider on the parent, range 0 to top, step 1, at `pos`. */
    HWND MakeSlider(int id, int x, int y, int width, int height, LONG top, LONG pos)
    {
        HWND wnd = SliderCreate(id, parent_, x, y, width, height);
        if (wnd) {
            SliderSetRange(wnd, 0, top);
            SliderSetLineStep(wnd, 1);
            SliderSetPos(wnd, pos, FALSE);
        }
        return wnd;
    }

    using ControlTest::Click;
    using ControlTest::MouseDown;
    using ControlTest::MouseMove;
    using ControlTest::MouseUp;
    using ControlTest::Pixel;
    void MouseMove(int x, int y) { MouseMove(slider_, x, y); }
    void MouseDown(int x, int y) { MouseDown(slider_, x, y); }
    void MouseUp(int x, int y) { MouseUp(slider_, x, y); }
    void Click(int x, int y) { Click(slider_, x, y); }
    COLORREF Pixel(int x, int y) const { return Pixel(slider_, x, y); }

    /* The worked geometry of the fixture's slider: S = 100, range 0 to 31. */
    RECT ThumbOf(LONG pos) const
    {
        LONG top = 100 - pos * 100 / 31;
        RECT r = {0, top, kWidth, top + 10};
        return r;
    }

    HWND slider_ = NULL;
};

#endif
