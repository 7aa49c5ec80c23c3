/* QXIncDec: class, user actions and the window procedure.  The state block
 * and its accessors live in incdec_data.cpp, the drawing in
 * incdec_paint.cpp. */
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

/* Whether the mouse press still runs on this control.  The parent may show
 * a box while it handles a step; the box cancels the press (WM_CANCELMODE
 * to the capture) and takes the button release, so a press must look again
 * after every step before it goes on. */
BOOL IncDecMousePressGoesOn(HWND wnd)
{
    return incDecMouseTracking && GetCapture() == wnd;
}

/* A press that newly lands on a half steps at once and starts the 200 ms
 * delay afresh; staying on the same half does nothing. */
void IncDecPressAndStep(HWND wnd, const IncDecLayout &layout, LONG half)
{
    if (!IncDecPressHalf(wnd, layout, half))
        return;
    IncDecStep(wnd, half == INCDEC_PRESS_UPPER ? 1 : -1);
    if (!IncDecMousePressGoesOn(wnd))
        return;
    KillTimer(wnd, INCDEC_TIMER_DELAY);
    KillTimer(wnd, INCDEC_TIMER_REPEAT);
    SetTimer(wnd, INCDEC_TIMER_DELAY, INCDEC_DELAY_MS, NULL);
}

/* At every tracked mouse move.  Off both halves the press ends through a
 * button release posted to ourselves, and coming back does not resume it. */
void IncDecTrackPoint(HWND wnd, POINT point)
{
    const IncDecLayout layout = IncDecHalves(wnd);
    const int half = IncDecHalfAt(layout, point);
    if (half == INCDEC_PRESS_NONE) {
        PostMessageA(wnd, WM_LBUTTONUP, 0, 0);
        return;
    }
    IncDecPressAndStep(wnd, layout, half);
}

/* VK_UP or VK_DOWN.  Every keyboard repeat is a further key press and
 * steps again; no timer. */
void IncDecKeyDown(HWND wnd, UINT vk)
{
    const IncDecLayout layout = IncDecHalves(wnd);
    const LONG half = vk == VK_UP ? INCDEC_PRESS_UPPER : INCDEC_PRESS_LOWER;
    IncDecPressHalf(wnd, layout, half);
    IncDecStep(wnd, half == INCDEC_PRESS_UPPER ? 1 : -1);
}

/* The paint draws the ring while the control has the focus, so what is on
 * screen shows the ring exactly when the focus is here.  At a focus change
 * the ring is inverted straight onto the screen, which puts it on or takes
 * it off wherever no paint is pending; then the pending paint, if any, is
 * done, and draws the part it covers as the focus now is. */
void IncDecFocusChanged(HWND wnd)
{
    HDC dc = GetDC(wnd);
    if (dc != NULL) {
        RECT client;
        GetClientRect(wnd, &client);
        DrawFocusRect(dc, &client);
        ReleaseDC(wnd, dc);
    }
    UpdateWindow(wnd);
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
    IncDecAllocBlock(wnd);
    IncDecSetPressState(wnd, INCDEC_PRESS_NONE);
}

/* A held key cannot outlive the focus of the control that handled it, nor
 * the control itself: its release goes wherever the focus is then, maybe to
 * no up/down control at all, and until one heard it every up/down control
 * would ignore the mouse.  Only the control that set the flag clears it, so
 * that a bystander leaves a held key to its release. */
void IncDecAbandonKey(HWND wnd)
{
    if (incDecKeyWindow != wnd)
        return;
    incDecKeyWindow = NULL;
    if (incDecKeyHeld) {
        incDecKeyHeld = FALSE;
        IncDecRelease(wnd);
    }
}

void IncDecOnKillFocus(HWND wnd)
{
    IncDecAbandonKey(wnd);
    IncDecFocusChanged(wnd);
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

/* The key counts as held before its step reaches the parent: should the
 * parent move the focus meanwhile, the focus loss ends the key press. */
void IncDecOnKeyDown(HWND wnd, UINT vk)
{
    if (incDecMouseTracking || (vk != VK_UP && vk != VK_DOWN))
        return;
    incDecKeyHeld = TRUE;
    incDecKeyWindow = wnd;
    IncDecKeyDown(wnd, vk);
}

/* Whatever key is released, and whichever up/down control hears it. */
void IncDecOnKeyUp(HWND wnd)
{
    if (!incDecKeyHeld)
        return;
    IncDecRelease(wnd);
    incDecKeyHeld = FALSE;
}

/* The repeat starts only if the step just sent left the press running. */
void IncDecOnTimer(HWND wnd, UINT_PTR id)
{
    const LONG state = IncDecGetPressState(wnd);
    if (state == INCDEC_PRESS_UPPER)
        IncDecStep(wnd, 1);
    else if (state == INCDEC_PRESS_LOWER)
        IncDecStep(wnd, -1);
    if (id == INCDEC_TIMER_DELAY) {
        KillTimer(wnd, INCDEC_TIMER_DELAY);
        if (IncDecMousePressGoesOn(wnd))
            SetTimer(wnd, INCDEC_TIMER_REPEAT, INCDEC_REPEAT_MS, NULL);
    }
}

void IncDecOnMouseMove(HWND wnd, POINT point)
{
    if (incDecMouseTracking)
        IncDecTrackPoint(wnd, point);
}

/* A press on the ring or the separator only takes the focus (the release
 * it posts finds no press).  A press on a half holds the mouse before its
 * first step reaches the parent, so that a box shown then ends it. */
void IncDecOnButtonDown(HWND wnd, POINT point)
{
    if (incDecKeyHeld)
        return;
    if (GetFocus() != wnd)
        SetFocus(wnd);
    const IncDecLayout layout = IncDecHalves(wnd);
    const int half = IncDecHalfAt(layout, point);
    if (half == INCDEC_PRESS_NONE) {
        PostMessageA(wnd, WM_LBUTTONUP, 0, 0);
        return;
    }
    incDecMouseTracking = TRUE;
    SetCapture(wnd);
    IncDecPressAndStep(wnd, layout, half);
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

void IncDecStep(HWND wnd, LONG delta)
{
    WPARAM code;
    if (IncDecMoveValue(wnd, delta))
        code = MAKEWPARAM(SB_THUMBTRACK, IncDecGetValue(wnd));
    else
        code = MAKEWPARAM(delta > 0 ? SB_TOP : SB_BOTTOM, 0);
    SendMessageA(GetParent(wnd), WM_VSCROLL, code, reinterpret_cast<LPARAM>(wnd));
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
        IncDecFocusChanged(wnd);
        break;
    case WM_KILLFOCUS:
        IncDecOnKillFocus(wnd);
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
