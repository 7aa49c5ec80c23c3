// A dialog of 45 controls from a template on the headless host: the
// program's main window template (labels, group boxes, 16 sliders, up/down
// controls, check boxes) created, shown and painted whole.
#include <benchmark/benchmark.h>

#include "app/resources/resources.h"
#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"
#include "kvtest.h"

namespace {

// Returning FALSE from WM_INITDIALOG leaves the focus unset; every other message returns 0,
// leaving it to the default dialog handling.
INT_PTR CALLBACK QuietDlgProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG ? FALSE : 0; }

// The template names these classes, so they must be registered before the dialog is created from
// it; the main class here has no icon or menu.
void RegisterClasses() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    IncDecRegisterClass(instance);
    CheckBoxRegisterClass(instance);
    SliderRegisterClass(instance);
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kMainClassName;
    RegisterClassA(&wc);
}

void BM_DialogOf45Controls(benchmark::State &state) {
    // One host reset before the loop, so every iteration creates the dialog on the same empty
    // host.
    KvTestResetHost(0, 0);
    RegisterClasses();
    const auto &bytes = MainDialogTemplate();
    auto tmpl = reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data());
    for (auto _ : state) {
        HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), tmpl, nullptr, QuietDlgProc, 0);
        ShowWindow(dlg, SW_SHOWNORMAL);
        UpdateWindow(dlg);
        KvTestPump();
        // Timing stops here, so only creation, showing, painting and the pump are measured.
        state.PauseTiming();
        // Reads a pixel of control 100; CLR_INVALID means none could be read from it.
        if (dlg == nullptr || KvTestGetClientPixel(GetDlgItem(dlg, 100), 0, 0) == CLR_INVALID) {
            state.SkipWithError("the dialog was not created");
            break;
        }
        DestroyWindow(dlg);
        // Drains the messages the destruction leaves, so none spill into the next timed creation.
        KvTestPump();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DialogOf45Controls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
