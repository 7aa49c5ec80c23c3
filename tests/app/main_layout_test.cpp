// Where the main window's computed areas lie, on hosts whose frames differ.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "mixer_run.h"

using namespace mixertest;

namespace {

// Joins the four edges as "left,top,right,bottom", so two rectangles compare as one string and a
// failed expectation prints both in readable form.
std::string RectText(const RECT &r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A control's window rectangle in the main window's client coordinates.
RECT InMainClient(int id) {
    RECT r{};
    // GetWindowRect gives the control's outer rectangle in screen coordinates. The next line maps
    // it into the main window's client area, so the result no longer depends on where the host's
    // frame puts that area.
    GetWindowRect(GetDlgItem(MainWindow(), id), &r);
    // The null source window means "from the screen". The RECT is passed as two POINTs, its
    // top-left and bottom-right corners, and both are mapped in place.
    MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

}  // namespace

// recordLabelRect spans labels 210 to 213 and gainOutputRegion the Gain and
// Output boxes, in client coordinates, whatever frame the host draws.
TEST(MainLayout, ComputedAreasMatchTheControlsUnderAnyFrame) {
    struct Insets {
        int left, top, right, bottom;
    };
    // There are three frames: none at all, a thin border with a title bar, and an uneven one. The
    // program is started afresh under each frame.
    for (const Insets &f : {Insets{0, 0, 0, 0}, Insets{4, 23, 4, 4}, Insets{11, 37, 2, 9}}) {
        // The entry lambda below captures nothing, so it reads the current insets from this
        // static, which is set before each run.
        static Insets frame;
        frame = f;
        kvharness::Scenario scenario;
        scenario.before = [](const std::string &) {};
        scenario.steps = {
            [](kvharness::Probe &probe) {
                const RECT first = InMainClient(210);
                const RECT last = InMainClient(213);
                // The labels' span runs from the top-left of 210 to the bottom-right of 213, so
                // 213 must lie below and to the right of 210.
                probe.Record("labels", RectText(RECT{first.left, first.top, last.right, last.bottom}));
                probe.Record("computed labels", RectText(recordLabelRect));
                const RECT gain = InMainClient(144);
                const RECT output = InMainClient(145);
                probe.Record("boxes", RectText(RECT{gain.left, gain.top, output.right, output.bottom}));
                RECT region{};
                // gainOutputRegion is a region, so its bounding box is what gets compared with the
                // span of boxes 144 and 145.
                GetRgnBox(gainOutputRegion, &region);
                probe.Record("computed boxes", RectText(region));
                CloseMain(probe);
            },
        };
        kvharness::Outcome out = kvharness::Run(
            [](HINSTANCE instance, HINSTANCE previous, LPSTR line, int show) -> int {
                // The insets are set before MixerEntry runs, so the main window is created under
                // this frame.
                KvTestSetFrameInsets(frame.left, frame.top, frame.right, frame.bottom);
                return MixerEntry(instance, previous, line, show);
            },
            RegisterProgramResources, scenario);
        ASSERT_EQ(out.exitCode, 0) << out.Describe();
        EXPECT_EQ(out.Record("computed labels"), out.Record("labels")) << "frame top " << f.top;
        EXPECT_EQ(out.Record("computed boxes"), out.Record("boxes")) << "frame top " << f.top;
        // This keeps an all-zero labels span from passing the comparison above.
        EXPECT_NE(out.Record("labels"), "0,0,0,0");
    }
}
