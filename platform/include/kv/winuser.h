/* Windows, messages, input, timers, caret, painting, dialogs, menus and
 * message boxes. */
#ifndef KV_WINUSER_H
#define KV_WINUSER_H

#include "wintypes.h"

/* In C++ this opens an extern "C" block, closed by the KV_END_DECLS at the bottom; the two must
   stay paired. */
KV_BEGIN_DECLS

typedef LRESULT(CALLBACK *WNDPROC)(HWND, UINT, WPARAM, LPARAM);
/* A dialog procedure returns nonzero when it handled the message and puts any message result at
   DWLP_MSGRESULT, because its return value is not the message's result. */
typedef INT_PTR(CALLBACK *DLGPROC)(HWND, UINT, WPARAM, LPARAM);
/* Called with the window, WM_TIMER, the timer id given to SetTimer, and the tick count. */
typedef void(CALLBACK *TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

/* ---- window messages ---- */
#define WM_NULL 0x0000
/* In Win32, returning -1 from WM_CREATE (or FALSE from WM_NCCREATE) makes CreateWindowExA destroy
   the window and return NULL. */
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
/* Generated rather than posted: it comes after input by GetMessageA's order and keeps coming until
   the update region is validated, normally through BeginPaint and EndPaint. */
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
/* GetMessageA returns FALSE when it takes this message, and its wParam holds the code given to
   PostQuitMessage. */
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_GETDLGCODE 0x0087
/* Inclusive bounds for GetMessageA's filter, 0x0100 to 0x0108, covering every key and character
   message. */
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
/* LOWORD(wParam) is the menu, accelerator or control id. HIWORD(wParam) is the control's
   notification code, such as BN_CLICKED, or 1 for an accelerator. lParam is the control's handle,
   or 0 for a menu or an accelerator. */
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
/* LOWORD(wParam) is an SB_ code, and HIWORD(wParam) holds the 16-bit thumb position for
   SB_THUMBPOSITION and SB_THUMBTRACK. */
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEFIRST 0x0200
/* lParam packs client coordinates as signed 16-bit x (low) and y (high), so read them with
   GET_X_LPARAM and GET_Y_LPARAM: x = -5 is stored as 0xFFFB, which LOWORD reads as 65531. wParam
   holds MK_ bits. */
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_CAPTURECHANGED 0x0215
/* Private messages of a window class start here. DM_GETDEFID and DM_SETDEFID take WM_USER + 0 and
   + 1, so a dialog's own messages should start above them. */
#define WM_USER 0x0400

/* WM_SYSCOMMAND commands */
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

/* hit-test codes (WM_SETCURSOR, WM_NCHITTEST) */
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTBORDER 18
#define HTCLOSE 20

/* WM_MOUSEACTIVATE results */
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

/* button messages */
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0
#define BST_CHECKED 1

/* mouse key state in wParam */
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* scroll codes */
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

/* WM_GETDLGCODE results */
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

/* ---- virtual keys ---- */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
/* Numeric pad keys are VK_NUMPAD0 + n, and function keys are VK_F1 + n - 1: F10 is 0x70 + 9 =
   0x79. */
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
/* Left and right forms come in pairs, left even and right odd; messages can report the generic
   VK_SHIFT, VK_CONTROL or VK_MENU. */
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

/* ---- window styles ---- */
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
/* WS_CAPTION is WS_BORDER | WS_DLGFRAME, so test (style & WS_CAPTION) == WS_CAPTION; a bare & is
   also true for a window with only a border. */
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
/* WS_GROUP shares its bit with WS_MINIMIZEBOX, and WS_TABSTOP shares its bit with WS_MAXIMIZEBOX.
   The group and tab-stop meanings apply to dialog controls, the box meanings to captioned windows. */
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
/* These work out to 0x00CF0000 for WS_OVERLAPPEDWINDOW and 0x80880000 for WS_POPUPWINDOW. */
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TRANSPARENT 0x00000020L

/* class styles */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

/* INT_MIN; given as x or width to CreateWindowExA, it lets the window system pick the position or
   size. */
#define CW_USEDEFAULT ((INT)0x80000000)

/* GetWindowLong indices */
#define GWL_WNDPROC (-4)
#define GWL_HINSTANCE (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWL_ID (-12)
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_USERDATA (-21)
#define GWLP_ID (-12)
/* Offsets counted in 4-byte LONGs (0, 4, 8); the pointer-sized DWLP_ offsets further down are
   computed from type sizes instead. */
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
#define DLGWINDOWEXTRA 30

/* ShowWindow */
/* WM_SHOWWINDOW's lParam when a pop-up goes with its owner */
#define SW_PARENTCLOSING 1
#define SW_PARENTOPENING 3
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

/* WM_SIZE */
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

/* WM_ACTIVATE */
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

/* SetWindowPos */
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)(LONG_PTR)-1)
#define HWND_NOTOPMOST ((HWND)(LONG_PTR)-2)
/* Flags combine: SWP_NOSIZE | SWP_NOZORDER (0x5) moves the window and changes nothing else. */
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200

/* PeekMessage */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

/* system colours */
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20

/* system metrics */
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFRAME 32
#define SM_CYFRAME 33

/* cursors and icons */
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)

/* message boxes */
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L
/* MessageBoxA's results: the id of the button that closed the box. */
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* ---- structures ---- */
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    /* In GetTickCount's milliseconds; GetMessageTime gives this value for the message retrieved
       last. */
    DWORD time;
    POINT pt;
} MSG, *PMSG, *LPMSG;

typedef struct tagWINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
} WINDOWPLACEMENT, *PWINDOWPLACEMENT, *LPWINDOWPLACEMENT;

/* RegisterClassA returns the class atom, or 0 on failure. cbClsExtra and cbWndExtra reserve the
   bytes that non-negative GetWindowLong indices reach, so an index plus the value's size must stay
   within cbWndExtra. */
typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    /* Either a string or a MAKEINTRESOURCE number, as IS_INTRESOURCE tells apart. */
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;
typedef WNDCLASSA WNDCLASS;

/* Reaches WM_NCCREATE and WM_CREATE through lParam, and lpCreateParams is CreateWindowExA's last
   argument. Note that the fields run cy, cx, y, x, the reverse of CreateWindowExA's order. */
typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

/* lParam of WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED */
typedef struct tagWINDOWPOS {
    /* In Win32, a handler of WM_WINDOWPOSCHANGING may change x, y, cx or cy to alter the move,
       while flags holds the caller's SWP_ bits. */
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *PWINDOWPOS, *LPWINDOWPOS;

/* Filled by BeginPaint. rcPaint is the area to redraw in client coordinates; a nonzero fErase
   means the background was not erased, so painting must cover it. */
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

/* ---- window classes and windows ----
 * No window has a non-client area here: the window rectangle is the client
 * rectangle (a top-level window's title bar and frame, if any, belong to the
 * host and lie outside it).  Window handles are never reused. */
KV_API ATOM WINAPI RegisterClassA(const WNDCLASSA *wc);
KV_API BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance);
KV_API BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc);
/* For a WS_CHILD window, menuOrId carries the control id cast to HMENU, which GetDlgCtrlID later
   returns; for other windows it is a menu handle or NULL. */
KV_API HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                                   int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                                   LPVOID param);
#define CreateWindowA(cls, name, style, x, y, w, h, parent, menu, inst, param) \
    CreateWindowExA(0, cls, name, style, x, y, w, h, parent, menu, inst, param)
KV_API BOOL WINAPI DestroyWindow(HWND wnd);
KV_API LRESULT WINAPI DefWindowProcA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
/* Used with subclassing: call the procedure saved from SetWindowLongPtrA(GWLP_WNDPROC) through
   this, not directly. */
KV_API LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
/* Holds 32 bits, which is enough for handles because this platform's handles stay below 2^31;
   pointers must go through the Ptr forms. */
KV_API LONG WINAPI GetWindowLongA(HWND wnd, int index);
KV_API LONG WINAPI SetWindowLongA(HWND wnd, int index, LONG value);
/* The pointer-sized forms: GWLP_WNDPROC only works through these, since a
 * procedure's address does not fit a LONG. */
KV_API LONG_PTR WINAPI GetWindowLongPtrA(HWND wnd, int index);
KV_API LONG_PTR WINAPI SetWindowLongPtrA(HWND wnd, int index, LONG_PTR value);
KV_API WORD WINAPI GetWindowWord(HWND wnd, int index);
KV_API WORD WINAPI SetWindowWord(HWND wnd, int index, WORD value);
KV_API HWND WINAPI GetParent(HWND wnd);
KV_API HWND WINAPI GetDesktopWindow(void);
KV_API int WINAPI GetDlgCtrlID(HWND wnd);
KV_API HWND WINAPI GetDlgItem(HWND dlg, int id);
KV_API int WINAPI GetClassNameA(HWND wnd, LPSTR buffer, int size);
KV_API BOOL WINAPI IsWindow(HWND wnd);
KV_API BOOL WINAPI IsChild(HWND parent, HWND wnd);
KV_API BOOL WINAPI IsWindowVisible(HWND wnd);
KV_API BOOL WINAPI IsIconic(HWND wnd);
KV_API BOOL WINAPI GetClientRect(HWND wnd, LPRECT rect);
KV_API BOOL WINAPI GetWindowRect(HWND wnd, LPRECT rect);
KV_API BOOL WINAPI ScreenToClient(HWND wnd, LPPOINT point);
KV_API BOOL WINAPI ClientToScreen(HWND wnd, LPPOINT point);
KV_API int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
KV_API BOOL WINAPI MoveWindow(HWND wnd, int x, int y, int width, int height, BOOL repaint);
KV_API BOOL WINAPI SetWindowPos(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
/* Returns whether the window was visible before the call, not whether the call succeeded. */
KV_API BOOL WINAPI ShowWindow(HWND wnd, int cmdShow);
/* Disabling sends WM_CANCELMODE to the window (and to a window inside it
 * holding the capture), moves the focus out of it to none, and then sends
 * WM_ENABLE. */
KV_API BOOL WINAPI EnableWindow(HWND wnd, BOOL enable);
KV_API BOOL WINAPI IsWindowEnabled(HWND wnd);
KV_API BOOL WINAPI SetWindowTextA(HWND wnd, LPCSTR text);
KV_API int WINAPI GetWindowTextA(HWND wnd, LPSTR buffer, int size);
KV_API int WINAPI GetWindowTextLengthA(HWND wnd);
KV_API BOOL WINAPI SetDlgItemTextA(HWND dlg, int id, LPCSTR text);
KV_API UINT WINAPI GetDlgItemTextA(HWND dlg, int id, LPSTR buffer, int size);
KV_API BOOL WINAPI GetWindowPlacement(HWND wnd, WINDOWPLACEMENT *placement);
KV_API BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
KV_API BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
KV_API HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName);
KV_API HWND WINAPI WindowFromPoint(POINT point);
KV_API HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point);
KV_API BOOL WINAPI SetForegroundWindow(HWND wnd);
KV_API HWND WINAPI GetForegroundWindow(void);
KV_API HWND WINAPI GetActiveWindow(void);
KV_API HWND WINAPI SetActiveWindow(HWND wnd);
KV_API HWND WINAPI GetWindow(HWND wnd, UINT cmd);
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

/* ---- messages ---- */
KV_API BOOL WINAPI PostMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
KV_API LRESULT WINAPI SendMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
/* Order: posted messages, WM_QUIT, input, WM_PAINT (parents first),
 * WM_TIMER.  On a host where waiting can bring nothing (the headless host)
 * GetMessageA with nothing to retrieve returns FALSE with WM_QUIT, exit
 * code 0, instead of blocking. */
KV_API BOOL WINAPI GetMessageA(LPMSG msg, HWND wnd, UINT filterMin, UINT filterMax);
/* Returns FALSE instead of waiting when nothing matches; remove takes PM_ flags. */
KV_API BOOL WINAPI PeekMessageA(LPMSG msg, HWND wnd, UINT filterMin, UINT filterMax, UINT remove);
/* Posts WM_CHAR for key-down messages that produce a character, so call it before DispatchMessageA
   in the loop. */
KV_API BOOL WINAPI TranslateMessage(const MSG *msg);
KV_API LRESULT WINAPI DispatchMessageA(const MSG *msg);
KV_API void WINAPI PostQuitMessage(int exitCode);
/* True while the running window procedure was called by a send (from the
 * program or from the window system), false when DispatchMessageA called it. */
KV_API BOOL WINAPI InSendMessage(void);
KV_API BOOL WINAPI WaitMessage(void);
KV_API DWORD WINAPI GetMessageTime(void);
KV_API DWORD WINAPI GetTickCount(void);

/* ---- timers ---- */
KV_API UINT_PTR WINAPI SetTimer(HWND wnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
KV_API BOOL WINAPI KillTimer(HWND wnd, UINT_PTR id);

/* ---- keyboard focus, mouse capture, cursor ---- */
KV_API HWND WINAPI SetFocus(HWND wnd);
KV_API HWND WINAPI GetFocus(void);
/* Mouse input goes to wnd until ReleaseCapture or another SetCapture, and the window that loses
   the capture gets WM_CAPTURECHANGED. */
KV_API HWND WINAPI SetCapture(HWND wnd);
KV_API BOOL WINAPI ReleaseCapture(void);
KV_API HWND WINAPI GetCapture(void);
/* A negative result (high bit set) means the key is down and the low bit means toggled.
   GetKeyState gives the state as of the last message retrieved, GetAsyncKeyState the state now. */
KV_API SHORT WINAPI GetKeyState(int virtKey);
KV_API SHORT WINAPI GetAsyncKeyState(int virtKey);
KV_API BOOL WINAPI GetCursorPos(LPPOINT point);
KV_API BOOL WINAPI SetCursorPos(int x, int y);
KV_API HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
KV_API HCURSOR WINAPI SetCursor(HCURSOR cursor);
KV_API HCURSOR WINAPI GetCursor(void);
KV_API HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name);

/* ---- icons ----
 * A module registers its icons (pixels 0xAARRGGBB, row by row, alpha 0
 * transparent, any other alpha opaque) under a name or a MAKEINTRESOURCE
 * number; LoadIconA(module, name) then finds them, always with the same
 * handle, until the module is unloaded.  LoadIconA(NULL, IDI_*) gives the
 * system icons, which have no pixels to draw here. */
KV_API BOOL WINAPI KvRegisterIcon(HINSTANCE module, LPCSTR name, int width, int height, const DWORD *pixels);
/* DI_NORMAL is DI_MASK | DI_IMAGE. */
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008
KV_API BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon);
KV_API BOOL WINAPI DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                              HBRUSH flickerFreeBrush, UINT flags);

KV_API int WINAPI GetSystemMetrics(int index);
KV_API DWORD WINAPI GetSysColor(int index);
KV_API HBRUSH WINAPI GetSysColorBrush(int index);

/* ---- caret ---- */
KV_API BOOL WINAPI CreateCaret(HWND wnd, HBITMAP bitmap, int width, int height);
KV_API BOOL WINAPI DestroyCaret(void);
KV_API BOOL WINAPI SetCaretPos(int x, int y);
KV_API BOOL WINAPI GetCaretPos(LPPOINT point);
KV_API BOOL WINAPI ShowCaret(HWND wnd);
KV_API BOOL WINAPI HideCaret(HWND wnd);
KV_API UINT WINAPI GetCaretBlinkTime(void);

/* ---- painting ---- */
KV_API HDC WINAPI BeginPaint(HWND wnd, LPPAINTSTRUCT ps);
KV_API BOOL WINAPI EndPaint(HWND wnd, const PAINTSTRUCT *ps);
/* A NULL rect means the whole client area; erase asks for WM_ERASEBKGND before the next paint. */
KV_API BOOL WINAPI InvalidateRect(HWND wnd, const RECT *rect, BOOL erase);
KV_API BOOL WINAPI InvalidateRgn(HWND wnd, HRGN rgn, BOOL erase);
KV_API BOOL WINAPI ValidateRect(HWND wnd, const RECT *rect);
KV_API BOOL WINAPI ValidateRgn(HWND wnd, HRGN rgn);
/* Sends WM_PAINT at once, bypassing the queue, when the update region is not empty. */
KV_API BOOL WINAPI UpdateWindow(HWND wnd);
KV_API BOOL WINAPI GetUpdateRect(HWND wnd, LPRECT rect, BOOL erase);
/* Each GetDC or GetWindowDC must be matched by ReleaseDC with the same window and DC. */
KV_API HDC WINAPI GetDC(HWND wnd);
KV_API HDC WINAPI GetWindowDC(HWND wnd);
KV_API int WINAPI ReleaseDC(HWND wnd, HDC dc);
KV_API BOOL WINAPI RedrawWindow(HWND wnd, const RECT *rect, HRGN rgn, UINT flags);
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

/* ---- rectangles ---- */
KV_API BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom);
KV_API BOOL WINAPI SetRectEmpty(LPRECT rect);
KV_API BOOL WINAPI CopyRect(LPRECT dst, const RECT *src);
KV_API BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy);
KV_API BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy);
KV_API BOOL WINAPI IntersectRect(LPRECT dst, const RECT *a, const RECT *b);
KV_API BOOL WINAPI UnionRect(LPRECT dst, const RECT *a, const RECT *b);
KV_API BOOL WINAPI IsRectEmpty(const RECT *rect);
KV_API BOOL WINAPI EqualRect(const RECT *a, const RECT *b);
KV_API BOOL WINAPI PtInRect(const RECT *rect, POINT point);

/* ---- drawing helpers that live with the window system ---- */
KV_API int WINAPI FillRect(HDC dc, const RECT *rect, HBRUSH brush);
KV_API int WINAPI FrameRect(HDC dc, const RECT *rect, HBRUSH brush);
/* Draws by XOR, so drawing the same rectangle a second time removes it. */
KV_API BOOL WINAPI DrawFocusRect(HDC dc, const RECT *rect);

/* ---- message boxes and beeps ---- */
KV_API int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
KV_API BOOL WINAPI MessageBeep(UINT type);

/* ==== dialogs ==== */
/* Templates in Windows' in-memory layout: a DLGTEMPLATE, then the menu,
 * class and title (each a 0x0000 word, 0xFFFF and an ordinal, or a
 * zero-terminated string of 16-bit characters), with DS_SETFONT the point
 * size and the face name; then each control as a DLGITEMTEMPLATE on a
 * DWORD boundary, its class, its title, and a word counting creation data
 * bytes that follow.  A DLGTEMPLATEEX starts with 1, 0xFFFF. */
#define DS_ABSALIGN 0x0001L
#define DS_SYSMODAL 0x0002L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L
/* Only with DS_SETFONT does the template hold the point size and face name after the title;
   DS_SHELLFONT works out to 0x48. */
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

/* The standard dialog class, "#32770". */
#define WC_DIALOG MAKEINTATOM(0x8002)

/* Dialog window longs.  DWL_MSGRESULT is the LONG a dialog procedure sets
 * for its result; GetWindowLongPtrA(DWLP_DLGPROC) gives the procedure. */
#define DWLP_MSGRESULT 0
/* With 8-byte LRESULT and procedure pointers, DWLP_DLGPROC is 8 and DWLP_USER is 16. */
#define DWLP_DLGPROC (DWLP_MSGRESULT + (int)sizeof(LRESULT))
#define DWLP_USER (DWLP_DLGPROC + (int)sizeof(DLGPROC))

/* DM_GETDEFID answers MAKELRESULT(id, DC_HASDEFID) when there is a default push button; only that
   high word tells a real id from none. */
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

#pragma pack(push, 2)
/* Packing to 2 makes this 18 bytes (4 + 4 + 2 + 4 × 2); natural alignment would pad it to 20 and
   move the menu, class and title words after it. cdit counts controls, and coordinates are dialog
   units: cx 200 maps to 300 pixels, cy 80 to 130. */
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE;
/* Also 18 bytes (4 + 4 + 8 + 2); each must begin on a DWORD boundary, so up to 2 padding bytes can
   come before it. */
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
} DLGITEMTEMPLATE;
#pragma pack(pop)
typedef DLGTEMPLATE *LPDLGTEMPLATEA;
typedef const DLGTEMPLATE *LPCDLGTEMPLATEA;
typedef DLGITEMTEMPLATE *PDLGITEMTEMPLATEA;

/* The Create forms make a modeless dialog and return at once. The DialogBox forms run their own
   message loop until EndDialog and return the value given to it. param reaches the procedure as
   WM_INITDIALOG's lParam. */
KV_API HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                                      LPARAM param);
KV_API HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner,
                                              DLGPROC proc, LPARAM param);
KV_API INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                                      LPARAM param);
KV_API INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner,
                                              DLGPROC proc, LPARAM param);
#define CreateDialogA(inst, name, owner, proc) CreateDialogParamA(inst, name, owner, proc, 0)
#define CreateDialogIndirectA(inst, tmpl, owner, proc) CreateDialogIndirectParamA(inst, tmpl, owner, proc, 0)
#define DialogBoxA(inst, name, owner, proc) DialogBoxParamA(inst, name, owner, proc, 0)
#define DialogBoxIndirectA(inst, tmpl, owner, proc) DialogBoxIndirectParamA(inst, tmpl, owner, proc, 0)
KV_API BOOL WINAPI EndDialog(HWND dlg, INT_PTR result);
KV_API LRESULT WINAPI DefDlgProcA(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
/* Call this for a modeless dialog in the message loop; TRUE means the message was handled and must
   not go on to TranslateMessage or DispatchMessageA. */
KV_API BOOL WINAPI IsDialogMessageA(HWND dlg, LPMSG msg);
/* Dialog units of the 8-point dialog font, 6 x 13 pixels per 4 x 8 units,
 * whatever font draws the text. */
KV_API BOOL WINAPI MapDialogRect(HWND dlg, LPRECT rect);
KV_API LONG WINAPI GetDialogBaseUnits(void);
/* Tab order moves among controls with WS_TABSTOP, and group order stays between WS_GROUP marks. */
KV_API HWND WINAPI GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous);
KV_API HWND WINAPI GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous);
KV_API LRESULT WINAPI SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam);
KV_API BOOL WINAPI CheckDlgButton(HWND dlg, int id, UINT check);
KV_API UINT WINAPI IsDlgButtonChecked(HWND dlg, int id);

/* ==== built-in controls ==== */
/* STATIC */
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BLACKRECT 0x00000004L
#define SS_GRAYRECT 0x00000005L
#define SS_WHITERECT 0x00000006L
#define SS_BLACKFRAME 0x00000007L
#define SS_GRAYFRAME 0x00000008L
#define SS_WHITEFRAME 0x00000009L
#define SS_SIMPLE 0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L
#define SS_NOTIFY 0x00000100L
#define SS_CENTERIMAGE 0x00000200L
#define SS_SUNKEN 0x00001000L
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171

/* BUTTON */
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_USERBUTTON 0x00000008L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_OWNERDRAW 0x0000000BL
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L
#define BS_TEXT 0x00000000L
#define BS_LEFT 0x00000100L
#define BS_RIGHT 0x00000200L
#define BS_CENTER 0x00000300L
#define BS_NOTIFY 0x00004000L
#define BS_FLAT 0x00008000L
/* BM_GETSTATE returns the check state in its low bits with BST_PUSHED and BST_FOCUS ORed in. */
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BST_INDETERMINATE 2
#define BST_PUSHED 4
#define BST_FOCUS 8
/* Arrives in HIWORD(wParam) of WM_COMMAND, with the button's id in the low word. */
#define BN_CLICKED 0

/* ==== message boxes ==== */
#define MB_CANCELTRYCONTINUE 0x00000006L
/* Masks for the three fields of a message box type: (type & MB_DEFMASK) of 0x124 gives
   MB_DEFBUTTON2. */
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_DEFBUTTON4 0x00000300L
#define MB_DEFMASK 0x00000F00L
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

/* ==== menus ====
 * Menu handles are the window system's own objects: a menu bar (CreateMenu)
 * or a pop-up (CreatePopupMenu) holding items.  A window's menu is destroyed
 * with the window; DestroyMenu destroys the pop-ups attached to a menu too. */
#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
/* With MF_BYPOSITION, the item argument is a 0-based index; with the default MF_BYCOMMAND, it is a
   command id. */
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_USECHECKBITMAPS 0x00000200L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_UNHILITE 0x00000000L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_SYSMENU 0x00002000L
#define MF_HELP 0x00004000L
#define MF_RIGHTJUSTIFY 0x00004000L
#define MF_MOUSESELECT 0x00008000L
#define MF_END 0x00000080L /* menu templates only */

/* The alignment flags say where x and y lie relative to the menu; TPM_RETURNCMD makes
   TrackPopupMenu return the chosen command id (0 for none) instead of sending WM_COMMAND. */
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

/* These repeat earlier definitions with the same values, which C accepts only while the texts are
   identical, so change every copy together. */
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_MENUCHAR 0x0120
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define SC_KEYMENU 0xF100
#define HTMENU 5

/* Windows' standard menu template: this header, then the items, each a
 * WORD of MF_ flags (MF_END on the last item of a level), a WORD command id
 * for items that are not pop-ups, and the UTF-16 text; a pop-up's items
 * follow it. */
typedef struct {
    /* The standard template's header; offset counts the bytes between the header and the first
       item. */
    WORD versionNumber;
    WORD offset;
} MENUITEMTEMPLATEHEADER, *PMENUITEMTEMPLATEHEADER;
/* Only raw bytes in the layout described above, so LoadMenuIndirectA takes them without type
   checking. */
typedef void MENUTEMPLATEA, *LPMENUTEMPLATEA;

KV_API HMENU WINAPI CreateMenu(void);
KV_API HMENU WINAPI CreatePopupMenu(void);
KV_API BOOL WINAPI DestroyMenu(HMENU menu);
KV_API BOOL WINAPI IsMenu(HMENU menu);
/* With MF_POPUP, idNewItem is the pop-up's HMENU cast to UINT_PTR. For MF_STRING, item is the
   text, in which & marks the mnemonic. */
KV_API BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR item);
KV_API BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item);
KV_API BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item);
/* In Win32, DeleteMenu also destroys a pop-up item's submenu, while RemoveMenu only detaches it
   and leaves it for the caller to destroy. */
KV_API BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags);
KV_API BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags);
/* After changing the items of a window's menu bar, call DrawMenuBar to show the change. */
KV_API BOOL WINAPI SetMenu(HWND wnd, HMENU menu);
KV_API HMENU WINAPI GetMenu(HWND wnd);
KV_API BOOL WINAPI DrawMenuBar(HWND wnd);
/* Returns NULL when the item at that position is not a pop-up. */
KV_API HMENU WINAPI GetSubMenu(HMENU menu, int position);
KV_API int WINAPI GetMenuItemCount(HMENU menu);
/* Returns (UINT)-1 when the item at position is a pop-up. */
KV_API UINT WINAPI GetMenuItemID(HMENU menu, int position);
KV_API int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
/* Previous state, or (DWORD)-1 when the menu does not hold the item. */
KV_API DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT check);
KV_API BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable);
KV_API UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags);
KV_API HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name);
KV_API HMENU WINAPI LoadMenuIndirectA(const MENUTEMPLATEA *menuTemplate);
KV_API BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND wnd, const RECT *rect);
typedef struct {
    UINT cbSize;
    RECT rcExclude;
} TPMPARAMS, *LPTPMPARAMS;
KV_API BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND wnd, LPTPMPARAMS params);
/* Checks `check` among the items first..last with a radio mark and
 * unchecks the others. */
KV_API BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);

#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100
#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200L
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000L
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY
/* MFS_GRAYED is MF_GRAYED | MF_DISABLED (3), and MFS_DISABLED is the same value. */
#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_UNHILITE MF_UNHILITE
#define MFS_DEFAULT MF_DEFAULT
/* cbSize must be sizeof(MENUITEMINFOA), which is 80 on LP64, and fMask's MIIM_ bits choose which
   fields are read or written. When getting text, cch gives dwTypeData's size in and returns the
   text length. */
typedef struct {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;
    UINT cch;
    HBITMAP hbmpItem;
} MENUITEMINFOA, *LPMENUITEMINFOA;
typedef const MENUITEMINFOA *LPCMENUITEMINFOA;
KV_API BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info);
KV_API BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
KV_API BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);

/* ==== accelerators ==== */
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
/* With natural alignment, fVirt is followed by a padding byte, key is at 2 and cmd at 4, for 6
   bytes in all. */
typedef struct tagACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
} ACCEL, *LPACCEL;
KV_API HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entries, int count);
KV_API BOOL WINAPI DestroyAcceleratorTable(HACCEL table);
/* In Win32, passing NULL entries returns the number of entries in the table. */
KV_API int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL entries, int count);
KV_API HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
/* Nonzero means msg became a WM_COMMAND (HIWORD 1) for wnd and must not also go to
   TranslateMessage or DispatchMessageA. */
KV_API int WINAPI TranslateAcceleratorA(HWND wnd, HACCEL table, LPMSG msg);

/* ==== keyboard state ==== */
KV_API BOOL WINAPI GetKeyboardState(PBYTE keys);
KV_API BOOL WINAPI SetKeyboardState(LPBYTE keys);

/* Closes the extern "C" block opened by KV_BEGIN_DECLS near the top. */
KV_END_DECLS


#endif
