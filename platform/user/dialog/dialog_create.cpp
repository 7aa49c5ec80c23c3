// Creating dialogs from templates, modeless and modal, and ending modal
// ones.
#include <optional>

#include "user/dialog/dialog.h"
#include "user/dialog/dialog_frame.h"
#include "user/dialog/dialog_template.h"
#include "user/dialog/dialog_units.h"
#include "user/modal/modal_loop.h"

namespace kv::user {
namespace {

// The font a DS_SETFONT template names, at the screen's 96 pixels per inch.
HFONT TemplateFont(const ParsedDialogTemplate &t) {
    // Points become a pixel height at 96 per inch, and the negative lfHeight asks for that
    // character height: 8 points gives RoundedMulDiv(8, 96, 72) = 10.67, rounded to 11, so
    // lfHeight is -11.
    LOGFONTA font{};
    font.lfHeight = -RoundedMulDiv(t.pointSize, 96, 72);
    font.lfWeight = t.weight != 0 ? t.weight : FW_NORMAL;
    font.lfItalic = t.italic ? 1 : 0;
    font.lfCharSet = t.charset;
    // At most LF_FACESIZE - 1 characters are copied; the rest of lfFaceName stays zero from the
    // value-initialised LOGFONTA, so the name always ends in a terminator.
    t.face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

// When the box is larger than `area` the offset goes negative and the box spills past both edges
// evenly; a 300-pixel box on a 0..1024 area gets x = 362.
RECT CentredOn(const RECT &area, int width, int height) {
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    return RECT{x, y, x + width, y + height};
}

// The dialog's outer rectangle: the template gives its client size, and its
// position in the owner's client coordinates unless DS_ABSALIGN.
RECT DialogRect(const ParsedDialogTemplate &t, HWND owner, bool hasMenu) {
    // The template's cx and cy give the client size in dialog units, and the frame is added around
    // it: cx 200 gives 300 client pixels, plus the frame.
    SIZE outer = OuterSizeForClient(t.style, t.exStyle, hasMenu, SIZE{DluToPixelsX(t.cx), DluToPixelsY(t.cy)});
    if (t.style & DS_CENTER) {
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        Window *ownerWindow = Find(owner);
        // Only a dialog that is not a child is centred on its owner's top-level window; a child
        // dialog, or one without a known owner, is centred on the screen.
        if (ownerWindow != nullptr && !(t.style & WS_CHILD)) GetWindowRect(TopLevelOf(ownerWindow)->handle, &area);
        return CentredOn(area, outer.cx, outer.cy);
    }
    POINT origin{DluToPixelsX(t.x), DluToPixelsY(t.y)};
    // A child dialog keeps the template position, since a child's position is already relative to
    // its parent; DS_ABSALIGN means the template position is already on the screen.
    if (owner != nullptr && !(t.style & (WS_CHILD | DS_ABSALIGN))) ClientToScreen(owner, &origin);
    return RECT{origin.x, origin.y, origin.x + outer.cx, origin.y + outer.cy};
}

bool CreateItem(HWND dlg, HINSTANCE instance, const DialogItemTemplate &item, const ParsedDialogTemplate &t,
                HFONT font) {
    // Every item is forced to WS_CHILD, its id goes in as the child's HMENU, and its creation data
    // is handed over as the creation parameter.
    HWND control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, item.cls.AsResource(),
                                   item.title.AsResource(), item.style | WS_CHILD, DluToPixelsX(item.x),
                                   DluToPixelsY(item.y), DluToPixelsX(item.cx), DluToPixelsY(item.cy), dlg,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance,
                                   const_cast<void *>(item.creationData));
    // A control that fails stops the dialog unless the template has DS_NOFAILCREATE, in which case
    // creation goes on without it.
    if (control == nullptr) return (t.style & DS_NOFAILCREATE) != 0;
    if (t.hasFont) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Window *w = Find(dlg);
    // Creating the control and sending it WM_SETFONT can run code that destroys the dialog, so the
    // dialog is looked up again before its record is used.
    if (w == nullptr) return false;
    DialogRecord &record = DialogOf(w);
    // The first control that reports DLGC_DEFPUSHBUTTON becomes the default button; later ones do
    // not replace it.
    if (record.defaultId == 0 && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        record.defaultId = static_cast<WORD>(item.id);
    return true;
}

// Makes the window, its controls and runs WM_INITDIALOG; shows it when the
// template says so and `show` allows.  Null when anything fails.
HWND CreateFromTemplate(HINSTANCE instance, const void *data, size_t size, HWND owner, DLGPROC proc,
                        LPARAM param) {
    std::optional<ParsedDialogTemplate> parsed = ParseDialogTemplate(data, size);
    if (!parsed) return nullptr;
    const ParsedDialogTemplate &t = *parsed;
    // The class must exist before CreateWindowExA names WC_DIALOG.
    EnsureDialogClass();
    HFONT font = t.hasFont ? TemplateFont(t) : nullptr;
    // A child window takes its HMENU as its id, so a menu is loaded only for a dialog that is not
    // a child; hasMenu then adds the menu bar to the outer size.
    HMENU menu = t.menu.present && !(t.style & WS_CHILD) ? LoadMenuA(instance, t.menu.AsResource()) : nullptr;
    RECT rect = DialogRect(t, owner, menu != nullptr);
    LPCSTR cls = t.cls.present ? t.cls.AsResource() : WC_DIALOG;
    DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    // The procedure is handed over only for this one CreateWindowExA and cleared straight after,
    // so that no later window takes it.
    PendingDialogProc() = proc;
    // WS_VISIBLE is removed so that the dialog stays hidden until its controls exist and
    // WM_INITDIALOG has run.
    HWND dlg = CreateWindowExA(exStyle, cls, t.title.text.c_str(), t.style & ~static_cast<DWORD>(WS_VISIBLE),
                               rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, owner, menu,
                               instance, nullptr);
    PendingDialogProc() = nullptr;
    Window *w = Find(dlg);
    // Nothing owns the font or the menu yet, so both are freed here.
    if (w == nullptr) {
        if (font != nullptr) DeleteObject(font);
        if (menu != nullptr) DestroyMenu(menu);
        return nullptr;
    }
    DialogRecord &record = DialogOf(w);
    record.proc = proc;
    record.font = font;
    record.ownsFont = font != nullptr;
    // The dialog gets its font before its controls are created.
    if (t.hasFont) SendMessageA(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const DialogItemTemplate &item : t.items) {
        // Each control's creation can destroy the dialog; when it has gone, null is returned
        // without touching it.
        if (Find(dlg) == nullptr) return nullptr;
        if (!CreateItem(dlg, instance, item, t, font)) {
            DestroyWindow(dlg);
            return nullptr;
        }
    }
    if (Find(dlg) == nullptr) return nullptr;
    // The first tab stop goes to WM_INITDIALOG as its wParam; a nonzero return asks for the
    // default focus.
    HWND first = FirstTabStop(dlg);
    LRESULT focusFirst = SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if ((w = Find(dlg)) == nullptr) return nullptr;
    // The tab stop is looked up again, because WM_INITDIALOG can add, hide or disable controls.
    if (focusFirst != 0 && (first = FirstTabStop(dlg)) != nullptr) DialogFocusControl(dlg, first);
    // The dialog is not shown when WM_INITDIALOG already called EndDialog.
    if ((t.style & WS_VISIBLE) && !DialogOf(w).ended) ShowWindow(dlg, SW_SHOWNORMAL);
    return Find(dlg) != nullptr ? dlg : nullptr;
}

struct LockedTemplate {
    const void *data = nullptr;
    size_t size = 0;
};

// A missing resource gives an empty record with null data, which both callers treat as failure;
// otherwise the resource's size bounds the parse.
LockedTemplate FindTemplate(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResourceA(instance, name, RT_DIALOG);
    if (resource == nullptr) return {};
    HGLOBAL loaded = LoadResource(instance, resource);
    return LockedTemplate{LockResource(loaded), SizeofResource(instance, resource)};
}

// The modal run: the dialog is shown and active before its owner is
// disabled, and the owner is enabled and active again before the dialog
// goes, so that the owner's own focus keeping sees the dialog come and go
// as an ordinary change of the active window.
INT_PTR RunModalDialog(HWND dlg) {
    Window *w = Find(dlg);
    // A dialog that is already gone gives -1.
    if (w == nullptr) return -1;
    HWND owner = w->owner;
    // EndDialog called during WM_INITDIALOG skips the show and the loop, and goes straight to
    // destroying the window and returning its result.
    if (!DialogOf(w).ended) {
        if (!(w->style & WS_VISIBLE)) ShowWindow(dlg, SW_SHOWNORMAL);
        // The owner is disabled only if it was enabled, and only that case is undone afterwards;
        // ShowWindow may have destroyed the dialog, so it is checked again.
        bool disabledOwner = owner != nullptr && Find(dlg) != nullptr && IsWindowEnabled(owner);
        if (disabledOwner) EnableWindow(owner, FALSE);
        // The loop stops once the dialog is gone or ended, and every message it fetches goes
        // through IsDialogMessageA, which either navigates or dispatches it.
        RunModalLoop(
            [dlg] {
                Window *d = Find(dlg);
                return d == nullptr || DialogOf(d).ended;
            },
            [dlg](MSG &msg) { return IsDialogMessageA(dlg, &msg) != FALSE; });
        if (disabledOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
        // Activation is handed back only while the dialog still holds it and the owner still
        // exists.
        if (owner != nullptr && IsWindow(owner) && GetActiveWindow() == dlg) SetActiveWindow(owner);
    }
    w = Find(dlg);
    // A dialog destroyed during the loop without EndDialog gives 0.
    if (w == nullptr) return 0;
    INT_PTR result = DialogOf(w).ended ? DialogOf(w).result : 0;
    DestroyWindow(dlg);
    return result;
}

}  // namespace

INT_PTR RunModalFromTemplate(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner, DLGPROC proc,
                             LPARAM param) {
    // An in-memory template has no known length, so SIZE_MAX leaves only its own fields to bound
    // the reading.
    HWND dlg = CreateFromTemplate(instance, dlgTemplate, SIZE_MAX, owner, proc, param);
    return dlg != nullptr ? RunModalDialog(dlg) : -1;
}

}  // namespace kv::user

using namespace kv::user;

KV_API HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner,
                                              DLGPROC proc, LPARAM param) {
    // The modeless form returns the window and runs no loop; EndDialog only marks it as ended and
    // does not destroy it.
    return CreateFromTemplate(instance, dlgTemplate, SIZE_MAX, owner, proc, param);
}

KV_API HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                                      LPARAM param) {
    LockedTemplate found = FindTemplate(instance, templateName);
    // A template that cannot be found gives a null window.
    if (found.data == nullptr) return nullptr;
    return CreateFromTemplate(instance, found.data, found.size, owner, proc, param);
}

KV_API INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner,
                                              DLGPROC proc, LPARAM param) {
    return RunModalFromTemplate(instance, dlgTemplate, owner, proc, param);
}

KV_API INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                                      LPARAM param) {
    LockedTemplate found = FindTemplate(instance, templateName);
    // A template that cannot be found gives -1, as a failed creation does.
    if (found.data == nullptr) return -1;
    HWND dlg = CreateFromTemplate(instance, found.data, found.size, owner, proc, param);
    return dlg != nullptr ? RunModalDialog(dlg) : -1;
}

// Nothing is destroyed here: the result and the flag are recorded, and the modal loop's test sees
// the flag and stops. A second call replaces the first result, and any existing window gets a
// record.
KV_API BOOL WINAPI EndDialog(HWND dlg, INT_PTR result) {
    Window *w = Find(dlg);
    if (w == nullptr) return FALSE;
    DialogRecord &record = DialogOf(w);
    record.result = result;
    record.ended = true;
    return TRUE;
}
