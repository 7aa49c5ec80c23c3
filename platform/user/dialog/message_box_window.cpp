// The message box window: a dialog of the standard class made from a
// template with no controls; its procedure adds the icon, the text and the
// buttons and sizes the box around them.
#include "user/dialog/message_box_window.h"

#include <cstring>
#include <vector>

#include "user/controls/control_text.h"
#include "user/controls/system_icons.h"
#include "user/dialog/dialog.h"
#include "user/dialog/dialog_frame.h"
#include "user/dialog/message_box_layout.h"

namespace kv::user {
namespace {

// Child id of the icon control; the text control uses kTextId instead.
constexpr int kIconId = 20;
constexpr WORD kTextId = 0xFFFF;

struct BoxButton {
    int id;
    const char *label;
};

struct BoxRequest {
    std::string text;
    UINT type;
};

// Buttons in the order they are laid out and created. Any type outside the listed cases, MB_OK
// included, gets a single OK button, so the list is never empty.
std::vector<BoxButton> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE: return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default: return {{IDOK, "OK"}};
    }
}

// The returned value is passed as the icon control's title. Null means no icon control is made and
// no width is reserved for one.
LPCSTR IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

// Escape and the close button: Cancel when the box has one, OK when OK is
// its only button; otherwise the box has to be answered.
int CloseAnswer(UINT type) {
    // This scans the same button list that BuildBox creates, so the close answer is always a
    // button the box shows.
    for (const BoxButton &b : ButtonsOf(type))
        if (b.id == IDCANCEL) return IDCANCEL;
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : 0;
}

SIZE MeasureText(HWND box, const std::string &text, HFONT font) {
    // The width is capped at kBoxTextWidthLimit and the height starts at 0, so DT_CALCRECT wraps
    // the text at that width and grows only the bottom edge.
    RECT extent{0, 0, kBoxTextWidthLimit, 0};
    HDC dc = GetDC(box);
    // The box's font is selected so the measured size matches the static control, which Child
    // gives the same font.
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    PaintText(dc, text, &extent, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    if (old != nullptr) SelectObject(dc, old);
    ReleaseDC(box, dc);
    return SIZE{extent.right - extent.left, extent.bottom - extent.top};
}

// A control of the box, in the box's font.
HWND Child(HWND box, const char *cls, LPCSTR title, DWORD style, const RECT &r, int id) {
    // The id reaches CreateWindowExA as the HMENU argument, which carries a child's id. It is
    // widened through INT_PTR first.
    HWND control = CreateWindowExA(0, cls, title, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                   r.bottom - r.top, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   nullptr, nullptr);
    if (control != nullptr) SendMessageA(control, WM_SETFONT, static_cast<WPARAM>(SendMessageA(box, WM_GETFONT, 0, 0)), FALSE);
    return control;
}

// The owner's window, or the screen, is what the box is centred on.
void PlaceBox(HWND box, SIZE client) {
    Window *w = Find(box);
    if (w == nullptr) return;
    // The client size from the layout becomes an outer size through the box's own style and
    // extended style.
    SIZE outer = OuterSizeForClient(w->style, w->exStyle, false, client);
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT area = screen;
    // With no owner, the area stays the whole screen.
    if (w->owner != nullptr) GetWindowRect(w->owner, &area);
    RECT r = PlaceMessageBox(outer, area, screen);
    MoveWindow(box, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

void BuildBox(HWND box, const BoxRequest &request) {
    LPCSTR icon = IconOf(request.type);
    std::vector<BoxButton> buttons = ButtonsOf(request.type);
    MessageBoxLayout layout =
        LayOutMessageBox(MeasureText(box, request.text, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0))), icon != nullptr ? kIconSize : 0, static_cast<int>(buttons.size()));
    if (icon != nullptr) Child(box, "Static", icon, SS_ICON, layout.icon, kIconId);
    Child(box, "Static", request.text.c_str(), SS_LEFT | SS_NOPREFIX, layout.text, kTextId);
    // MB_DEFBUTTON2 (0x100) shifts to index 1. MB_YESNO with MB_DEFBUTTON3 gives index 2, which
    // the Yes/No pair lacks, so the check below falls back to index 0.
    size_t defaultIndex = (request.type & MB_DEFMASK) >> 8;
    if (defaultIndex >= buttons.size()) defaultIndex = 0;
    HWND defaultButton = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Only the first button starts a tab group, so arrow keys move among all of the buttons.
        DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND b = Child(box, "Button", buttons[i].label, style, layout.buttons[i], buttons[i].id);
        if (i == defaultIndex) defaultButton = b;
    }
    // DM_SETDEFID makes Enter answer with the default button's id.
    SendMessageA(box, DM_SETDEFID, static_cast<WPARAM>(buttons[defaultIndex].id), 0);
    PlaceBox(box, layout.client);
    // Focus is set here, which is why WM_INITDIALOG returns FALSE.
    if (defaultButton != nullptr) DialogFocusControl(box, defaultButton);
}

void Answer(HWND box, int id) {
    // The request pointer is stored during WM_INITDIALOG. A WM_COMMAND arriving before then finds
    // null and is ignored.
    auto *request = reinterpret_cast<const BoxRequest *>(GetWindowLongPtrA(box, GWLP_USERDATA));
    if (request == nullptr) return;
    // Escape and the close button arrive as IDCANCEL. On a Yes/No box CloseAnswer turns that into
    // 0, and because no button has id 0 the box stays open.
    if (id == IDCANCEL) id = CloseAnswer(request->type);
    for (const BoxButton &b : ButtonsOf(request->type)) {
        if (b.id == id) {
            EndDialog(box, id);
            return;
        }
    }
}

INT_PTR CALLBACK MessageBoxProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: {
        auto *request = reinterpret_cast<const BoxRequest *>(lParam);
        // lParam points at the BoxRequest on ShowMessageBoxWindow's stack, which outlives the
        // modal loop that calls this procedure.
        SetWindowLongPtrA(box, GWLP_USERDATA, lParam);
        BuildBox(box, *request);
        return FALSE;  // the focus is on the default button already
    }
    case WM_COMMAND:
        Answer(box, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

void AppendText(std::vector<WORD> &words, const std::string &text) {
    // Each byte is widened as unsigned, so 0xE9 becomes 0x00E9 instead of sign-extending to
    // 0xFFE9.
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    words.push_back(0);
}

// A DLGTEMPLATE with no controls: header, no menu, the standard class, the
// caption in 16-bit characters, and the 8-point dialog font.
std::vector<WORD> BoxTemplate(const std::string &caption, UINT type) {
    DLGTEMPLATE header{};
    // DS_SETFONT requires the point size and typeface that follow the caption.
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    header.dwExtendedStyle = (type & MB_TOPMOST) ? WS_EX_TOPMOST : 0;
    // The header fills the leading words. Its control count and coordinates stay zero, and
    // PlaceBox sizes and moves the box later.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD));
    std::memcpy(words.data(), &header, sizeof header);
    words.push_back(0);  // menu
    words.push_back(0);  // class
    AppendText(words, caption);
    words.push_back(8);  // points
    AppendText(words, "MS Sans Serif");
    return words;
}

}  // namespace

int ShowMessageBoxWindow(HWND owner, const std::string &text, const std::string &caption, UINT type) {
    BoxRequest request{text, type};
    std::vector<WORD> words = BoxTemplate(caption, type);
    // A stale owner handle is dropped so the box is shown unowned.
    if (owner != nullptr && !IsWindow(owner)) owner = nullptr;
    INT_PTR result = RunModalFromTemplate(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(words.data()), owner,
                                          MessageBoxProc, reinterpret_cast<LPARAM>(&request));
    // A failure or any non-positive result becomes 0.
    return result > 0 ? static_cast<int>(result) : 0;
}

}  // namespace kv::user
