// Drawing the BUTTON class: a group box draws its etched frame and its title
// over the frame line and never touches its interior; a push button draws
// its face, raised or pressed, with a dark outline when it is the default
// and a focus rectangle when it has the focus.
#include <algorithm>
#include <string>

#include "user/controls/button.h"
#include "user/controls/control_state.h"
#include "user/controls/control_text.h"
#include "user/controls/control_text_source.h"

namespace kv::user {
namespace {

constexpr int kTitleIndent = 8;  // from the frame's left edge to the title
constexpr int kTitleGap = 2;     // background kept on each side of the title

void Line(HDC dc, int x0, int y0, int x1, int y1, HBRUSH brush) {
    RECT r{x0, y0, x1, y1};
    FillRect(dc, &r, brush);
}

// A 1-pixel rectangle outline of `brush`.
void Outline(HDC dc, const RECT &r, HBRUSH brush) { FrameRect(dc, &r, brush); }

void PaintGroupBox(HWND wnd, HDC dc, const RECT &client) {
    HBRUSH brush = ParentColours(wnd, dc, WM_CTLCOLORSTATIC);
    const int lineHeight = TextLineHeight(dc);
    RECT frame = GroupBoxFrame(client, lineHeight);
    // Etched: a shadow outline, and a highlight outline one pixel in and down.
    RECT shadow{frame.left, frame.top, frame.right - 1, frame.bottom - 1};
    RECT light{frame.left + 1, frame.top + 1, frame.right, frame.bottom};
    Outline(dc, light, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    Outline(dc, shadow, GetSysColorBrush(COLOR_BTNSHADOW));

    std::string title = WindowText(wnd);
    if (title.empty()) return;
    RECT text{client.left + kTitleIndent, client.top, client.right - kTitleIndent, client.top + lineHeight};
    RECT extent = text;
    PaintText(dc, title, &extent, DT_SINGLELINE | DT_CALCRECT);
    extent.right = std::min(extent.right, text.right);
    RECT behind{extent.left - kTitleGap, extent.top, extent.right + kTitleGap, extent.bottom};
    if (brush != nullptr) FillRect(dc, &behind, brush);
    if (!IsWindowEnabled(wnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    PaintText(dc, title, &extent, DT_SINGLELINE);
    SetBkMode(dc, oldMode);
}

void PaintPushButton(HWND wnd, HDC dc, const RECT &client) {
    HBRUSH brush = ParentColours(wnd, dc, WM_CTLCOLORBTN);
    if (brush != nullptr) FillRect(dc, &client, brush);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(wnd, GWL_STYLE));
    const LONG_PTR state = ControlLong(wnd, kControlStateOffset);
    const bool pushed = (state & kButtonPushed) != 0;
    RECT face = client;
    if (ButtonType(style) == BS_DEFPUSHBUTTON) {
        Outline(dc, face, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&face, -1, -1);
    }
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    HBRUSH shade = GetSysColorBrush(COLOR_BTNSHADOW);
    HBRUSH dark = GetSysColorBrush(COLOR_WINDOWFRAME);
    if (pushed) {
        Outline(dc, face, shade);
    } else {
        Line(dc, face.left, face.top, face.right - 1, face.top + 1, light);
        Line(dc, face.left, face.top, face.left + 1, face.bottom - 1, light);
        Line(dc, face.left, face.bottom - 1, face.right, face.bottom, dark);
        Line(dc, face.right - 1, face.top, face.right, face.bottom, dark);
        Line(dc, face.left + 1, face.bottom - 2, face.right - 1, face.bottom - 1, shade);
        Line(dc, face.right - 2, face.top + 1, face.right - 1, face.bottom - 1, shade);
    }
    RECT text = face;
    if (pushed) OffsetRect(&text, 1, 1);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(wnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    PaintText(dc, WindowText(wnd), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(dc, oldMode);
    if (state & kButtonFocus) {
        RECT focus = face;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace

RECT GroupBoxFrame(const RECT &client, int lineHeight) {
    RECT frame = client;
    frame.top += lineHeight / 2;
    return frame;
}

void PaintButton(HWND wnd) {
    PAINTSTRUCT ps;
    RECT client;
    HDC dc = BeginControlPaint(wnd, &ps, &client);
    if (dc == nullptr) return;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(wnd, GWL_STYLE));
    if (ButtonType(style) == BS_GROUPBOX) {
        PaintGroupBox(wnd, dc, client);
    } else {
        PaintPushButton(wnd, dc, client);
    }
    EndPaint(wnd, &ps);
}

}  // namespace kv::user
