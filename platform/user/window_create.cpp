// Creating and destroying windows.
#include <algorithm>

#include "user/nonclient.h"
#include "user/user_internal.h"
#include "user/window_class.h"

namespace kv::user {
namespace {

// Only this WM_CREATE result aborts creation; any other value lets it go on.
constexpr LRESULT kCreateFailed = -1;

// Where CW_USEDEFAULT puts a new top-level window: a cascade, so that two
// windows made with defaults do not cover each other exactly.
void DefaultPlacement(int &x, int &y, int &width, int &height, bool popup) {
    // Only values equal to CW_USEDEFAULT are replaced, and x decides y as well: y is overwritten
    // whatever it was.
    SIZE screen = host::Current().ScreenSize();
    if (x == CW_USEDEFAULT) {
        if (popup) {
            x = y = 0;
        } else {
            // The step counts every window in the map, children and foreign ones included; with 10
            // windows the step is 2 and x = y = 72, and after 8 windows it wraps back to 24.
            int step = static_cast<int>(S().windows.size() % 8);
            x = y = 24 + 24 * step;
        }
    }
    if (width == CW_USEDEFAULT) {
        if (popup) {
            width = height = 0;
        } else {
            // For example a 1024 x 768 screen gives 768 x 576; a pop-up with default size gets 0 x
            // 0 instead.
            width = screen.cx * 3 / 4;
            height = screen.cy * 3 / 4;
        }
    }
}

// Child lists run topmost first, so pushing a child to the back puts it under its older siblings.
void InsertIntoZOrder(Window *w) {
    auto &siblings = w->parent->children;
    if (!w->IsTopLevel()) {
        siblings.push_back(w);  // children stack up in creation order
        return;
    }
    // A new top-level window goes on top of its group (topmost or not).
    auto it = siblings.begin();
    // A topmost window goes to the very front; any other window goes just after the run of topmost
    // windows at the front.
    if (!(w->exStyle & WS_EX_TOPMOST)) {
        while (it != siblings.end() && ((*it)->exStyle & WS_EX_TOPMOST)) ++it;
    }
    siblings.insert(it, w);
}

// Snapshot handed to the host when a top-level window is created.
host::TopLevelInfo DescribeTopLevel(const Window *w) {
    host::TopLevelInfo info;
    info.window = w->handle;
    info.owner = w->owner;
    info.rect = w->rect;
    info.title = w->text;
    info.className = w->cls->name;
    info.style = w->style;
    info.exStyle = w->exStyle;
    return info;
}

// Sends WM_DESTROY to the window and then to its children, parents first.
void SendDestroy(HWND wnd) {
    // The window is marked Destroying before WM_DESTROY, so a DestroyWindow call from its
    // procedure returns FALSE instead of starting again. Timers and the caret are dropped before
    // the message, the window is looked up again after it because the procedure may have removed
    // it, and child handles are copied since the list can change during the sends.
    Window *w = Find(wnd);
    if (w == nullptr) return;
    w->life = Life::Destroying;
    KillTimersOf(wnd);
    CaretOwnerGone(wnd);
    Send(wnd, WM_DESTROY, 0, 0);
    w = Find(wnd);
    if (w == nullptr) return;
    std::vector<HWND> children;
    for (Window *c : w->children) children.push_back(c->handle);
    for (HWND c : children) SendDestroy(c);
}

// Sends WM_NCDESTROY children first, then frees everything of each window.
void FinishDestroy(HWND wnd) {
    // Recurses into children before sending WM_NCDESTROY to this window, and looks the window up
    // again after each step. Setting Destroying here covers any window SendDestroy did not mark.
    Window *w = Find(wnd);
    if (w == nullptr) return;
    std::vector<HWND> children;
    for (Window *c : w->children) children.push_back(c->handle);
    for (HWND c : children) FinishDestroy(c);
    w = Find(wnd);
    if (w == nullptr) return;
    w->life = Life::Destroying;
    Send(wnd, WM_NCDESTROY, 0, 0);
    w = Find(wnd);
    if (w == nullptr) return;
    State &s = S();
    // Every record that refers to the handle is cleared before ForgetWindow drops the window
    // itself.
    KillTimersOf(wnd);
    CaretOwnerGone(wnd);
    RemovePostedFor(wnd);
    ReleaseWindowDCs(w);
    ReleaseCaptureOf(w);
    if (s.focus == wnd) s.focus = nullptr;
    if (s.active == wnd) s.active = nullptr;
    if (w->IsTopLevel() && !w->foreign) host::Current().TopLevelDestroyed(wnd);
    if (HMENU menu = MenuOf(w)) DestroyMenu(menu);  // a window's menu goes with it
    ForgetWindow(wnd);
}

}  // namespace

// Copies the handles first because each DestroyWindow edits the desktop's child list; a handle
// already destroyed as an owned window makes its later call return FALSE.
void DestroyAllWindows() {
    std::vector<HWND> all;
    for (Window *w : Desktop().children) all.push_back(w->handle);
    for (HWND wnd : all) DestroyWindow(wnd);
}

}  // namespace kv::user

using namespace kv::user;

KV_API HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                                   int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                                   LPVOID param) {
    // May register a built-in class as a side effect.
    auto cls = FindClass(className, instance);
    if (!cls) {
        SetLastError(1407);  // ERROR_CANNOT_FIND_WND_CLASS
        return nullptr;
    }
    Window *parentWindow = nullptr;
    HWND owner = nullptr;
    bool child = (style & WS_CHILD) != 0;
    if (child) {
        parentWindow = FindOrDesktop(parent);
        // WS_CHILD needs a real parent: null, which FindOrDesktop maps to the desktop, and another
        // program's window are refused.
        if (parent == nullptr || parentWindow == nullptr || parentWindow->foreign) {
            SetLastError(1406);  // ERROR_TLW_WITH_WSCHILD
            return nullptr;
        }
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else {
        parentWindow = &Desktop();
        if (parent != nullptr) {
            // For a window without WS_CHILD, `parent` names the owner, raised to its top-level
            // window; passing a button inside a dialog makes the dialog the owner.
            Window *ownerWindow = Find(parent);
            if (ownerWindow == nullptr) {
                SetLastError(1400);  // ERROR_INVALID_WINDOW_HANDLE
                return nullptr;
            }
            owner = TopLevelOf(ownerWindow)->handle;
        }
        DefaultPlacement(x, y, width, height, (style & WS_POPUP) != 0);
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    // A top-level window made without a menu gets its class's menu.
    if (!child && menuOrId == nullptr && cls->menuName != nullptr) menuOrId = LoadMenuA(instance, cls->menuName);

    auto window = std::make_unique<Window>();
    Window *w = window.get();
    HWND wnd = NewHandle();
    w->handle = wnd;
    w->cls = cls;
    w->parent = parentWindow;
    w->owner = owner;
    // WS_VISIBLE is applied by showing the window once it is created.
    w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    w->exStyle = exStyle;
    // Top-level windows always clip their siblings.
    if (!child) w->style |= WS_CLIPSIBLINGS;
    w->rect = RECT{x, y, x + width, y + height};
    // The client area equals the outer rectangle until RecalcClient runs after WM_NCCREATE.
    w->client = w->rect;
    w->proc = cls->proc;
    w->instance = instance;
    // Holds the control id for a child or the menu handle for a top-level window.
    w->id = reinterpret_cast<LONG_PTR>(menuOrId);
    w->extra.assign(static_cast<size_t>(cls->windowExtra), 0);
    // Counting the window here is what makes UnregisterClassA refuse the class while the window
    // lives.
    ++cls->windows;
    S().windows.emplace(wnd, std::move(window));
    InsertIntoZOrder(w);
    // The surface is sized to the outer rectangle, and the host hears of the window before
    // WM_NCCREATE, so the failure path below must report it destroyed.
    if (w->IsTopLevel()) {
        w->surface = std::make_unique<kv::gdi::Surface>();
        w->surface->Resize(width, height, 0x00FFFFFF);
        kv::host::Current().TopLevelCreated(DescribeTopLevel(w));
    }

    CREATESTRUCTA cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cy = height;
    cs.cx = width;
    cs.y = y;
    cs.x = x;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    // A zero from WM_NCCREATE aborts: only WM_NCDESTROY is sent, no WM_DESTROY, and the host, DC,
    // timer and queue records are undone by hand before the handle is forgotten.
    if (!Send(wnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (Find(wnd) != nullptr) {
            Send(wnd, WM_NCDESTROY, 0, 0);
            if (Window *gone = Find(wnd)) {
                if (gone->IsTopLevel()) kv::host::Current().TopLevelDestroyed(wnd);
                ReleaseWindowDCs(gone);
            }
            KillTimersOf(wnd);
            RemovePostedFor(wnd);
            ForgetWindow(wnd);
        }
        return nullptr;
    }
    // Each send is followed by a fresh Find because the procedure may have destroyed the window.
    if ((w = Find(wnd)) == nullptr) return nullptr;
    RecalcClient(w);
    if (Find(wnd) == nullptr) return nullptr;
    // Life is still Creating here, so DestroyWindow passes its Destroying check and sends both
    // WM_DESTROY and WM_NCDESTROY.
    if (Send(wnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == kCreateFailed) {
        DestroyWindow(wnd);
        return nullptr;
    }
    w = Find(wnd);
    if (w == nullptr) return nullptr;
    w->life = Life::Alive;
    // WM_SIZE and WM_MOVE report the client area as RecalcClient left it, WM_MOVE giving its
    // top-left corner in the parent's client coordinates.
    Send(wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->ClientWidth(), w->ClientHeight()));
    if ((w = Find(wnd)) == nullptr) return nullptr;
    Send(wnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
    if ((w = Find(wnd)) == nullptr) return nullptr;
    if (style & WS_VISIBLE) {
        int show = SW_SHOW;
        if (style & WS_MINIMIZE) show = SW_SHOWMINIMIZED;
        else if (style & WS_MAXIMIZE) show = SW_SHOWMAXIMIZED;
        // The min and max bits are cleared so that ShowWindow applies them itself; WS_VISIBLE with
        // WS_MAXIMIZE becomes SW_SHOWMAXIMIZED.
        w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
        ShowWindow(wnd, show);
    }
    // The handle is returned only if the window outlived the show.
    return Find(wnd) != nullptr ? wnd : nullptr;
}

KV_API BOOL WINAPI DestroyWindow(HWND wnd) {
    Window *w = Find(wnd);
    // A second call during destruction returns FALSE and sends nothing.
    if (w == nullptr || w->life == Life::Destroying) return FALSE;
    if (w->foreign) return FALSE;  // another program's window is not ours to destroy
    // Windows it owns go first.
    std::vector<HWND> owned;
    // Only top-level windows have owners, so owned windows are found among the desktop's children
    // and destroyed first, recursively.
    for (Window *top : Desktop().children) {
        if (top->owner == wnd) owned.push_back(top->handle);
    }
    for (HWND o : owned) DestroyWindow(o);
    w = Find(wnd);
    if (w == nullptr || w->life == Life::Destroying) return FALSE;
    // A visible window is hidden through ShowOrHide before any destroy message; the procedure may
    // destroy it during that, which still counts as success.
    if (w->style & WS_VISIBLE) {
        ShowOrHide(w, false);
        if (Find(wnd) == nullptr) return TRUE;
    }
    // WM_DESTROY goes parents first, then WM_NCDESTROY children first.
    SendDestroy(wnd);
    FinishDestroy(wnd);
    return TRUE;
}
