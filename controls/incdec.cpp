/* QXIncDec: class, state block, value rules, user actions and the window
 * procedure.  The drawing lives in incdec_paint.cpp. */
#include "controls/incdec.h"

#include "controls/control_block.h"
#include "controls/control_class.h"
#include "controls/incdec_paint.h"

BOOL incDecMouseTracking = FALSE;
BOOL incDecKeyHeld = FALSE;

/* The control whose key set incDecKeyHeld: the one that must clear it if it
 * is destroyed before a release arrives. */
static HWND incDecKeyWindow = NULL;

namespace {

/* The state block of one window, in moveable memory. */
struct IncDecData {
    LONG min;
    LONG value;
    LONG max;
    LONG pressState;
};
static_assert(sizeof(IncDecData) == 16, "the block layout is fixed");

/* The upper bound is applied last, so an inverted range yields max. */
LONG IncDecClamp(LONGLONG value, const IncDecData &data)
{
    if (value < data.min)
        value = data.min;
    if (value > data.max)
        value = data.max;
    return static_cast<LONG>(value);
}

/* Shows `half` pushed in.  Only the half that changes look is repainted, or
 * the whole inside when the press moves straight from the other half; the
 * pushed look is on screen before this returns.  TRUE when the press state
 * changed. */
BOOL IncDecPressHalf(HWND wnd, const IncDecLayout &layout, LONG half)
{
    const LONG previous = IncDecSetPressState(wnd, half);
    if (previous == half)
        return FALSE;
    const RECT &area = previous == INCDEC_PRESS_NONE ? (half == INCDEC_PRESS_UPPER ? layout.upper : layout.lower)
                                                     : layout.inner;
    InvalidateRect(wnd, &area, TRUE);
    UpdateWindow(wnd);
    return TRUE;
}

void IncDecRelease(HWND wnd)
{
    const LONG previous = IncDecSetPressState(wnd, INCDEC_PRESS_NONE);
    if (previous == INCDEC_PRESS_NONE)
        return;
    const IncDecLayout layout = IncDecHalves(wnd);
    InvalidateRect(wnd, previous == INCDEC_PRESS_UPPER ? &layout.upper : &layout.lower, TRUE);
    UpdateWindow(wnd);
}

/* A press that newly lands on a half steps at once and starts the 200 ms
 * delay afresh; staying on the same half does nothing. */
void IncDecPressAndStep(HWND wnd, const IncDecLayout &layout, LONG half)
{
    if (!IncDecPressHalf(wnd, layout, half))
        return;
    IncDecStep(wnd, half == INCDEC_PRESS_UPPER ? 1 : -1);
    KillTimer(wnd, INCDEC_TIMER_DELAY);
    KillTimer(wnd, INCDEC_TIMER_REPEAT);
    SetTimer(wnd, INCDEC_TIMER_DELAY, INCDEC_DELAY_MS, NULL);
}

/* At a button press and at every tracked mouse move.  Off both halves the
 * press ends through a button release posted to ourselves, and coming back
 * does not resume it.  TRUE when the point is on a half. */
BOOL IncDecTrackPoint(HWND wnd, POINT point)
{
    const IncDecLayout layout = IncDecHalves(wnd);
    const int half = IncDecHalfAt(layout, point);
    if (half == INCDEC_PRESS_NONE) {
        PostMessageA(wnd, WM_LBUTTONUP, 0, 0);
        return FALSE;
    }
    IncDecPressAndStep(wnd, layout, half);
    return TRUE;
}

/* Every keyboard repeat is a further key press and steps again; no timer. */
BOOL IncDecKeyDown(HWND wnd, UINT vk)
{
    if (vk != VK_UP && vk != VK_DOWN)
        return FALSE;
    const IncDecLayout layout = IncDecHalves(wnd);
    const LONG half = vk == VK_UP ? INCDEC_PRESS_UPPER : INCDEC_PRESS_LOWER;
    IncDecPressHalf(wnd, layout, half);
    IncDecStep(wnd, half == INCDEC_PRESS_UPPER ? 1 : -1);
    return TRUE;
}

/* The focus ring is inverted straight onto the screen, over whatever the
 * finished paint left there; the call at focus loss takes it away again. */
void IncDecFocusChanged(HWND wnd)
{
    UpdateWindow(wnd);
    HDC dc = GetDC(wnd);
    if (dc == NULL)
        return;
    RECT client;
    GetClientRect(wnd, &client);
    DrawFocusRect(dc, &client);
    ReleaseDC(wnd, dc);
}

/* Ends the press without touching the capture, which the caller has dealt
 * with; the flag goes first so that nothing re-enters here. */
void IncDecEndPress(HWND wnd)
{
    incDecMouseTracking = FALSE;
    IncDecRelease(wnd);
    KillTimer(wnd, INCDEC_TIMER_DELAY);
    KillTimer(wnd, INCDEC_TIMER_REPEAT);
}

/* A mouse press ends at the button release, or at the one we post when the
 * pointer leaves both halves. */
void IncDecEndMousePress(HWND wnd)
{
    IncDecEndPress(wnd);
    ReleaseCapture();
}

void IncDecOnCreate(HWND wnd)
{
    AttachControlBlock(wnd, sizeof(IncDecData));
    IncDecSetPressState(wnd, INCDEC_PRESS_NONE);
}

/* A held key cannot outlive the control that handled it: the release may
 * never reach another up/down control (the focus left with the window), and
 * until one hears it every up/down control would ignore the mouse.  Only the control that set the flag
 * clears it, so that destroying a bystander leaves a held key to its
 * release. */
void IncDecAbandonKey(HWND wnd)
{
    if (incDecKeyHeld && incDecKeyWindow == wnd)
        incDecKeyHeld = FALSE;
    if (incDecKeyWindow == wnd)
        incDecKeyWindow = NULL;
}

/* A press cannot outlive its window: left set, the class-wide flag would
 * make every other up/down control ignore the arrow keys and treat a bare
 * mouse move as a press. */
void IncDecOnDestroy(HWND wnd)
{
    if (incDecMouseTracking && GetCapture() == wnd)
        IncDecEndMousePress(wnd);
    IncDecAbandonKey(wnd);
    FreeControlBlock(wnd);
}

/* The arrows change colour with the enabled state. */
void IncDecOnEnable(HWND wnd)
{
    InvalidateRect(wnd, NULL, TRUE);
}

void IncDecOnKeyDown(HWND wnd, UINT vk)
{
    if (incDecMouseTracking)
        return;
    if (IncDecKeyDown(wnd, vk)) {
        incDecKeyHeld = TRUE;
        incDecKeyWindow = wnd;
    }
}

/* Whatever key is released, and whichever up/down control hears it. */
void IncDecOnKeyUp(HWND wnd)
{
    if (!incDecKeyHeld)
        return;
    IncDecRelease(wnd);
    incDecKeyHeld = FALSE;
}

void IncDecOnTimer(HWND wnd, UINT_PTR id)
{
    const LONG state = IncDecGetPressState(wnd);
    if (state == INCDEC_PRESS_UPPER)
        IncDecStep(wnd, 1);
    else if (state == INCDEC_PRESS_LOWER)
        IncDecStep(wnd, -1);
    if (id == INCDEC_TIMER_DELAY) {
        KillTimer(wnd, INCDEC_TIMER_DELAY);
        SetTimer(wnd, INCDEC_TIMER_REPEAT, INCDEC_REPEAT_MS, NULL);
    }
}

void IncDecOnMouseMove(HWND wnd, POINT point)
{
    if (incDecMouseTracking)
        IncDecTrackPoint(wnd, point);
}

/* A press on the ring or the separator only takes the focus. */
void IncDecOnButtonDown(HWND wnd, POINT point)
{
    if (incDecKeyHeld)
        return;
    if (GetFocus() != wnd)
        SetFocus(wnd);
    if (IncDecTrackPoint(wnd, point)) {
        incDecMouseTracking = TRUE;
        SetCapture(wnd);
    }
}

void IncDecOnButtonUp(HWND wnd)
{
    if (incDecMouseTracking)
        IncDecEndMousePress(wnd);
}

/* The system cancels the press (the control or its window is disabled, a
 * box comes up): without this the timers would go on stepping with no
 * button held. */
void IncDecOnCancelMode(HWND wnd)
{
    if (incDecMouseTracking && GetCapture() == wnd)
        IncDecEndMousePress(wnd);
}

/* The capture was taken away without a button release reaching us. */
void IncDecOnCaptureChanged(HWND wnd, HWND newCapture)
{
    if (incDecMouseTracking && newCapture != wnd)
        IncDecEndPress(wnd);
}

/* The point is two unsigned 16-bit words, so a captured point left of or
 * above the window lies outside both halves. */
POINT IncDecMousePoint(LPARAM lParam)
{
    return POINT{static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
}

} // namespace

ATOM IncDecRegisterClass(HINSTANCE instance)
{
    return RegisterControlClass(instance, INCDEC_CLASS_NAME, IncDecWndProc);
}

HWND IncDecCreate(int id, HWND parent, int x, int y, int width, int height)
{
    return CreateControlWindow(INCDEC_CLASS_NAME, 0, id, parent, x, y, width, height);
}

LONG IncDecGetValue(HWND wnd)
{
    return ControlField(wnd, &IncDecData::value);
}

LONG IncDecSetValue(HWND wnd, LONG value)
{
    LONG previous = 0;
    WithControlBlock<IncDecData>(wnd, [&](IncDecData &data) {
        previous = data.value;
        if (data.min <= value && value <= data.max)
            data.value = value;
    });
    return previous;
}

DWORD IncDecGetRange(HWND wnd)
{
    DWORD range = 0;
    WithControlBlock<IncDecData>(wnd,
                                 [&](IncDecData &data) { range = static_cast<DWORD>(MAKELONG(data.min, data.max)); });
    return range;
}

DWORD IncDecSetRange(HWND wnd, LONG min, LONG max)
{
    DWORD previous = 0;
    WithControlBlock<IncDecData>(wnd, [&](IncDecData &data) {
        previous = static_cast<DWORD>(MAKELONG(data.min, data.max));
        data.min = min;
        data.max = max;
        data.value = IncDecClamp(data.value, data);
    });
    return previous;
}

BOOL IncDecMoveValue(HWND wnd, LONG delta)
{
    BOOL changed = FALSE;
    WithControlBlock<IncDecData>(wnd, [&](IncDecData &data) {
        const LONG moved = IncDecClamp(static_cast<LONGLONG>(data.value) + delta, data);
        changed = moved != data.value;
        data.value = moved;
    });
    return changed;
}

LONG IncDecGetPressState(HWND wnd)
{
    return ControlField(wnd, &IncDecData::pressState);
}

LONG IncDecSetPressState(HWND wnd, LONG state)
{
    LONG previous = 0;
    SwapControlField(wnd, &IncDecData::pressState, state, &previous);
    return previous;
}

void IncDecStep(HWND wnd, LONG delta)
{
    WPARAM code;
    if (IncDecMoveValue(wnd, delta))
        code = MAKEWPARAM(SB_THUMBTRACK, IncDecGetValue(wnd));
    else
        code = MAKEWPARAM(delta > 0 ? SB_TOP : SB_BOTTOM, 0);
    SendMessageA(GetParent(wnd), WM_VSCROLL, code, reinterpret_cast<LPARAM>(wnd));
}

IncDecLayout IncDecHalves(HWND wnd)
{
    RECT client;
    GetClientRect(wnd, &client);
    return IncDecComputeHalves(client.right, client.bottom, GetSystemMetrics(SM_CYBORDER));
}

LRESULT CALLBACK IncDecWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        IncDecOnCreate(wnd);
        break;
    case WM_DESTROY:
        IncDecOnDestroy(wnd);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        IncDecFocusChanged(wnd);
        break;
    case WM_ENABLE:
        IncDecOnEnable(wnd);
        break;
    case WM_PAINT:
        IncDecPaint(wnd);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        IncDecOnKeyDown(wnd, static_cast<UINT>(wParam));
        break;
    case WM_KEYUP:
        IncDecOnKeyUp(wnd);
        break;
    case WM_TIMER:
        IncDecOnTimer(wnd, static_cast<UINT_PTR>(wParam));
        break;
    case WM_MOUSEMOVE:
        IncDecOnMouseMove(wnd, IncDecMousePoint(lParam));
        break;
    case WM_LBUTTONDOWN:
        IncDecOnButtonDown(wnd, IncDecMousePoint(lParam));
        break;
    case WM_LBUTTONUP:
        IncDecOnButtonUp(wnd);
        break;
    case WM_CANCELMODE:
        IncDecOnCancelMode(wnd);
        break;
    case WM_CAPTURECHANGED:
        IncDecOnCaptureChanged(wnd, reinterpret_cast<HWND>(lParam));
        break;
    default:
        break;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}
