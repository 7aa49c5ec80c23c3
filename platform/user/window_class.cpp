// Window classes: registration, lookup by name or atom, class information.
#include <strings.h>

#include <cstring>

#include "user/controls/builtin_classes.h"
#include "user/user_internal.h"
#include "user/window_class.h"

namespace kv::user {

// Tries the classes already registered first; only on a miss does it ask RegisterBuiltinClass, and
// when that reports success a second lookup finds the class if the registration put it in
// S().classes.
std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance) {
    if (auto cls = FindRegisteredClass(name, instance)) return cls;
    // The system's own classes are registered at their first use, so that a
    // reset of the window system does not lose them.
    if (!RegisterBuiltinClass(name)) return nullptr;
    return FindRegisteredClass(name, instance);
}

// One pass in registration order: a name or atom match is returned at once if its instance is the
// one asked for, if it is CS_GLOBALCLASS, or if `instance` is null. Otherwise the first match of
// another instance is kept and returned at the end, so the lookup fails only when no class has
// that name or atom.
std::shared_ptr<WindowClass> FindRegisteredClass(LPCSTR name, HINSTANCE instance) {
    if (name == nullptr) return nullptr;
    std::shared_ptr<WindowClass> anyInstance;
    for (auto &cls : S().classes) {
        // An integer resource value is compared with the atom after truncation to ATOM; a string
        // is compared with the name without case.
        bool match = IS_INTRESOURCE(name) ? cls->atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name))
                                          : strcasecmp(cls->name.c_str(), name) == 0;
        if (!match) continue;
        if (instance == nullptr || cls->instance == instance || (cls->style & CS_GLOBALCLASS)) return cls;
        if (!anyInstance) anyInstance = cls;
    }
    return anyInstance;
}

void ResetClasses() { S().classes.clear(); }

}  // namespace kv::user

using namespace kv::user;

KV_API ATOM WINAPI RegisterClassA(const WNDCLASSA *wc) {
    if (wc == nullptr || wc->lpfnWndProc == nullptr || wc->lpszClassName == nullptr) return 0;
    // An atom or an empty string cannot name a new class, and both extra-byte counts must lie in
    // 0..40000.
    if (IS_INTRESOURCE(wc->lpszClassName) || wc->lpszClassName[0] == '\0') return 0;
    if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > 40000 || wc->cbWndExtra > 40000) return 0;
    // Duplicates are refused per instance only: the same name under another instance registers,
    // and FindRegisteredClass then prefers the caller's own.
    for (auto &cls : S().classes) {
        if (strcasecmp(cls->name.c_str(), wc->lpszClassName) == 0 && cls->instance == wc->hInstance) return 0;
    }
    auto cls = std::make_shared<WindowClass>();
    cls->name = wc->lpszClassName;
    cls->atom = S().nextAtom++;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->classExtra = wc->cbClsExtra;
    cls->windowExtra = wc->cbWndExtra;
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    cls->menuName = wc->lpszMenuName;
    cls->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
    S().classes.push_back(cls);
    return cls->atom;
}

KV_API BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance) {
    auto cls = FindClass(className, instance);
    // A class with live windows stays registered; CreateWindowExA raises the `windows` count.
    if (!cls || cls->windows > 0) return FALSE;
    std::erase(S().classes, cls);
    return TRUE;
}

KV_API BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc) {
    auto cls = FindClass(className, instance);
    if (!cls || wc == nullptr) return FALSE;
    wc->style = cls->style;
    wc->lpfnWndProc = cls->proc;
    wc->cbClsExtra = cls->classExtra;
    wc->cbWndExtra = cls->windowExtra;
    wc->hInstance = cls->instance;
    wc->hIcon = cls->icon;
    wc->hCursor = cls->cursor;
    wc->hbrBackground = cls->background;
    wc->lpszMenuName = cls->menuName;
    // Gives back the caller's own pointer, which may be an atom value rather than a string.
    wc->lpszClassName = className;
    return TRUE;
}

KV_API int WINAPI GetClassNameA(HWND wnd, LPSTR buffer, int size) {
    Window *w = FindOrDesktop(wnd);
    // FindOrDesktop maps null to the desktop, so the explicit null check makes
    // GetClassNameA(nullptr) fail; with size 4 and the name "BUTTON" the buffer gets "BUT" and 3
    // is returned.
    if (wnd == nullptr || w == nullptr || buffer == nullptr || size <= 0) return 0;
    const std::string &name = w->cls->name;
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
