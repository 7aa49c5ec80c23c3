// Text on a memory DC.  The first draw after a reset of the text engine
// pays for what a fresh process pays for: opening the font file through
// FreeType, making the strike and rendering each glyph once.  The warm
// draws show what every later paint of a label costs.
#include <benchmark/benchmark.h>
#include <kvtest.h>
#include <windows.h>

namespace {

// The labels of the main dialog, as its first paint draws them.
constexpr const char *kLabels[] = {"Device Control", "Voc", "MIDI", "CD", "Lin", "Mic", "Spk",
                                   "Master Control", "Vol", "Treble", "Bass", "Gain", "L", "R",
                                   "x1", "Output", "CD", "Lin", "Mic"};

class Canvas {
public:
    Canvas() {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, 200, 40);
        old_ = SelectObject(dc_, bitmap_);
        SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc_, TRANSPARENT);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    int Label(const char *text) {
        RECT r{0, 0, 36, 13};
        return DrawTextA(dc_, text, -1, &r, DT_CENTER | DT_NOCLIP);
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

void BM_FirstTextDraw(benchmark::State &state) {
    Canvas canvas;
    for (auto _ : state) {
        KvTestResetText();
        benchmark::DoNotOptimize(canvas.Label("Treble"));
    }
}
BENCHMARK(BM_FirstTextDraw)->Unit(benchmark::kMicrosecond);

void BM_FirstDialogLabels(benchmark::State &state) {
    Canvas canvas;
    for (auto _ : state) {
        KvTestResetText();
        for (const char *label : kLabels) benchmark::DoNotOptimize(canvas.Label(label));
    }
}
BENCHMARK(BM_FirstDialogLabels)->Unit(benchmark::kMicrosecond);

void BM_WarmLabel(benchmark::State &state) {
    Canvas canvas;
    canvas.Label("Treble");
    for (auto _ : state) benchmark::DoNotOptimize(canvas.Label("Treble"));
}
BENCHMARK(BM_WarmLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
