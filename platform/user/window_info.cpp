// What a window is: its longs and extra bytes, its place in the tree, its
// text, and finding windows.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "user/user_internal.h"

namespace kv::user {
namespace {

constexpr DWORD kErrorInvalidIndex = 1413;
constexpr DWORD kErrorInvalidWindowHandle = 1400;

// Sets the last error only on failure; a found window leaves it as it was.
Window *FindForInfo(HWND wnd) {
    Window *w = Find(wnd);
    if (w == nullptr) SetLastError(kErrorInvalidWindowHandle);
    return w;
}

// The whole value must lie inside the extra bytes: with 8 bytes, a LONG at index 4 fits (4 + 4 <=
// 8) but one at index 5 does not. A negative index is rejected before the cast to size_t.
template <typename T>
bool ExtraFits(const Window *w, int index) {
    return index >= 0 && static_cast<size_t>(index) + sizeof(T) <= w->extra.size();
}

// memcpy allows offsets that are not aligned for T.
template <typename T>
T ReadExtra(const Window *w, int index) {
    T value{};
    std::memcpy(&value, w->extra.data() + index, sizeof(T));
    return value;
}

// Returns the previous value, as the Set functions report it.
template <typename T>
T WriteExtra(Window *w, int index, T value) {
    T old = ReadExtra<T>(w, index);
    std::memcpy(w->extra.data() + index, &value, sizeof(T));
    return old;
}

// Null for a top-level window without an owner.
HWND ParentOrOwner(const Window *w) {
    if (w->IsChild()) return w->parent->handle;
    return w->owner;
}

// Reads a window long of any width; `ok` is false for an unknown index.
LONG_PTR GetLong(Window *w, int index, size_t width, bool *ok) {
    *ok = true;
    // `width` is sizeof(LONG) for the LONG calls and sizeof(LONG_PTR) for the pointer ones, which
    // decides the cases below. Style words are cast through LONG, so a high bit comes back
    // sign-extended.
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return w->id;
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(ParentOrOwner(w));
    case GWL_USERDATA: return w->userData;
    case GWL_WNDPROC:
        // Where LONG is narrower than a pointer, GWL_WNDPROC through the LONG calls ends as an
        // invalid index.
        if (width < sizeof(void *)) break;  // an address does not fit a LONG
        return reinterpret_cast<LONG_PTR>(w->proc);
    default:
        // A dialog's procedure is kept in its dialog record, not its bytes.
        if (index == DWLP_DLGPROC && width == sizeof(LONG_PTR) && w->dialog)
            return reinterpret_cast<LONG_PTR>(w->dialog->proc);
        // Where LONG and LONG_PTR are equally wide, the LONG branch serves both.
        if (width == sizeof(LONG) && ExtraFits<LONG>(w, index)) return ReadExtra<LONG>(w, index);
        if (width == sizeof(LONG_PTR) && ExtraFits<LONG_PTR>(w, index)) return ReadExtra<LONG_PTR>(w, index);
        break;
    }
    *ok = false;
    SetLastError(kErrorInvalidIndex);
    return 0;
}

// Each case stores the new value and returns the old one; only the field changes, with no message
// or redraw. GWL_HWNDPARENT is not settable and ends as an invalid index.
LONG_PTR SetLong(Window *w, int index, LONG_PTR value, size_t width, bool *ok) {
    *ok = true;
    LONG_PTR old = 0;
    switch (index) {
    case GWL_STYLE:
        old = static_cast<LONG>(w->style);
        w->style = static_cast<DWORD>(value);
        return old;
    case GWL_EXSTYLE:
        old = static_cast<LONG>(w->exStyle);
        w->exStyle = static_cast<DWORD>(value);
        return old;
    case GWL_ID:
        old = w->id;
        w->id = value;
        return old;
    case GWL_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWL_USERDATA:
        old = w->userData;
        w->userData = value;
        return old;
    case GWL_WNDPROC:
        // A null procedure is refused as well.
        if (width < sizeof(void *) || value == 0) break;
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    default:
        if (index == DWLP_DLGPROC && width == sizeof(LONG_PTR) && w->dialog) {
            old = reinterpret_cast<LONG_PTR>(w->dialog->proc);
            w->dialog->proc = reinterpret_cast<DLGPROC>(value);
            return old;
        }
        // Through the LONG calls the value is truncated to 32 bits before it is stored.
        if (width == sizeof(LONG) && ExtraFits<LONG>(w, index)) {
            return WriteExtra<LONG>(w, index, static_cast<LONG>(value));
        }
        if (width == sizeof(LONG_PTR) && ExtraFits<LONG_PTR>(w, index)) return WriteExtra<LONG_PTR>(w, index, value);
        break;
    }
    *ok = false;
    SetLastError(kErrorInvalidIndex);
    return 0;
}

// A null class name matches any window; an atom value is compared with the class atom, a string
// without case.
bool ClassMatches(const Window *w, LPCSTR className) {
    if (className == nullptr) return true;
    if (IS_INTRESOURCE(className)) return w->cls->atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(className));
    return strcasecmp(w->cls->name.c_str(), className) == 0;
}

}  // namespace
}  // namespace kv::user

using namespace kv::user;

KV_API LONG WINAPI GetWindowLongA(HWND wnd, int index) {
    Window *w = FindForInfo(wnd);
    bool ok = false;
    // A failed lookup has already set the invalid-handle error, and 0 is returned.
    return w != nullptr ? static_cast<LONG>(GetLong(w, index, sizeof(LONG), &ok)) : 0;
}

KV_API LONG WINAPI SetWindowLongA(HWND wnd, int index, LONG value) {
    Window *w = FindForInfo(wnd);
    bool ok = false;
    return w != nullptr ? static_cast<LONG>(SetLong(w, index, value, sizeof(LONG), &ok)) : 0;
}

KV_API LONG_PTR WINAPI GetWindowLongPtrA(HWND wnd, int index) {
    Window *w = FindForInfo(wnd);
    bool ok = false;
    return w != nullptr ? GetLong(w, index, sizeof(LONG_PTR), &ok) : 0;
}

KV_API LONG_PTR WINAPI SetWindowLongPtrA(HWND wnd, int index, LONG_PTR value) {
    Window *w = FindForInfo(wnd);
    bool ok = false;
    return w != nullptr ? SetLong(w, index, value, sizeof(LONG_PTR), &ok) : 0;
}

// Words come only from the extra bytes; no GWL index applies here.
KV_API WORD WINAPI GetWindowWord(HWND wnd, int index) {
    Window *w = FindForInfo(wnd);
    if (w == nullptr) return 0;
    if (!ExtraFits<WORD>(w, index)) {
        SetLastError(kErrorInvalidIndex);
        return 0;
    }
    return ReadExtra<WORD>(w, index);
}

KV_API WORD WINAPI SetWindowWord(HWND wnd, int index, WORD value) {
    Window *w = FindForInfo(wnd);
    if (w == nullptr) return 0;
    if (!ExtraFits<WORD>(w, index)) {
        SetLastError(kErrorInvalidIndex);
        return 0;
    }
    return WriteExtra<WORD>(w, index, value);
}

// A child gives its parent and a pop-up its owner; an overlapped top-level window gives null even
// when it has an owner.
KV_API HWND WINAPI GetParent(HWND wnd) {
    Window *w = Find(wnd);
    if (w == nullptr) return nullptr;
    if (w->IsChild()) return w->parent->handle;
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

KV_API HWND WINAPI GetDesktopWindow(void) { return Desktop().handle; }

// For a top-level window `id` holds a menu, so 0 is returned.
KV_API int WINAPI GetDlgCtrlID(HWND wnd) {
    Window *w = Find(wnd);
    return w != nullptr && w->IsChild() ? static_cast<int>(w->id) : 0;
}

// Looks only at direct children, topmost first, of any window, not only dialogs, comparing ids
// truncated to int.
KV_API HWND WINAPI GetDlgItem(HWND dlg, int id) {
    Window *w = Find(dlg);
    if (w == nullptr) return nullptr;
    for (Window *c : w->children) {
        if (static_cast<int>(c->id) == id) return c->handle;
    }
    return nullptr;
}

// Null is excluded even though FindOrDesktop maps it to the desktop; the desktop's own handle is
// accepted.
KV_API BOOL WINAPI IsWindow(HWND wnd) { return FindOrDesktop(wnd) != nullptr && wnd != nullptr ? TRUE : FALSE; }

// Walks up while the current window is a child, so the walk stops at a top-level window and
// ownership never counts: a button in a group box in a dialog is a child of the dialog.
KV_API BOOL WINAPI IsChild(HWND parent, HWND wnd) {
    Window *p = Find(parent);
    Window *w = Find(wnd);
    if (p == nullptr || w == nullptr) return FALSE;
    for (Window *cur = w; cur->IsChild(); cur = cur->parent) {
        if (cur->parent == p) return TRUE;
    }
    return FALSE;
}

KV_API BOOL WINAPI IsWindowVisible(HWND wnd) {
    Window *w = FindOrDesktop(wnd);
    if (wnd == nullptr || w == nullptr) return FALSE;
    // A foreign window always counts as visible.
    if (w->foreign) return TRUE;
    return IsVisible(w) ? TRUE : FALSE;
}

KV_API BOOL WINAPI IsIconic(HWND wnd) {
    Window *w = Find(wnd);
    if (w == nullptr) return FALSE;
    if (w->foreign) return kv::host::Current().ForeignWindowIconic(w->foreignId) ? TRUE : FALSE;
    return (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

// GW_OWNER answers only for top-level windows, and the desktop has no siblings; since lists run
// topmost first, GW_HWNDNEXT moves down the z-order.
KV_API HWND WINAPI GetWindow(HWND wnd, UINT cmd) {
    Window *w = FindOrDesktop(wnd);
    if (wnd == nullptr || w == nullptr) return nullptr;
    if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
    if (cmd == GW_OWNER) return w->IsTopLevel() ? w->owner : nullptr;
    if (w->parent == nullptr) return nullptr;
    const auto &siblings = w->parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), w);
    switch (cmd) {
    case GW_HWNDFIRST: return siblings.front()->handle;
    case GW_HWNDLAST: return siblings.back()->handle;
    case GW_HWNDNEXT: return it + 1 != siblings.end() ? (*(it + 1))->handle : nullptr;
    case GW_HWNDPREV: return it != siblings.begin() ? (*(it - 1))->handle : nullptr;
    default: return nullptr;
    }
}

// The text is set through WM_SETTEXT, so the procedure decides and its result is returned.
KV_API BOOL WINAPI SetWindowTextA(HWND wnd, LPCSTR text) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign) return FALSE;
    return Send(wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

KV_API int WINAPI GetWindowTextA(HWND wnd, LPSTR buffer, int size) {
    Window *w = Find(wnd);
    if (w == nullptr || buffer == nullptr || size <= 0) return 0;
    // A foreign window's cached title is copied, truncated to size - 1: size 5 and "Untitled" give
    // "Unti" and 4.
    if (w->foreign) {
        size_t n = std::min(w->text.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return static_cast<int>(n);
    }
    // Pre-terminating leaves an empty string if the procedure does not fill the buffer.
    buffer[0] = '\0';
    return static_cast<int>(Send(wnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

KV_API int WINAPI GetWindowTextLengthA(HWND wnd) {
    Window *w = Find(wnd);
    if (w == nullptr) return 0;
    if (w->foreign) return static_cast<int>(w->text.size());
    return static_cast<int>(Send(wnd, WM_GETTEXTLENGTH, 0, 0));
}

// Looks among this program's top-level windows first (class without case,
// title exactly), then asks the host for another program's window.
KV_API HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName) {
    // The first match in z-order wins; a null class name matches any class and a null title any
    // title.
    for (Window *t : Desktop().children) {
        if (t->foreign) continue;
        if (!ClassMatches(t, className)) continue;
        if (windowName != nullptr && t->text != windowName) continue;
        return t->handle;
    }
    // Atoms name only this program's classes, so the host is not asked for them.
    if (className != nullptr && IS_INTRESOURCE(className)) return nullptr;
    kv::host::ForeignId id = kv::host::Current().FindForeignWindow(className, windowName);
    if (id == 0) return nullptr;
    // A window already made for this host id is reused, so repeated finds give one handle.
    for (Window *t : Desktop().children) {
        if (t->foreign && t->foreignId == id) return t->handle;
    }
    // A stand-in window, so that the program can show, activate and query it.
    auto stand = std::make_unique<Window>();
    // Its class object is private and never enters S().classes, it has no surface, and it goes to
    // the bottom of the desktop's z-order.
    Window *w = stand.get();
    w->handle = NewHandle();
    w->foreign = true;
    w->foreignId = id;
    w->parent = &Desktop();
    w->cls = std::make_shared<WindowClass>();
    // A null class name leaves the name empty.
    w->cls->name = className != nullptr ? className : "";
    w->text = windowName != nullptr ? windowName : "";
    w->style = WS_VISIBLE;
    w->life = Life::Alive;
    S().windows.emplace(w->handle, std::move(stand));
    w->parent->children.push_back(w);
    return w->handle;
}
