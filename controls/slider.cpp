/* QXSlider: class registration and the window procedure with its handlers
 * for mouse, keyboard, timers and focus.  The state block and the owner's
 * functions are in slider_data.cpp, the pure geometry in slider_geometry.cpp,
 * the painting in slider_paint.cpp. */
#include "controls/slider.h"

#include "controls/control_block.h"
#include "controls/control_class.h"
#include "controls/slider_geometry.h"
#include "controls/slider_internal.h"

BOOL sliderTrackRepeat = FALSE;
BOOL sliderThumbDrag = FALSE;
BOOL sliderKeyStepped = FALSE;
LONG sliderGrabOffset = 0;
LONG sliderLastFeedbackY = -1;
LONG sliderLastFeedbackX = -1;
HCURSOR sliderSavedCursor = NULL;

/* The slider whose key set sliderKeyStepped: the one that must clear it if
 * it is destroyed before the release arrives. */
static HWND sliderKeyWindow = NULL;

/* ---- geometry of one window ---- */

BOOL SliderIsVertical(HWND wnd)
{
    return (GetWindowLongA(wnd, GWL_STYLE) & SLS_VERT) != 0;
}

SliderFrame SliderFrameOf(HWND wnd)
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(wnd, &client);
    SliderFrame frame = {client.right - client.left, client.bottom - client.top, SliderIsVertical(wnd)};
    return frame;
}

RECT SliderThumbRect(HWND wnd, LONG pos)
{
    return SliderThumbGeometry(SliderFrameOf(wnd), SliderGetRange(wnd), pos);
}

RECT SliderGrooveRect(HWND wnd)
{
    return SliderGrooveGeometry(SliderFrameOf(wnd));
}

/* ---- notifications, caret and repainting ---- */

static void SliderNotify(HWND wnd, WORD code)
{
    UINT msg = SliderIsVertical(wnd) ? WM_VSCROLL : WM_HSCROLL;
    WORD pos = (WORD)(SliderGetPos(wnd) & 0xFFFF);
    PostMessageA(GetParent(wnd), msg, MAKEWPARAM(code, pos), (LPARAM)wnd);
}

static void SliderShowCaret(HWND wnd)
{
    UpdateWindow(wnd);
    RECT caret = SliderCaretGeometry(SliderThumbRect(wnd, SliderGetPos(wnd)));
    CreateCaret(wnd, (HBITMAP)1, caret.right - caret.left, caret.bottom - caret.top);
    SetCaretPos(caret.left, caret.top);
    ShowCaret(wnd);
}

static void SliderHideCaret(HWND)
{
    DestroyCaret();
}

/* Puts the thumb on the screen at its new place before returning: only the
 * two thumb rectangles are repainted, and the old one is erased. */
void SliderRepaintMove(HWND wnd, LONG oldPos, LONG newPos)
{
    RECT oldThumb = SliderThumbRect(wnd, oldPos);
    RECT newThumb = SliderThumbRect(wnd, newPos);
    InvalidateRect(wnd, &oldThumb, TRUE);
    InvalidateRect(wnd, &newThumb, FALSE);
    if (GetFocus() == wnd) {
        SliderHideCaret(wnd);
        SliderShowCaret(wnd);
    } else {
        UpdateWindow(wnd);
    }
}

/* ---- stepping and track presses ---- */

static void SliderStep(HWND wnd, int direction)
{
    LONG step = (LONG)SliderGetLineStep(wnd);
    if (SliderMovePos(wnd, direction * step))
        SliderNotify(wnd, SB_THUMBTRACK);
}

static void SliderArmRepeat(HWND wnd)
{
    KillTimer(wnd, SLIDER_TIMER_DELAY);
    KillTimer(wnd, SLIDER_TIMER_REPEAT);
    SetTimer(wnd, SLIDER_TIMER_DELAY, SLIDER_DELAY_MS, NULL);
}

static void SliderStopRepeat(HWND wnd)
{
    KillTimer(wnd, SLIDER_TIMER_DELAY);
    KillTimer(wnd, SLIDER_TIMER_REPEAT);
}

static BOOL IsTrackState(UINT state)
{
    return state == PRESS_TRACK_MIN || state == PRESS_TRACK_MAX;
}

/* The cursor is on the track on one side of the thumb.  A fresh press steps
 * at once and arms the repeat; during a press the state follows the cursor,
 * and the ticks step only while it stays on the side pressed. */
static BOOL SliderPressTrack(HWND wnd, UINT state, int direction)
{
    UINT old;
    if (!SliderSwapPressState(wnd, state, &old))
        return FALSE;
    if (old == PRESS_NONE) {
        SliderStep(wnd, direction);
        sliderTrackRepeat = TRUE;
        SliderArmRepeat(wnd);
        return TRUE;
    }
    return old == state;
}

static void SliderDrawFeedback(HWND wnd, const SliderFrame &frame, LONG offset)
{
    HDC dc = GetDC(wnd);
    if (!dc)
        return;
    RECT feedback;
    if (frame.vertical)
        SetRect(&feedback, 0, offset, frame.width, offset + SLIDER_THUMB_LENGTH);
    else
        SetRect(&feedback, offset, 0, offset + SLIDER_THUMB_LENGTH, frame.height);
    DrawFocusRect(dc, &feedback);
    ReleaseDC(wnd, dc);
}

static LONG *SliderLastFeedback(const SliderFrame &frame)
{
    return frame.vertical ? &sliderLastFeedbackY : &sliderLastFeedbackX;
}

/* The feedback is drawn by inverting, so drawing it again erases it. */
static void SliderEraseFeedback(HWND wnd, const SliderFrame &frame)
{
    LONG last = *SliderLastFeedback(frame);
    if (last != -1)
        SliderDrawFeedback(wnd, frame, last);
}

/* Moves the dotted feedback rectangle to the cursor and the thumb with it.
 * The old rectangle is erased before the thumb repaints and the new one drawn
 * after, so the inverting rectangle survives the repaint. */
static void SliderDragFeedback(HWND wnd)
{
    POINT cursor;
    RECT window;
    GetCursorPos(&cursor);
    GetWindowRect(wnd, &window);
    SliderFrame frame = SliderFrameOf(wnd);
    LONG offset;
    BOOL fits = frame.vertical
                    ? SliderDragOffset(frame, sliderGrabOffset, cursor.y, window.top, window.bottom, &offset)
                    : SliderDragOffset(frame, sliderGrabOffset, cursor.x, window.left, window.right, &offset);
    if (!fits)
        return;
    SliderEraseFeedback(wnd, frame);
    *SliderLastFeedback(frame) = offset;
    DWORD range = SliderGetRange(wnd);
    if (SliderCanTravel(frame, range)) {
        LONG pos = SliderPosFromOffset(frame, range, SliderGetMin(wnd), offset);
        if (pos != SliderGetPos(wnd)) {
            SliderSetPos(wnd, pos, TRUE);
            SliderNotify(wnd, SB_THUMBTRACK);
        }
    }
    SliderDrawFeedback(wnd, frame, offset);
}

static void SliderBeginDrag(HWND wnd, int x, int y)
{
    RECT thumb = SliderThumbRect(wnd, SliderGetPos(wnd));
    if (SliderIsVertical(wnd)) {
        sliderGrabOffset = y - thumb.top;
        sliderLastFeedbackY = -1;
    } else {
        sliderGrabOffset = x - thumb.left;
        sliderLastFeedbackX = -1;
    }
    /* Handled when the press is over: takes the caret away for the drag. */
    PostMessageA(wnd, WM_KILLFOCUS, 0, 0);
}

static BOOL SliderPressThumb(HWND wnd, int x, int y)
{
    UINT state;
    if (!SliderReadPressState(wnd, &state) || state != PRESS_NONE)
        return FALSE;
    sliderSavedCursor = SetCursor(NULL);
    SliderSetPressState(wnd, PRESS_THUMB);
    SliderBeginDrag(wnd, x, y);
    sliderThumbDrag = TRUE;
    SliderDragFeedback(wnd);
    return TRUE;
}

/* Off every region: a track press goes on unchanged; otherwise any press
 * state left behind is cleared with its timers. */
static BOOL SliderPressNowhere(HWND wnd)
{
    if (sliderTrackRepeat)
        return FALSE;
    UINT old;
    if (SliderSwapPressState(wnd, PRESS_NONE, &old) && IsTrackState(old))
        SliderStopRepeat(wnd);
    return FALSE;
}

/* A press, or the cursor during a track press, at client point (x, y).
 * Returns TRUE when the press belongs to the slider. */
static BOOL SliderPress(HWND wnd, int x, int y)
{
    SliderFrame frame = SliderFrameOf(wnd);
    RECT thumb = SliderThumbRect(wnd, SliderGetPos(wnd));
    switch (SliderHitTest(frame, thumb, x, y)) {
    case SLIDER_HIT_TOWARD_MAX:
        return SliderPressTrack(wnd, PRESS_TRACK_MAX, +1);
    case SLIDER_HIT_TOWARD_MIN:
        return SliderPressTrack(wnd, PRESS_TRACK_MIN, -1);
    case SLIDER_HIT_THUMB:
        return SliderPressThumb(wnd, x, y);
    case SLIDER_HIT_NONE:
        break;
    }
    return SliderPressNowhere(wnd);
}

static void SliderTick(HWND wnd, UINT_PTR timer)
{
    if (timer != SLIDER_TIMER_DELAY && timer != SLIDER_TIMER_REPEAT)
        return;
    POINT cursor;
    RECT window;
    GetCursorPos(&cursor);
    GetWindowRect(wnd, &window);
    /* The slider has no border: the window's corner is the client origin. */
    if (!SliderPress(wnd, cursor.x - window.left, cursor.y - window.top))
        return;
    UINT state = SliderGetPressState(wnd);
    if (state == PRESS_TRACK_MAX)
        SliderStep(wnd, +1);
    else if (state == PRESS_TRACK_MIN)
        SliderStep(wnd, -1);
    if (timer == SLIDER_TIMER_DELAY) {
        KillTimer(wnd, SLIDER_TIMER_DELAY);
        SetTimer(wnd, SLIDER_TIMER_REPEAT, SLIDER_REPEAT_MS, NULL);
    }
}

/* ---- the end of a press ---- */

static void SliderEndPress(HWND wnd)
{
    SliderFrame frame = SliderFrameOf(wnd);
    UINT old;
    /* When the state cannot be read the class-wide flags say what to end. */
    BOOL known = SliderSwapPressState(wnd, PRESS_NONE, &old);
    BOOL track = known ? IsTrackState(old) : sliderTrackRepeat;
    BOOL thumb = known ? old == PRESS_THUMB : sliderThumbDrag;
    if (track) {
        sliderTrackRepeat = FALSE;
        SliderStopRepeat(wnd);
    }
    if (thumb) {
        sliderThumbDrag = FALSE;
        SliderEraseFeedback(wnd, frame);
        *SliderLastFeedback(frame) = -1;
    }
    /* A press ended by the loss of the capture must not take it from its
     * new holder. */
    if (GetCapture() == wnd)
        ReleaseCapture();
    SliderNotify(wnd, SB_ENDSCROLL);
}

/* Puts the hidden cursor back, on the centre of the thumb where it ended. */
static void SliderReleaseThumb(HWND wnd)
{
    RECT thumb = SliderThumbRect(wnd, SliderGetPos(wnd));
    RECT window;
    GetWindowRect(wnd, &window);
    const LONG half = SLIDER_THUMB_LENGTH / 2;
    if (SliderIsVertical(wnd))
        SetCursorPos(window.left + (window.right - window.left) / 2, window.top + thumb.bottom - half);
    else
        SetCursorPos(window.left + thumb.right - half, window.top + (window.bottom - window.top) / 2);
    SetCursor(sliderSavedCursor);
}

static void SliderButtonUp(HWND wnd)
{
    if (sliderThumbDrag)
        SliderReleaseThumb(wnd);
    if (!sliderTrackRepeat && !sliderThumbDrag)
        return;
    UINT state;
    if (!SliderReadPressState(wnd, &state) || state != PRESS_NONE)
        SliderEndPress(wnd);
    /* The focus comes with the release, not the press. */
    if (GetFocus() == wnd)
        SliderShowCaret(wnd);
    else
        SetFocus(wnd);
}

static void SliderButtonDown(HWND wnd, int x, int y)
{
    if (sliderKeyStepped)
        return;
    if (SliderPress(wnd, x, y)) {
        SetCapture(wnd);
        DestroyCaret();
    }
}

static void SliderMouseMove(HWND wnd, int x, int y)
{
    if (sliderTrackRepeat)
        SliderPress(wnd, x, y);
    else if (sliderThumbDrag)
        SliderDragFeedback(wnd);
}

/* When the slider held the capture, the release below already ended the
 * press through WM_CAPTURECHANGED; the posted button release covers a press
 * whose capture was gone. */
static void SliderCancelMode(HWND wnd)
{
    ReleaseCapture();
    if (sliderTrackRepeat || sliderThumbDrag)
        PostMessageA(wnd, WM_LBUTTONUP, 0, 0);
}

/* The capture was taken or released by someone else: no button release
 * will reach this slider, so the press ends now, as a cancelled one does.
 * Left running, its timers would go on stepping and the class-wide flags
 * would turn a mere hover over another slider into a press.  The slider's
 * own release clears the flags and the press state before it lets the
 * capture go, so its WM_CAPTURECHANGED finds no press here. */
static void SliderCaptureChanged(HWND wnd, HWND newCapture)
{
    if (newCapture == wnd || (!sliderTrackRepeat && !sliderThumbDrag))
        return;
    UINT state;
    if (SliderReadPressState(wnd, &state) && state == PRESS_NONE)
        return;
    SliderButtonUp(wnd);
}

/* ---- keyboard and focus ---- */

/* Returns TRUE when the key is one the slider handles. */
static BOOL SliderKeyStep(HWND wnd, UINT key)
{
    int direction;
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        direction = +1;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        direction = -1;
        break;
    case VK_PRIOR:
    case VK_NEXT:
        SliderHideCaret(wnd);
        SliderNotify(wnd, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
        return TRUE;
    default:
        return FALSE;
    }
    /* Up and left move a vertical slider toward its maximum (the top), and a
     * horizontal one toward its minimum (the left). */
    if (!SliderIsVertical(wnd))
        direction = -direction;
    SliderHideCaret(wnd);
    SliderStep(wnd, direction);
    return TRUE;
}

static void SliderKeyDown(HWND wnd, UINT key)
{
    if (sliderThumbDrag)
        return;
    if (SliderKeyStep(wnd, key)) {
        sliderKeyStepped = TRUE;
        sliderKeyWindow = wnd;
    }
}

/* Any key's release ends the key stepping.  The caret comes back only on a
 * slider that still has the focus: the release posted on a focus change
 * reaches a slider that has just lost it. */
static void SliderKeyUp(HWND wnd)
{
    if (!sliderKeyStepped)
        return;
    if (GetFocus() == wnd)
        SliderShowCaret(wnd);
    sliderKeyStepped = FALSE;
    SliderNotify(wnd, SB_ENDSCROLL);
}

static void SliderFocusChanged(HWND wnd, BOOL gained)
{
    if (gained)
        SliderShowCaret(wnd);
    else
        SliderHideCaret(wnd);
    /* A held key's release goes to the new focus window; end the stepping
     * here so the caret and the end notification still come. */
    if (sliderKeyStepped)
        PostMessageA(wnd, WM_KEYUP, 0, 0);
}

/* ---- creation and destruction ---- */

static void SliderCreated(HWND wnd)
{
    /* A failed allocation is not checked: the window lives on without a
     * block, and every function on it changes nothing. */
    SliderAllocBlock(wnd);
    SliderSetPressState(wnd, PRESS_NONE);
    SliderSetRange(wnd, 0, 1);
}

/* A slider destroyed in the middle of a press must not leave the class-wide
 * press flags set (they would steer every other slider's mouse input) nor
 * the cursor hidden. */
static void SliderAbandonPress(HWND wnd)
{
    UINT state;
    if (!SliderReadPressState(wnd, &state) || state == PRESS_NONE)
        return;
    if (state == PRESS_THUMB && sliderThumbDrag) {
        SetCursor(sliderSavedCursor);
        sliderLastFeedbackX = sliderLastFeedbackY = -1;
    }
    sliderTrackRepeat = FALSE;
    sliderThumbDrag = FALSE;
    SliderStopRepeat(wnd);
}

/* The key stepping of a slider destroyed before the key's release: the
 * release it posts itself when the focus leaves dies with the window, and
 * the flag would make every other slider ignore the mouse until some key
 * release reached one.  Only the slider that set the flag clears it, so that
 * destroying a bystander leaves a held key's stepping to its release. */
static void SliderAbandonKey(HWND wnd)
{
    if (sliderKeyStepped && sliderKeyWindow == wnd)
        sliderKeyStepped = FALSE;
    if (sliderKeyWindow == wnd)
        sliderKeyWindow = NULL;
}

static void SliderDestroyed(HWND wnd)
{
    SliderAbandonPress(wnd);
    SliderAbandonKey(wnd);
    FreeControlBlock(wnd);
}

/* ---- class and window ---- */

ATOM SliderRegisterClass(HINSTANCE instance)
{
    return RegisterControlClass(instance, SLIDER_CLASS_NAME, SliderWndProc);
}

HWND SliderCreate(int id, HWND parent, int x, int y, int width, int height)
{
    DWORD orientation = (UINT)height >= (UINT)width ? SLS_VERT : 0;
    return CreateControlWindow(SLIDER_CLASS_NAME, orientation, id, parent, x, y, width, height);
}

LRESULT CALLBACK SliderWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        SliderCreated(wnd);
        break;
    case WM_DESTROY:
        SliderDestroyed(wnd);
        break;
    case WM_SETFOCUS:
        SliderFocusChanged(wnd, TRUE);
        break;
    case WM_KILLFOCUS:
        SliderFocusChanged(wnd, FALSE);
        break;
    case WM_PAINT:
        SliderPaint(wnd);
        return 0;
    case WM_CANCELMODE:
        SliderCancelMode(wnd);
        break;
    case WM_CAPTURECHANGED:
        SliderCaptureChanged(wnd, (HWND)lParam);
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        SliderKeyDown(wnd, (UINT)wParam);
        break;
    case WM_KEYUP:
        SliderKeyUp(wnd);
        break;
    case WM_TIMER:
        SliderTick(wnd, wParam);
        break;
    /* Points as two unsigned words: a captured point left of or above the
     * window is far outside every region. */
    case WM_MOUSEMOVE:
        SliderMouseMove(wnd, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_LBUTTONDOWN:
        SliderButtonDown(wnd, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_LBUTTONUP:
        SliderButtonUp(wnd);
        break;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}
