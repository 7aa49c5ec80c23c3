// The window system's side of the test controls: reset, the pump, pixels,
// paint statistics, caret and cursor.
#include <cstdio>

#include "host/headless_host.h"
#include "kv/kvtest_user.h"
#include "user/message_box_record.h"
#include "user/message_queue.h"
#include "user/idle_hook.h"
#include "user/user_internal.h"
#include "user/window_class.h"

using namespace kv::user;

namespace {

// Caps the messages one KvTestPump call dispatches, so a window that keeps posting to itself ends
// the pump with a message instead of hanging the test.
constexpr int kRunawayPump = 1000000;

}  // namespace

KV_API void KvTestResetHost(int screenWidth, int screenHeight) {
    State &s = S();
    // Nothing of the old windows may be activated or focused on the way out.
    s.resetting = true;
    s.focus = s.active = s.capture = nullptr;
    s.appActive = false;
    ResetCaret();
    DestroyAllWindows();
    // Foreign windows are gathered into a separate list first, so ForgetWindow runs only after the
    // walk over s.windows has ended.
    std::vector<HWND> foreign;
    for (auto &[handle, w] : s.windows) {
        if (w->foreign) foreign.push_back(handle);
    }
    for (HWND f : foreign) ForgetWindow(f);
    s.resetting = false;

    kv::host::Install(std::make_unique<kv::host::HeadlessHost>(screenWidth, screenHeight));
    ResetQueue();
    ResetTimers();
    ResetInput();
    ResetCaret();
    ResetPainting();
    ResetClasses();
    ResetMessageBoxRecord();
    ResetIdleHook();
}

// Pumps until Retrieve finds nothing more, translating and dispatching each message. Messages
// posted during a dispatch are handled in the same call. Returns how many were dispatched.
KV_API int KvTestPump(void) {
    int dispatched = 0;
    MSG msg;
    while (Retrieve(&msg, nullptr, 0, 0, true, false)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (++dispatched >= kRunawayPump) {
            std::fprintf(stderr, "KvTestPump: still not empty after %d messages (last 0x%04x to %p); giving up\n",
                         dispatched, msg.message, static_cast<void *>(msg.hwnd));
            break;
        }
    }
    return dispatched;
}

// Moves the headless clock forward by ms, stopping at each deadline on the way so that each one is
// pumped at its own time. Example: now 100, ms 50, deadlines at 120 and 200: the clock goes to 120
// and pumps; 200 lies past the end of 150, so the clock goes to 150 and pumps once more. With no
// headless host nothing happens.
KV_API void KvTestRunFor(DWORD ms) {
    auto *host = kv::host::CurrentHeadless();
    if (host == nullptr) return;
    uint64_t end = host->Now() + ms;
    KvTestPump();
    for (;;) {
        auto next = NextDeadline();
        if (!next || *next > end) break;
        if (*next > host->Now()) host->Advance(*next - host->Now());
        KvTestPump();
        auto after = NextDeadline();
        // A deadline that pumping did not move on would hold time still.
        if (after && *after <= host->Now()) host->Advance(1);
    }
    if (end > host->Now()) host->Advance(end - host->Now());
    KvTestPump();
}

KV_API COLORREF KvTestGetClientPixel(HWND wnd, int x, int y) {
    Window *w = Find(wnd);
    // The point is client-relative. Points outside the client area, and foreign windows, give
    // CLR_INVALID.
    if (w == nullptr || w->foreign || x < 0 || y < 0 || x >= w->ClientWidth() || y >= w->ClientHeight()) return CLR_INVALID;
    kv::gdi::Surface *surface = SurfaceOf(w);
    // The client area sits at SurfaceOrigin within the surface the window draws on, so the point
    // is shifted there and checked again against that surface's size.
    POINT o = SurfaceOrigin(w);
    int sx = o.x + x, sy = o.y + y;
    if (surface == nullptr || sx < 0 || sy < 0 || sx >= surface->width || sy >= surface->height) return CLR_INVALID;
    uint32_t p = surface->Row(sy)[sx];
    // A surface pixel holds red in bits 16-23, green in 8-15 and blue in 0-7. RGB repacks them, so
    // 0x00112233 becomes RGB(0x11, 0x22, 0x33).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

KV_API BOOL KvTestSaveWindowPng(HWND wnd, const char *path) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign || path == nullptr) return FALSE;
    Window *top = TopLevelOf(w);
    // The whole top-level surface is written, even when wnd is a child. The result is FALSE when
    // there is no surface or the write fails.
    return top->surface && kv::gdi::WritePng(*top->surface, nullptr, path) ? TRUE : FALSE;
}

KV_API void KvTestResetPaintedPixels(void) { S().paintedPixels = 0; }
KV_API long KvTestPaintedPixels(void) { return S().paintedPixels; }

KV_API BOOL KvTestGetCaret(KVTEST_CARET *caret) {
    if (caret == nullptr) return FALSE;
    const Caret &c = S().caret;
    *caret = KVTEST_CARET{};
    if (c.owner == nullptr) return FALSE;
    caret->owner = c.owner;
    caret->x = c.pos.x;
    caret->y = c.pos.y;
    caret->width = c.width;
    caret->height = c.height;
    // The caret counts as visible only when its hide count is zero. Whether it is drawn at this
    // moment is reported apart, by KvTestCaretDrawn.
    caret->visible = c.hideCount == 0 ? TRUE : FALSE;
    caret->grey = c.grey ? TRUE : FALSE;
    return TRUE;
}

KV_API BOOL KvTestCaretDrawn(void) { return S().caret.drawn ? TRUE : FALSE; }

KV_API HCURSOR KvTestGetCursor(void) { return S().cursor; }

KV_API BOOL KvTestQuitPosted(int *exitCode) {
    const State &s = S();
    // exitCode is optional; when no quit is pending it is set to 0.
    if (exitCode != nullptr) *exitCode = s.quitPending ? s.quitCode : 0;
    return s.quitPending ? TRUE : FALSE;
}
