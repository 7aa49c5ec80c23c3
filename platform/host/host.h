// The host: what lies under the window system.  It owns the clock, the
// screen, the real input devices and the presentation of top-level windows.
// The window system (platform/user) decides everything a program can see
// (which window gets a message, focus, capture, painting, timers) and only
// tells the host what to mirror; the host feeds input back as InputEvents.
//
// Two hosts are meant to exist: the headless host (virtual screen, virtual
// clock, input injected by tests) and a host on a real display.  A program
// never sees which one runs.  Internal to the platform library.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "windows.h"

namespace kv::gdi {
struct Surface;
class Region;
}  // namespace kv::gdi

namespace kv::host {

// One piece of input, in the order the user gave it.  Points are screen
// coordinates.  The window system turns each event into messages only when
// the message loop reaches it, so that capture, focus and key state are
// those in force at that moment, as on Windows.  What the window system changes in
// answer to the window manager's events comes back to the host through the
// notifications below like any other change; a host ignores those that
// match the state it reported.
struct InputEvent {
    enum class Kind {
        KeyDown,      // vk; repeat when the key was already down
        KeyUp,        // vk
        MouseMove,    // point
        ButtonDown,   // button, point
        ButtonUp,     // button, point
        Activate,     // the window manager activated `window`; null: another program
        CloseRequest, // the user asked to close `window` (title-bar button)
        Moved,        // the user moved or sized `window` to `rect`
        Iconify,      // the user minimised (`flag` true) or restored `window`
    };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::MouseMove;
    UINT vk = 0;
    UINT scanCode = 0;  // bits 16-23 of a key message's lParam; 0 when unknown
    bool repeat = false;
    Button button = Button::Left;
    POINT point{0, 0};
    HWND window = nullptr;
    RECT rect{0, 0, 0, 0};
    bool flag = false;
};

// How a top-level window is shown.
enum class ShowState { Hidden, Normal, Iconic, Maximized };

// A top-level window as the host needs to know it.  `rect` is the window
// rectangle: the host's frame (FrameInsets) lies inside it, around the
// surface the window system draws (menu bar and client area).
struct TopLevelInfo {
    HWND window = nullptr;
    HWND owner = nullptr;
    RECT rect{0, 0, 0, 0};  // screen coordinates
    std::string title;
    std::string className;
    DWORD style = 0;
    DWORD exStyle = 0;
};

// Another program's top-level window, found by FindForeignWindow.
using ForeignId = uint64_t;

class Host {
public:
    virtual ~Host() = default;

    // ---- environment ----
    virtual SIZE ScreenSize() const = 0;
    // Milliseconds on the host's clock; never goes back.
    virtual uint64_t Now() const = 0;

    // ---- input ----
    // Hands every event that is available now to kv::user::QueueInput,
    // without blocking.
    virtual void Poll() = 0;
    // Blocks until input may be available or `deadline` (a Now() value) has
    // come.  Returns false when nothing can ever arrive by waiting: the
    // caller must not wait again without new work.
    virtual bool Wait(std::optional<uint64_t> deadline) = 0;
    // Whether a key is down on the device right now (GetAsyncKeyState).
    virtual bool AsyncKeyDown(UINT vk) const = 0;

    // The frame the host draws around a top-level window's surface, as
    // insets (left, top, right, bottom) of its window rectangle.  `wnd` is
    // null when the window does not exist yet (AdjustWindowRectEx).
    virtual RECT FrameInsets(HWND /*wnd*/, DWORD /*style*/, DWORD /*exStyle*/) const { return RECT{0, 0, 0, 0}; }

    // ---- top-level windows: the window system's decisions to mirror ----
    virtual void TopLevelCreated(const TopLevelInfo &) {}
    virtual void TopLevelDestroyed(HWND) {}
    virtual void TopLevelShown(HWND, ShowState) {}
    virtual void TopLevelMoved(HWND, const RECT & /*screen*/) {}
    virtual void TopLevelTitle(HWND, const std::string &) {}
    virtual void TopLevelTopmost(HWND, bool /*topmost*/) {}
    // The window system activated the window (null: none of ours is active).
    virtual void TopLevelActivated(HWND) {}
    // Pixels of the window's surface changed inside `dirty` (surface
    // coordinates).  Called when the message loop goes idle, and only when
    // WantsPresent(): a host without a screen spares the bookkeeping.
    virtual bool WantsPresent() const { return true; }
    virtual void Present(HWND, const gdi::Surface &, const gdi::Region & /*dirty*/) {}

    // ---- pointer ----
    virtual void CursorShape(HCURSOR /*null: hidden*/) {}
    // SetCursorPos moved the pointer.  The window system has already queued
    // the mouse move this makes; the host must not report it again.
    virtual void CursorWarped(POINT /*screen*/) {}
    virtual void CaptureChanged(HWND /*null: released*/) {}

    // ---- sound ----
    virtual void Beep(UINT /*type*/) {}

    // ---- other programs' windows ----
    // A top-level window of another program with this class (compared
    // without case) and title (exact; null matches any), or 0.
    virtual ForeignId FindForeignWindow(const char * /*className*/, const char * /*title*/) { return 0; }
    virtual bool ForeignWindowIconic(ForeignId) { return false; }
    // Restores it if `restore` and brings it to the front.
    virtual void ActivateForeignWindow(ForeignId, bool /*restore*/) {}
};

// Opens the host that $KV_HOST names ("headless", also the default when
// unset), once.  On failure returns false with one line for stderr in
// `error` ("program: why").
bool Open(std::string *error);
// The host in use, opened at first use; a host that cannot be opened ends
// the process with its error line and exit code 1.
Host &Current();
// Replaces the host (tests install a fresh headless host at each reset).
void Install(std::unique_ptr<Host> host);

}  // namespace kv::host
