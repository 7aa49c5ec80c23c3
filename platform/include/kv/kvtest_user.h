/* Test controls of the headless host: virtual clock, injected input, the
 * pixels of windows, and the record of message boxes and beeps. */
#ifndef KV_KVTEST_USER_H
#define KV_KVTEST_USER_H

#include "wintypes.h"

KV_BEGIN_DECLS

/* Installs a fresh headless host, whatever $KV_HOST says.  Destroys every
 * window (each gets WM_DESTROY and WM_NCDESTROY, as from DestroyWindow, but
 * no activation or focus messages), unregisters every window class, empties
 * the queue, clears focus, capture, caret, timers, the key state, the
 * cursor (the arrow again, at 0, 0) and the records below, and sets the
 * virtual screen (1024 x 768 when either size is 0) and the clock back to 0.
 *
 * On the headless host GetMessageA never blocks: when nothing is left to
 * retrieve (no posted message, input, paint or due timer) it returns FALSE
 * with WM_QUIT and exit code 0, since waiting could bring nothing; time
 * moves only through KvTestAdvanceClock and KvTestRunFor. */
KV_API void KvTestResetHost(int screenWidth, int screenHeight);

/* Virtual clock, in milliseconds.  Advancing it runs no code: timers that
 * fell due are delivered as WM_TIMER by the message loop (KvTestPump). */
KV_API DWORD KvTestGetTime(void);
KV_API void KvTestAdvanceClock(DWORD ms);

/* Input, as the user gives it.  Keys go to the focus window (or the active
 * window); a KeyDown for a key already down is an auto-repeat.  Mouse points
 * are screen coordinates and go to the capture window or the window under
 * the point.  Each call queues the input; KvTestPump delivers it. */
KV_API void KvTestKeyDown(UINT vk);
KV_API void KvTestKeyUp(UINT vk);
KV_API void KvTestMouseMove(int x, int y);
KV_API void KvTestMouseDown(int x, int y);
KV_API void KvTestMouseUp(int x, int y);

/* Dispatches every message there is now: posted messages and input, then
 * paints, then timers that are due, until nothing is left, as a message
 * loop would (TranslateMessage, then DispatchMessageA).  A WM_QUIT is not
 * taken: it stays for the program's own loop (see KvTestQuitPosted).
 * Returns the number of messages dispatched; gives up with a note on
 * stderr after a million, which only a window that never validates its
 * update region or posts to itself forever can cause. */
KV_API int KvTestPump(void);
/* Advances the clock step by step (each step to the next due timer, and
 * pumping after each) until `ms` have passed. */
KV_API void KvTestRunFor(DWORD ms);

/* Pixels: a window's client pixel as COLORREF, CLR_INVALID outside. */
KV_API COLORREF KvTestGetClientPixel(HWND wnd, int x, int y);
/* Saves the whole top-level window of `wnd` as a PNG file. */
KV_API BOOL KvTestSaveWindowPng(HWND wnd, const char *path);
/* Total number of pixels validated by paints (update regions handed to
 * BeginPaint) since the last reset of the counter. */
KV_API void KvTestResetPaintedPixels(void);
KV_API long KvTestPaintedPixels(void);

/* Caret: which window holds it, where, its size, and whether it is shown. */
typedef struct {
    HWND owner;
    int x, y, width, height;
    BOOL visible; /* ShowCaret balance above 0 */
    BOOL grey;    /* created with (HBITMAP)1 */
} KVTEST_CARET;
KV_API BOOL KvTestGetCaret(KVTEST_CARET *caret);
/* Whether the caret's pixels are inverted on the window now (it blinks
 * every GetCaretBlinkTime() ms while shown). */
KV_API BOOL KvTestCaretDrawn(void);
/* The current cursor (SetCursor), NULL when hidden. */
KV_API HCURSOR KvTestGetCursor(void);

/* The idle hook: called where GetMessageA would wait, when nothing is left
 * to retrieve (no posted message, input, paint or due timer).
 * `msUntilTimer` is the time to the next timer or caret blink, or
 * (DWORD)-1 when none runs.  Through it a test drives a whole program:
 * it injects the next input, advances the clock, or inspects the state.
 * While a hook is set GetMessageA never ends a loop for want of messages:
 * the hook must make something happen (or end the process).  Without a
 * hook, a modal loop (a message box, a modal dialog, a menu) that finds
 * nothing more to do aborts the process with a note on stderr, since
 * ending it would end the program from inside the box. */
typedef void (*KVTEST_IDLE_HOOK)(DWORD msUntilTimer, void *context);
KV_API void KvTestSetIdleHook(KVTEST_IDLE_HOOK hook, void *context);

/* Whether PostQuitMessage was called and its WM_QUIT not yet taken. */
KV_API BOOL KvTestQuitPosted(int *exitCode);

/* The window manager, as the user drives it; queued like other input.
 * KvTestActivate(NULL) makes another program the active one. */
KV_API void KvTestActivate(HWND wnd);
KV_API void KvTestRequestClose(HWND wnd);     /* the title bar's close button */
KV_API void KvTestIconify(HWND wnd, BOOL iconic);

/* The frame the headless host reports around top-level windows from now on
 * (insets of the window rectangle), as a window manager's frame would be;
 * none after a reset. */
KV_API void KvTestSetFrameInsets(int left, int top, int right, int bottom);

/* Top-level windows of other programs, for FindWindowA to find: returns an
 * id for KvTestForeignWindowState. */
KV_API int KvTestAddForeignWindow(LPCSTR className, LPCSTR title, BOOL iconic);
/* How often the program activated it (SetForegroundWindow, ShowWindow) and
 * whether it is still minimised. */
KV_API BOOL KvTestForeignWindowState(int id, int *activations, BOOL *iconic);

/* Message boxes and beeps.  Every box and beep is recorded.  A box is
 * answered with what the hook returns (the hook runs while the box is "on
 * screen", so a test can act then); when there is no hook or it returns 0,
 * the box comes up as a real modal window that input must answer. */
typedef struct {
    HWND owner;
    char caption[256];
    char text[1024];
    UINT style;
} KVTEST_MSGBOX;
typedef int (*KVTEST_MSGBOX_HOOK)(HWND owner, LPCSTR text, LPCSTR caption, UINT style, void *context);
KV_API void KvTestClearMessageBoxes(void);
KV_API int KvTestMessageBoxCount(void);
KV_API BOOL KvTestGetMessageBox(int index, KVTEST_MSGBOX *box);
KV_API void KvTestSetMessageBoxHook(KVTEST_MSGBOX_HOOK hook, void *context);
KV_API int KvTestBeepCount(void);
KV_API UINT KvTestGetBeep(int index);

/* Menus and accelerator tables alive now, for leak checks. */
KV_API int KvTestLiveMenus(void);
KV_API int KvTestLiveAcceleratorTables(void);

KV_END_DECLS

#endif
