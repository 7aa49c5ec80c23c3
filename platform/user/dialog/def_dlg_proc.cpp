// The standard dialog class "#32770" and DefDlgProcA: the dialog
// procedure sees each message first; what it leaves (returns FALSE for) gets
// the dialog manager's default handling.
#include <cstring>
#include <utility>

#include "user/dialog/dialog.h"
#include "user/window_class.h"

namespace kv::user {
namespace {

constexpr ATOM kDialogClassAtom = 0x8002;

bool IsColourMessage(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }

// DWL_MSGRESULT is a LONG at offset 0 of the window's extra bytes.
void SetMessageResult(Window *w, LONG value) {
    if (w->extra.size() >= sizeof(LONG)) std::memcpy(w->extra.data(), &value, sizeof(LONG));
}

LRESULT MessageResult(const Window *w) {
    LONG value = 0;
    if (w->extra.size() >= sizeof(LONG)) std::memcpy(&value, w->extra.data(), sizeof(LONG));
    return value;
}

bool CanTakeFocus(HWND dlg, HWND control) {
    return control != nullptr && IsChild(dlg, control) && IsWindowVisible(control) && IsWindowEnabled(control);
}

// Activation gives the focus back to the control that last had it.  The
// focus arriving on the dialog itself passes on to that control, or to the
// first tab stop.  A dialog that has ended takes no focus.
void RestoreFocus(HWND dlg, bool activating) {
    Window *w = Find(dlg);
    if (w == nullptr || (w->style & WS_MINIMIZE)) return;
    DialogRecord &record = DialogOf(w);
    if (record.ended) return;
    if (CanTakeFocus(dlg, record.focusControl)) {
        SetFocus(record.focusControl);
    } else if (!activating) {
        if (HWND first = FirstTabStop(dlg)) DialogFocusControl(dlg, first);
    }
}

void SaveFocus(HWND dlg) {
    Window *w = Find(dlg);
    HWND focus = GetFocus();
    if (w != nullptr && focus != nullptr && IsChild(dlg, focus)) DialogOf(w).focusControl = focus;
}

LRESULT EraseWithDialogBrush(HWND dlg, HDC dc) {
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(dlg, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(dlg)));
    if (brush == nullptr) return DefWindowProcA(dlg, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT box;
    if (GetClipBox(dc, &box) == ERROR) return 0;
    FillRect(dc, &box, brush);
    return 1;
}

// The default button's look follows DM_SETDEFID.
void SetDefaultId(HWND dlg, DialogRecord &record, WORD id) {
    HWND old = record.defaultId != 0 ? GetDlgItem(dlg, record.defaultId) : nullptr;
    record.defaultId = id;
    if (old != nullptr && (SendMessageA(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    HWND now = id != 0 ? GetDlgItem(dlg, id) : nullptr;
    if (now != nullptr && (SendMessageA(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessageA(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void NextControl(HWND dlg, WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(dlg, GetFocus(), wParam != 0 ? TRUE : FALSE);
    if (target != nullptr) DialogFocusControl(dlg, target);
}

// What DefDlgProcA does with a message its dialog procedure left.
LRESULT DefaultDialogMessage(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window *w = Find(dlg);
    switch (msg) {
    case WM_ERASEBKGND:
        return EraseWithDialogBrush(dlg, reinterpret_cast<HDC>(wParam));
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            RestoreFocus(dlg, true);
        } else {
            SaveFocus(dlg);
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(dlg, false);
        return 0;
    case DM_SETDEFID:
        SetDefaultId(dlg, DialogOf(w), static_cast<WORD>(wParam));
        return TRUE;
    case DM_GETDEFID: {
        WORD id = DialogOf(w).defaultId;
        return id != 0 ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case WM_NEXTDLGCTL:
        NextControl(dlg, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(DialogOf(w).font);
    case WM_CLOSE:
        // As the Cancel button would: the dialog decides what closing means.
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDCANCEL)));
        return 0;
    case WM_NCDESTROY: {
        DialogRecord &record = DialogOf(w);
        if (record.ownsFont && record.font != nullptr) DeleteObject(record.font);
        record.font = nullptr;
        return DefWindowProcA(dlg, msg, wParam, lParam);
    }
    default:
        return DefWindowProcA(dlg, msg, wParam, lParam);
    }
}

}  // namespace

DialogRecord &DialogOf(Window *w) {
    if (!w->dialog) w->dialog = std::make_unique<DialogRecord>();
    return *w->dialog;
}

// The procedure of the dialog being created, handed over at WM_NCCREATE so
// that it hears the size and move notifications of the creation, as a
// dialog procedure does on Windows.
DLGPROC &PendingDialogProc() {
    static DLGPROC pending = nullptr;
    return pending;
}

void EnsureDialogClass() {
    if (FindRegisteredClass(WC_DIALOG, nullptr)) return;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "#32770";
    if (RegisterClassA(&wc) == 0) return;
    if (auto cls = FindRegisteredClass("#32770", nullptr)) cls->atom = kDialogClassAtom;
}

void DialogFocusControl(HWND dlg, HWND control) {
    Window *w = Find(dlg);
    if (w == nullptr || control == nullptr) return;
    DialogOf(w).focusControl = control;
    SetFocus(control);
}

}  // namespace kv::user

using namespace kv::user;

KV_API LRESULT WINAPI DefDlgProcA(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window *w = Find(dlg);
    if (w == nullptr) return 0;
    if (msg == WM_NCCREATE) {
        DialogOf(w).proc = std::exchange(PendingDialogProc(), nullptr);
        return DefWindowProcA(dlg, msg, wParam, lParam);
    }
    DLGPROC proc = DialogOf(w).proc;
    SetMessageResult(w, 0);
    INT_PTR handled = proc != nullptr ? proc(dlg, msg, wParam, lParam) : FALSE;
    if ((w = Find(dlg)) == nullptr) return handled;
    if (IsColourMessage(msg)) return handled != 0 ? handled : DefWindowProcA(dlg, msg, wParam, lParam);
    if (msg == WM_INITDIALOG) return handled;
    if (handled == 0) return DefaultDialogMessage(dlg, msg, wParam, lParam);
    return MessageResult(w);
}
