// The window system's own state: classes, the window tree, the queue, focus,
// capture, timers and caret, all of the one thread that owns the windows.
// Internal to the platform library.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gdi/gdi_internal.h"
#include "host/host.h"
#include "user/dialog/dialog_record.h"
#include "windows.h"

namespace kv::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menuName = nullptr;  // as given: a resource number or a pointer
    std::vector<uint8_t> extra;
    int windows = 0;  // live windows of the class
};

enum class Life { Creating, Alive, Destroying };

// One window.  `rect` is its window (outer) rectangle and `client` its
// client area, both in the parent's client coordinates (screen coordinates
// for a top-level window, whose parent is the desktop).  Between them lies
// the non-client area: for a top-level window the host's frame (`frame`,
// the insets the host draws outside the surface; none on the headless host)
// and the menu bar, which the window system draws on the surface above the
// client area.  Child windows have no non-client area.
struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    Window *parent = nullptr;  // null only for the desktop
    HWND owner = nullptr;
    std::vector<Window *> children;  // z-order, topmost first
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
    RECT frame{0, 0, 0, 0};        // insets: left, top, right, bottom
    RECT restoreRect{0, 0, 0, 0};  // the rectangle before maximising
    bool ncPaintPending = false;   // the menu bar must be drawn again
    bool hiddenWithOwner = false;  // an owned pop-up hidden as its owner was minimised
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;  // control id of a child, menu of a top-level window
    LONG_PTR userData = 0;
    std::string text;
    std::vector<uint8_t> extra;
    Life life = Life::Creating;

    // Painting.  The update region is in client coordinates.
    gdi::Region update;
    bool erasePending = false;
    bool internalPaint = false;
    std::unique_ptr<gdi::Surface> surface;  // top-level windows and the desktop
    gdi::Region dirty;                      // surface pixels not yet presented
    std::vector<HDC> dcs;                   // DCs handed out and not yet released

    // Another program's window (found by FindWindowA through the host).
    bool foreign = false;
    host::ForeignId foreignId = 0;

    // Set for a window the dialog manager created or DefDlgProcA runs.
    std::unique_ptr<DialogRecord> dialog;

    bool IsDesktop() const { return parent == nullptr; }
    bool IsTopLevel() const { return parent != nullptr && parent->parent == nullptr; }
    bool IsChild() const { return (style & WS_CHILD) != 0 && !IsTopLevel(); }
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    int ClientWidth() const { return client.right - client.left; }
    int ClientHeight() const { return client.bottom - client.top; }
};

struct Timer {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    uint64_t due = 0;
    TIMERPROC proc = nullptr;
    uint64_t order = 0;  // creation order, to break ties between equal deadlines
};

struct Caret {
    HWND owner = nullptr;
    bool grey = false;
    int width = 0;
    int height = 0;
    POINT pos{0, 0};
    int hideCount = 1;   // shown when 0
    bool drawn = false;  // inverted on a surface now
    uint64_t nextBlink = 0;
    uint64_t generation = 0;  // counts CreateCaret calls
    HWND drawnOn = nullptr;     // the top-level window whose surface holds it
    gdi::Region drawnPixels;    // exactly the pixels inverted, surface coordinates
};

struct State {
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::unique_ptr<Window> desktop;
    std::vector<std::shared_ptr<WindowClass>> classes;
    uintptr_t nextHandle = 0;
    ATOM nextAtom = 0xC000;

    // Queue.
    std::deque<MSG> posted;
    std::deque<host::InputEvent> input;
    bool quitPending = false;
    int quitCode = 0;
    DWORD lastMessageTime = 0;
    POINT lastMessagePos{0, 0};
    bool inSend = false;  // the running window procedure was called by a send

    // Timers.
    std::vector<Timer> timers;
    uint64_t timerOrder = 0;
    UINT_PTR nextThreadTimerId = 1;

    // Input.
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    bool appActive = false;
    POINT cursorPos{0, 0};
    HCURSOR cursor = nullptr;
    BYTE keys[256] = {};  // bit 7 down, bit 0 toggled
    Caret caret;

    // Painting: the caret generation each paint DC hid (see caret.cpp), and
    // statistics for tests.
    std::unordered_map<HDC, uint64_t> paintCarets;
    long paintedPixels = 0;

    // Set while the test host tears everything down: no window is
    // activated or given the focus then.
    bool resetting = false;
};

State &S();

// ---- handles and the tree (window_store.cpp) ----
Window *Find(HWND wnd);          // live or being destroyed; never the desktop
Window *FindOrDesktop(HWND wnd); // null means the desktop here
Window &Desktop();
Window *TopLevelOf(Window *w);   // the window itself when top-level
bool IsAncestor(const Window *ancestor, const Window *w);  // strict
bool IsVisible(const Window *w);  // WS_VISIBLE up to the desktop
bool IsEnabled(const Window *w);  // the window itself
POINT ScreenOrigin(const Window *w);   // client (0, 0) in screen coordinates
POINT SurfaceOrigin(const Window *w);  // client (0, 0) on its top-level's surface
POINT WindowSurfaceOrigin(const Window *w);  // the outer corner on that surface
RECT ClientRect(const Window *w);      // (0, 0, client width, client height)
HWND NewHandle();
void ForgetWindow(HWND wnd);
void DestroyAllWindows();

// ---- sending and calling (message_queue.cpp) ----
LRESULT Send(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
void RemovePostedFor(HWND wnd);
void ResetQueue();
// Pixels changed on a top-level surface; presented when the loop goes idle.
void MarkDirty(Window *topLevel, const gdi::Region &surfacePixels);
void PresentDirty();

// ---- input (input.cpp) ----
void QueueInput(const host::InputEvent &event);
// Turns the first queued input event into a message for the retrieval
// in progress.  Returns false when no input message is to be had.
bool NextInputMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove);
// The window under a screen point and, in `hit`, its hit-test code.
Window *WindowAtScreenPoint(POINT pt, bool forInput, LRESULT *hit = nullptr);
void ResetInput();

// ---- focus, activation, capture (focus.cpp) ----
void ActivateWindow(HWND wnd, WORD how);  // null: the application loses activation
void ActivateAnother(HWND leaving);
void FocusLeavesWindow(Window *w);        // w hidden or destroyed
void ReleaseCaptureOf(Window *w);         // quietly, on destruction

// ---- timers (timers.cpp) ----
void KillTimersOf(HWND wnd);
bool NextTimerMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove);
// The first deadline among the timers a retrieval with these filters takes.
std::optional<uint64_t> NextTimerDeadline(HWND filter, UINT min, UINT max);
void ResetTimers();

// ---- caret (caret.cpp) ----
// A paint in the caret's top-level window hides the caret for its span.
// Returns the caret generation hidden (0: none) for CaretShowAfterPaint.
uint64_t CaretHideForPaint(Window *w);
void CaretShowAfterPaint(uint64_t generation);
void CaretBlink(uint64_t now);
std::optional<uint64_t> NextCaretBlink();
void CaretOwnerGone(HWND wnd);
void ResetCaret();

// ---- painting (paint.cpp, dc.cpp) ----
// Invalidates or validates `rgn` (client coordinates) as RedrawWindow's
// flags say, and the children's parts of it that the flags and
// WS_CLIPCHILDREN bring in.
void Redraw(Window *w, const gdi::Region &rgn, UINT flags);
void InvalidateWhole(Window *w, bool erase);
bool NextPaintMessage(MSG *msg, HWND filter, UINT min, UINT max);
void UpdateNow(HWND wnd, bool children);
gdi::Region VisibleRegion(const Window *w, bool clipChildren);  // surface coordinates
gdi::Surface *SurfaceOf(Window *w);
HDC MakeWindowDC(Window *w, const gdi::Region &clipSurface);
HDC MakeWindowDC(Window *w, const gdi::Region &clipSurface, POINT origin);
bool ReleaseWindowDC(Window *w, HDC dc);
void ReleaseWindowDCs(Window *w);
Window *OwnerOfDC(HDC dc);
void ResetPainting();

// ---- positions (window_pos.cpp) ----
// Shows or hides through SetWindowPos (no WM_SHOWWINDOW), with activation
// only when showing and `activate`.
void ShowOrHide(Window *w, bool show, bool activate = false);
bool IsIconicWindow(const Window *w);  // the window or its top-level is minimised

// ---- filters (message_queue.cpp) ----
// GetMessage's filters: a window and its descendants ((HWND)-1: messages
// without a window only), and a message range (0, 0: all).
bool MatchesFilter(HWND msgWnd, UINT message, HWND filter, UINT min, UINT max);

}  // namespace kv::user
