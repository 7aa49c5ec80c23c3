// Keyboard navigation in dialogs: the tab order (WS_TABSTOP controls in
// z-order, which is template order), groups (a WS_GROUP control starts one),
// and IsDialogMessageA, which turns Tab, the arrows, Enter and Escape into
// moves of the focus and commands, and dispatches everything else.
#include <vector>

#include "user/dialog/dialog.h"

namespace kv::user {
namespace {

std::vector<HWND> Controls(HWND dlg) {
    std::vector<HWND> controls;
    Window *w = Find(dlg);
    if (w == nullptr) return controls;
    // Only direct children are taken, in the order of the children list.
    for (Window *c : w->children) controls.push_back(c->handle);
    return controls;
}

DWORD StyleOf(HWND wnd) { return static_cast<DWORD>(GetWindowLongA(wnd, GWL_STYLE)); }

// True only when the window is visible and not disabled.
bool Usable(HWND wnd) { return (StyleOf(wnd) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE; }

int IndexOf(const std::vector<HWND> &controls, HWND wnd) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == wnd) return static_cast<int>(i);
    // A handle that is not in the list, null included, gives -1.
    return -1;
}

// Steps from `start` (exclusive) through [first, end) with wrap-around,
// returning the first index `accept` takes, or -1.
template <typename Accept>
int Cycle(int first, int end, int start, bool backwards, Accept accept) {
    // With first 0, end 4 and start 3 going forward, the indexes tried are 0, 1, 2 and 3, so
    // `start` itself is tried last; an empty range tries nothing and gives -1.
    const int count = end - first;
    for (int step = 1; step <= count; ++step) {
        int offset = backwards ? start - first - step : start - first + step;
        // C++'s % keeps the sign of the dividend, so the second modulo folds negative offsets
        // back: backwards from 0 with a count of 4, the offset -1 becomes 3.
        int i = first + ((offset % count) + count) % count;
        if (accept(i)) return i;
    }
    return -1;
}

// The control whose WM_GETDLGCODE claims `vk` for itself.
LRESULT DialogCode(const MSG &msg) {
    // The key goes in wParam and the whole message in lParam, and the returned DLGC_ flags are how
    // the control claims keys.
    return SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
}

void SendCommand(HWND dlg, int id, HWND control) {
    // The control id goes in the low word and BN_CLICKED in the high word; the control handle can
    // be null when no such item exists.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default button, else IDOK.
void PressEnter(HWND dlg, HWND focus, LRESULT focusCode) {
    // A focused, enabled push button takes Enter before the default button does.
    if (focus != nullptr && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && IsWindowEnabled(focus)) {
        SendCommand(dlg, GetDlgCtrlID(focus), focus);
        return;
    }
    LRESULT defId = SendMessageA(dlg, DM_GETDEFID, 0, 0);
    // DM_GETDEFID puts DC_HASDEFID in the high word when a default id is set.
    if (HIWORD(defId) == DC_HASDEFID) {
        HWND button = GetDlgItem(dlg, LOWORD(defId));
        // A default id with no matching control still sends the command, with a null handle.
        if (button == nullptr || IsWindowEnabled(button)) {
            SendCommand(dlg, LOWORD(defId), button);
            return;
        }
        return;  // a disabled default button takes no Enter
    }
    // Without a default id, Enter sends IDOK, even when there is no OK button.
    SendCommand(dlg, IDOK, GetDlgItem(dlg, IDOK));
}

// The arrows move within the focused control's group, skipping labels.
void MoveInGroup(HWND dlg, HWND from, bool backwards) {
    HWND at = from;
    for (;;) {
        HWND next = GetNextDlgGroupItem(dlg, at, backwards ? TRUE : FALSE);
        // The walk stops when nothing is found, when it returns to the starting control (every
        // other member is a label), or when GetNextDlgGroupItem hands back the control it was
        // given.
        if (next == nullptr || next == from || next == at) return;
        // Controls that report DLGC_STATIC are stepped over, and the walk goes on from them.
        if (!(SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_STATIC)) {
            DialogFocusControl(dlg, next);
            return;
        }
        at = next;
    }
}

// Handles a key the dialog navigates by; false when the key is not one.
bool NavigationKey(HWND dlg, const MSG &msg) {
    const WPARAM vk = msg.wParam;
    if (vk != VK_TAB && vk != VK_LEFT && vk != VK_RIGHT && vk != VK_UP && vk != VK_DOWN && vk != VK_RETURN &&
        vk != VK_ESCAPE)
        return false;
    const LRESULT code = DialogCode(msg);
    // DLGC_WANTMESSAGE claims every key, so the dialog leaves all of them to the control.
    if (code & DLGC_WANTMESSAGE) return false;
    switch (vk) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        // A negative GetKeyState means that Shift is down; WM_NEXTDLGCTL's wParam 1 moves the
        // focus backwards.
        SendMessageA(dlg, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
        return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        // Left and Up move backwards in the group, Right and Down forwards.
        MoveInGroup(dlg, msg.hwnd, vk == VK_LEFT || vk == VK_UP);
        return true;
    case VK_RETURN:
        // Enter is left to the control only through DLGC_WANTMESSAGE, which is tested above.
        PressEnter(dlg, msg.hwnd, code);
        return true;
    default:  // VK_ESCAPE
        // Escape sends IDCANCEL even without a Cancel button, with a null handle.
        SendCommand(dlg, IDCANCEL, GetDlgItem(dlg, IDCANCEL));
        return true;
    }
}

}  // namespace

// A null control gives no index, so the search forward begins at index 0.
HWND FirstTabStop(HWND dlg) { return GetNextDlgTabItem(dlg, nullptr, FALSE); }

}  // namespace kv::user

using namespace kv::user;

KV_API HWND WINAPI GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous) {
    std::vector<HWND> controls = Controls(dlg);
    if (controls.empty()) return nullptr;
    const int count = static_cast<int>(controls.size());
    int start = IndexOf(controls, ctl);
    // An unknown or null control starts the search just outside the list: -1 forward, so index 0
    // is tried first, or `count` backwards, so the last index is tried first.
    if (start < 0) start = previous ? count : -1;
    int found = Cycle(0, count, start, previous != FALSE, [&](int i) {
        return (StyleOf(controls[static_cast<size_t>(i)]) & WS_TABSTOP) && Usable(controls[static_cast<size_t>(i)]);
    });
    // When no control qualifies, the control passed in is returned, which is null when none was
    // given.
    if (found < 0) return ctl;
    return controls[static_cast<size_t>(found)];
}

KV_API HWND WINAPI GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous) {
    std::vector<HWND> controls = Controls(dlg);
    if (controls.empty()) return nullptr;
    int at = IndexOf(controls, ctl);
    // An unknown control is treated as if it were at index 0.
    if (at < 0) at = 0;
    int first = at;
    while (first > 0 && !(StyleOf(controls[static_cast<size_t>(first)]) & WS_GROUP)) --first;
    int end = at + 1;
    const int count = static_cast<int>(controls.size());
    while (end < count && !(StyleOf(controls[static_cast<size_t>(end)]) & WS_GROUP)) ++end;
    // Group members need only be visible and enabled, not tab stops; `at` is tried last, so a
    // control that is alone in its group gets itself back.
    int found = Cycle(first, end, at, previous != FALSE, [&](int i) { return Usable(controls[static_cast<size_t>(i)]); });
    if (found < 0) return ctl;
    return controls[static_cast<size_t>(found)];
}

KV_API BOOL WINAPI IsDialogMessageA(HWND dlg, LPMSG msg) {
    Window *d = Find(dlg);
    if (d == nullptr || msg == nullptr) return FALSE;
    Window *target = Find(msg->hwnd);
    // Messages for windows outside the dialog give FALSE, so the caller dispatches them itself.
    if (target == nullptr || (target != d && !IsAncestor(d, target))) return FALSE;
    // Only WM_KEYDOWN can be a navigation key.
    if (msg->message == WM_KEYDOWN && NavigationKey(dlg, *msg)) return TRUE;
    // Every other message for the dialog is translated and dispatched here, and TRUE tells the
    // caller not to dispatch it again.
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

KV_API LRESULT WINAPI SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dlg, id);
    // A missing item gives 0 without sending anything.
    return item != nullptr ? SendMessageA(item, msg, wParam, lParam) : 0;
}

KV_API BOOL WINAPI CheckDlgButton(HWND dlg, int id, UINT check) {
    HWND item = GetDlgItem(dlg, id);
    if (item == nullptr) return FALSE;
    // TRUE is returned whatever the control does with BM_SETCHECK.
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

KV_API UINT WINAPI IsDlgButtonChecked(HWND dlg, int id) {
    // A missing item gives 0, the same value as an unchecked box.
    return static_cast<UINT>(SendDlgItemMessageA(dlg, id, BM_GETCHECK, 0, 0));
}
