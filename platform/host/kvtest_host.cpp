// The headless host's test controls: the virtual clock, the user's input
// and the window manager's actions, and other programs' windows.
#include "host/headless_host.h"
#include "kv/kvtest_user.h"
#include "user/user_internal.h"

namespace {

using kv::host::CurrentHeadless;
using kv::host::InputEvent;

// Only the low byte of vk is kept, so it indexes the 256-entry key array. The key state is set
// before the event is queued, so a second KeyDown without a KeyUp is marked as a repeat; on a host
// that is not headless no state is kept and repeat stays false.
void QueueKey(UINT vk, bool down) {
    InputEvent ev;
    ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.vk = vk & 0xFF;
    if (auto *host = CurrentHeadless()) {
        ev.repeat = host->SetKey(ev.vk, down) && down;
        // The generic shift, control and alt keys follow their sides.
        switch (ev.vk) {
        case VK_LSHIFT:
        case VK_RSHIFT: host->SetKey(VK_SHIFT, down); break;
        case VK_LCONTROL:
        case VK_RCONTROL: host->SetKey(VK_CONTROL, down); break;
        case VK_LMENU:
        case VK_RMENU: host->SetKey(VK_MENU, down); break;
        default: break;
        }
    }
    kv::user::QueueInput(ev);
}

void QueueMouse(InputEvent::Kind kind, int x, int y) {
    InputEvent ev;
    ev.kind = kind;
    ev.point = POINT{x, y};
    // Only the left button is tracked: a down marks VK_LBUTTON down, an up marks it up, and moves
    // leave it as it is; the event's button stays Left.
    if (auto *host = CurrentHeadless(); host != nullptr && kind != InputEvent::Kind::MouseMove) {
        host->SetKey(VK_LBUTTON, kind == InputEvent::Kind::ButtonDown);
    }
    kv::user::QueueInput(ev);
}

void QueueWindowEvent(InputEvent::Kind kind, HWND wnd, bool flag) {
    InputEvent ev;
    ev.kind = kind;
    ev.window = wnd;
    // flag matters only to Iconify, where true means minimise and false restore.
    ev.flag = flag;
    kv::user::QueueInput(ev);
}

}  // namespace

KV_API DWORD KvTestGetTime(void) {
    auto *host = CurrentHeadless();
    // The 64-bit clock is cut to a DWORD, so it wraps after 2^32 ms; 0 when the host is not
    // headless.
    return host != nullptr ? static_cast<DWORD>(host->Now()) : 0;
}

KV_API void KvTestAdvanceClock(DWORD ms) {
    if (auto *host = CurrentHeadless()) host->Advance(ms);
}

KV_API void KvTestKeyDown(UINT vk) { QueueKey(vk, true); }
KV_API void KvTestKeyUp(UINT vk) { QueueKey(vk, false); }
KV_API void KvTestMouseMove(int x, int y) { QueueMouse(InputEvent::Kind::MouseMove, x, y); }
KV_API void KvTestMouseDown(int x, int y) { QueueMouse(InputEvent::Kind::ButtonDown, x, y); }
KV_API void KvTestMouseUp(int x, int y) { QueueMouse(InputEvent::Kind::ButtonUp, x, y); }

KV_API void KvTestActivate(HWND wnd) { QueueWindowEvent(InputEvent::Kind::Activate, wnd, false); }
KV_API void KvTestRequestClose(HWND wnd) { QueueWindowEvent(InputEvent::Kind::CloseRequest, wnd, false); }
KV_API void KvTestIconify(HWND wnd, BOOL iconic) { QueueWindowEvent(InputEvent::Kind::Iconify, wnd, iconic != FALSE); }

KV_API int KvTestAddForeignWindow(LPCSTR className, LPCSTR title, BOOL iconic) {
    auto *host = CurrentHeadless();
    // 0 when no headless host runs; ids start at 1 otherwise.
    return host != nullptr ? static_cast<int>(host->AddForeign(className, title, iconic != FALSE)) : 0;
}

KV_API BOOL KvTestForeignWindowState(int id, int *activations, BOOL *iconic) {
    auto *host = CurrentHeadless();
    // Ids of 0 or below are rejected before the cast, which would turn a negative int into a huge
    // unsigned id.
    const auto *f = host != nullptr && id > 0 ? host->GetForeign(static_cast<kv::host::ForeignId>(id)) : nullptr;
    if (f == nullptr) return FALSE;
    if (activations != nullptr) *activations = f->activations;
    if (iconic != nullptr) *iconic = f->iconic ? TRUE : FALSE;
    return TRUE;
}

KV_API void KvTestSetFrameInsets(int left, int top, int right, int bottom) {
    if (auto *host = CurrentHeadless()) host->SetFrameInsets(RECT{left, top, right, bottom});
}
