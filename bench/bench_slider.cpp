// One arrow-key step of a slider, end to end on the headless host: the key
// goes through the queue to the focused slider, which steps, repaints its old
// and new thumb rectangles at once, moves its caret and posts SB_THUMBTRACK,
// which the pump then delivers to the parent.  The key is held, so each
// iteration is one keyboard repeat; the direction turns at either end.
//
// Counters: the pixels each step repaints (which must be the two thumb
// rectangles only: `thumb_pixels` is their union, worked out from the
// geometry) and the notifications the parent receives per step.
//
// KV_BENCH_ITERATIONS=N runs exactly N steps, for instruction counts under
// callgrind.
#include <benchmark/benchmark.h>
#include <kvtest.h>

#include <cstdlib>

#include "controls/slider.h"
#include "controls/slider_geometry.h"

namespace {

constexpr LONG kTop = 31;
constexpr int kWidth = 12;
constexpr int kHeight = 110;

long notifications = 0;

LRESULT CALLBACK BenchParentProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_VSCROLL) {
        ++notifications;
        return 0;
    }
    if (msg == WM_CTLCOLORSTATIC)
        return (LRESULT)GetStockObject(LTGRAY_BRUSH);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

HWND MakeFocusedSlider()
{
    KvTestResetHost(0, 0);
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA existing;
    if (!GetClassInfoA(instance, SLIDER_CLASS_NAME, &existing))
        SliderRegisterClass(instance);
    if (!GetClassInfoA(instance, "KvBenchParent", &existing)) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = BenchParentProc;
        wc.hInstance = instance;
        wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        wc.lpszClassName = "KvBenchParent";
        RegisterClassA(&wc);
    }
    HWND parent = CreateWindowExA(0, "KvBenchParent", "Slider bench", WS_OVERLAPPED | WS_VISIBLE | WS_CLIPCHILDREN,
                                  100, 100, 100, 150, NULL, NULL, instance, NULL);
    HWND slider = SliderCreate(100, parent, 20, 20, kWidth, kHeight);
    SliderSetRange(slider, 0, kTop);
    SliderSetLineStep(slider, 1);
    SliderSetPos(slider, 10, FALSE);
    SetActiveWindow(parent);
    SetFocus(slider);
    KvTestPump();
    return slider;
}

// The next key of the walk from end to end.
UINT NextKey(LONG pos, UINT key)
{
    if (pos >= kTop)
        return VK_DOWN;
    if (pos <= 0)
        return VK_UP;
    return key;
}

// The pixels the same walk must repaint: the union of the old and the new
// thumb of each step.
long ThumbPixels(long steps)
{
    const SliderFrame frame = {kWidth, kHeight, TRUE};
    const DWORD range = (DWORD)MAKELONG(0, kTop);
    LONG pos = 10;
    UINT key = VK_UP;
    long total = 0;
    for (long i = 0; i < steps; ++i) {
        key = NextKey(pos, key);
        LONG next = pos + (key == VK_UP ? 1 : -1);
        RECT a = SliderThumbGeometry(frame, range, pos);
        RECT b = SliderThumbGeometry(frame, range, next);
        RECT both;
        UnionRect(&both, &a, &b);
        total += (both.right - both.left) * (both.bottom - both.top);
        pos = next;
    }
    return total;
}

void BM_SliderArrowStep(benchmark::State &state)
{
    HWND slider = MakeFocusedSlider();
    UINT key = VK_UP;
    notifications = 0;
    KvTestResetPaintedPixels();
    for (auto _ : state) {
        key = NextKey(SliderGetPos(slider), key);
        KvTestKeyDown(key);
        KvTestPump();
    }
    const double steps = (double)state.iterations();
    state.counters["pixels"] = (double)KvTestPaintedPixels() / steps;
    state.counters["thumb_pixels"] = (double)ThumbPixels((long)state.iterations()) / steps;
    state.counters["notifications"] = (double)notifications / steps;
    KvTestResetHost(0, 0);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::internal::Benchmark *bench = benchmark::RegisterBenchmark("BM_SliderArrowStep", BM_SliderArrowStep);
    if (const char *iterations = std::getenv("KV_BENCH_ITERATIONS"))
        bench->Iterations(std::atoll(iterations));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
