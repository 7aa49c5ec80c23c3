// Painting the box: the light grey face, the icon, the text lines, and a
// classic 3-D OK button with its focus dots (the button always has the
// focus: it is the box's only control).
#include "aboutbox/about_box.h"

namespace qx {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kFrame = RGB(0, 0, 0);

void FillWith(HDC dc, const RECT &r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// A one-pixel edge inside `r`: `light` on the top and left, `dark` on the
// bottom and right.
void Bevel(HDC dc, const RECT &r, COLORREF light, COLORREF dark) {
    FillWith(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, light);
    FillWith(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, light);
    FillWith(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
    FillWith(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
}

RECT Inset(const RECT &r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// The default button of a classic box: a black frame, then a raised edge
// (pushed: a flat shadow line), the caption moved one pixel when pushed.
void PaintButton(HDC dc, bool pushed) {
    const RECT outer = ButtonRect();
    HBRUSH frame = CreateSolidBrush(kFrame);
    FrameRect(dc, &outer, frame);
    const RECT inner = Inset(outer, 1);
    FrameRect(dc, &inner, frame);
    DeleteObject(frame);
    const RECT face = Inset(inner, 1);
    FillWith(dc, face, kFace);
    if (pushed) {
        FillWith(dc, RECT{face.left, face.top, face.right, face.top + 1}, kShadow);
        FillWith(dc, RECT{face.left, face.top, face.left + 1, face.bottom}, kShadow);
    } else {
        Bevel(dc, face, kHighlight, kShadow);
        Bevel(dc, Inset(face, 1), kFace, kShadow);
    }
    RECT caption = face;
    if (pushed) OffsetRect(&caption, 1, 1);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kFrame);
    DrawTextA(dc, "OK", -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RECT focus = FocusRect();
    if (pushed) OffsetRect(&focus, 1, 1);
    DrawFocusRect(dc, &focus);
}

}  // namespace

void PaintAboutBox(HDC dc, const AboutBox &box) {
    FillWith(dc, RECT{0, 0, kClientWidth, kClientHeight}, kFace);
    const POINT icon = IconPosition();
    if (box.icon != nullptr) DrawIcon(dc, icon.x, icon.y, box.icon);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kFrame);
    size_t line = 0;
    for (const std::string &text : box.texts) {
        if (text.empty()) continue;
        RECT r = TextLineRect(line++);
        DrawTextA(dc, text.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    PaintButton(dc, box.buttonDown);
    SelectObject(dc, oldFont);
}

}  // namespace qx
