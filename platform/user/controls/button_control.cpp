// The BUTTON class: group boxes and push buttons.  A push button reports
// BN_CLICKED to its parent when the mouse is released over it after a press,
// or when Space is released after being pressed on it; a group box takes no
// input at all (it is transparent to the mouse, so clicks reach the
// controls inside it).
#include "user/controls/builtin_classes.h"
#include "user/controls/button.h"
#include "user/controls/control_state.h"

namespace kv::user {
namespace {

DWORD StyleOf(HWND wnd) { return static_cast<DWORD>(GetWindowLongA(wnd, GWL_STYLE)); }
LONG_PTR StateOf(HWND wnd) { return ControlLong(wnd, kControlStateOffset); }

// The repaint does not erase, because the paint fills the whole button face itself.
void SetState(HWND wnd, LONG_PTR state) {
    LONG_PTR old = StateOf(wnd);
    SetControlLong(wnd, kControlStateOffset, state);
    // Only a change of look repaints.
    if ((old ^ state) & (kButtonPushed | kButtonFocus)) InvalidateRect(wnd, nullptr, FALSE);
}

// A button without a parent clicks silently. wParam carries the control ID and BN_CLICKED, and
// lParam carries the button handle.
void Notify(HWND wnd) {
    HWND parent = GetParent(wnd);
    if (parent == nullptr) return;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(wnd), BN_CLICKED), reinterpret_cast<LPARAM>(wnd));
}

// Coordinates are sign-extended through SHORT, so x = -5 (0xFFFB) counts as outside on the left
// rather than far to the right.
bool PointInside(HWND wnd, LPARAM lParam) {
    RECT rc;
    GetClientRect(wnd, &rc);
    POINT pt{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    return PtInRect(&rc, pt) != FALSE;
}

// The capture keeps moves and the release coming here even off the button, so dragging away and
// letting go cancels the click.
void OnMouseDown(HWND wnd) {
    SetCapture(wnd);
    SetFocus(wnd);
    SetState(wnd, StateOf(wnd) | kButtonPushed | kButtonMouseHeld);
}

// While held, dragging off shows the button raised and coming back shows it pressed; the press
// itself is kept.
void OnMouseMove(HWND wnd, LPARAM lParam) {
    LONG_PTR state = StateOf(wnd);
    if (!(state & kButtonMouseHeld)) return;
    SetState(wnd, PointInside(wnd, lParam) ? state | kButtonPushed : state & ~kButtonPushed);
}

// Only a press that began here counts. The click is sent only when the release point is inside,
// wherever the mouse went in between.
void OnMouseUp(HWND wnd, LPARAM lParam) {
    LONG_PTR state = StateOf(wnd);
    if (!(state & kButtonMouseHeld)) return;
    SetState(wnd, state & ~(kButtonPushed | kButtonMouseHeld));
    if (GetCapture() == wnd) ReleaseCapture();
    if (PointInside(wnd, lParam)) Notify(wnd);
}

void OnKeyDown(HWND wnd, WPARAM vk) {
    if (vk != VK_SPACE) return;
    SetState(wnd, StateOf(wnd) | kButtonPushed | kButtonSpaceHeld);
}

// A Space release with no Space press here, such as when the focus arrived while Space was down,
// sends nothing.
void OnKeyUp(HWND wnd, WPARAM vk) {
    LONG_PTR state = StateOf(wnd);
    if (vk != VK_SPACE || !(state & kButtonSpaceHeld)) return;
    SetState(wnd, state & ~(kButtonPushed | kButtonSpaceHeld));
    Notify(wnd);
}

// A press ends without a click when the button loses the capture or the
// focus.
void CancelPress(HWND wnd) { SetState(wnd, StateOf(wnd) & ~(kButtonPushed | kButtonSpaceHeld | kButtonMouseHeld)); }

// Group boxes act as static text, push buttons as default or non-default buttons so the dialog can
// move the default, and other types as plain buttons.
LRESULT DialogCode(HWND wnd) {
    DWORD type = ButtonType(StyleOf(wnd));
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON;
}

// Replaces only the type bits: turning BS_PUSHBUTTON into BS_DEFPUSHBUTTON keeps all the other
// style flags.
void SetStyle(HWND wnd, WPARAM style, LPARAM redraw) {
    DWORD now = (StyleOf(wnd) & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(style) & BS_TYPEMASK);
    SetWindowLongA(wnd, GWL_STYLE, static_cast<LONG>(now));
    if (redraw) InvalidateRect(wnd, nullptr, TRUE);
}

// Only the pushed look changes; the held bits stay as they are.
void SetPushedState(HWND wnd, WPARAM pushed) {
    LONG_PTR state = StateOf(wnd);
    SetState(wnd, pushed ? state | kButtonPushed : state & ~kButtonPushed);
}

LRESULT GroupBoxMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        return 1;  // the interior belongs to the controls inside
    default:
        return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The font, text and enable messages are handled the same way for both kinds.
    if (std::optional<LRESULT> common = CommonControlMessage(wnd, msg, wParam, lParam)) return *common;
    // The type is read on each message, so a BM_SETSTYLE that changes it takes effect at once.
    const bool push = IsPushButton(StyleOf(wnd));
    switch (msg) {
    case WM_PAINT:
        PaintButton(wnd);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(wnd);
    case BM_SETSTYLE:
        SetStyle(wnd, wParam, lParam);
        return 0;
    case BM_GETSTATE:
        // Only the look bits are reported, never the held bits.
        return StateOf(wnd) & (kButtonPushed | kButtonFocus);
    case BM_SETSTATE:
        SetPushedState(wnd, wParam);
        return 0;
    case BM_GETCHECK:
        // These button types have no check state.
        return BST_UNCHECKED;
    default:
        break;
    }
    // Group boxes get only hit-testing and erasing of their own. Everything else goes to the
    // default handling.
    if (!push) return GroupBoxMessage(wnd, msg, wParam, lParam);
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;  // the paint fills the whole button
    case WM_LBUTTONDOWN:
    // A double-click presses like a single click, so a quick second click still clicks.
    case WM_LBUTTONDBLCLK:
        OnMouseDown(wnd);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(wnd, lParam);
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp(wnd, lParam);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wnd, wParam);
        return 0;
    case WM_KEYUP:
        OnKeyUp(wnd, wParam);
        return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        // Losing the capture only cancels the press. WM_CANCELMODE also gives up the capture
        // first.
        if (msg == WM_CANCELMODE && GetCapture() == wnd) ReleaseCapture();
        CancelPress(wnd);
        return 0;
    case WM_SETFOCUS:
        SetState(wnd, StateOf(wnd) | kButtonFocus);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus ends a Space press. A mouse press lasts while the capture does.
        SetState(wnd, StateOf(wnd) & ~(kButtonFocus | kButtonPushed | kButtonSpaceHeld));
        return 0;
    // Notifies directly, without showing a press.
    case BM_CLICK:
        Notify(wnd);
        return 0;
    default:
        return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

}  // namespace kv::user
