// Simple shapes for the system icons: a red disc with a white cross for
// errors, a yellow triangle with a black bar and dot for warnings, a blue
// disc with a white "i" for information, a blue disc with a white hook for
// questions, a framed white window for the application.
#include "user/controls/system_icons.h"

#include <vector>

namespace kv::user {
namespace {

enum class Shape { Error, Warning, Information, Question, Application, None };

Shape ShapeOf(HICON icon) {
    if (icon == nullptr) return Shape::None;
    if (icon == LoadIconA(nullptr, IDI_HAND)) return Shape::Error;
    if (icon == LoadIconA(nullptr, IDI_EXCLAMATION)) return Shape::Warning;
    if (icon == LoadIconA(nullptr, IDI_ASTERISK)) return Shape::Information;
    if (icon == LoadIconA(nullptr, IDI_QUESTION)) return Shape::Question;
    if (icon == LoadIconA(nullptr, IDI_APPLICATION)) return Shape::Application;
    return Shape::None;
}

// Fills rectangles given relative to the icon's corner.
void Blocks(HDC dc, int x, int y, COLORREF colour, const std::vector<RECT> &blocks) {
    HBRUSH brush = CreateSolidBrush(colour);
    for (RECT r : blocks) {
        OffsetRect(&r, x, y);
        FillRect(dc, &r, brush);
    }
    DeleteObject(brush);
}

void Disc(HDC dc, int x, int y, COLORREF fill) {
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Ellipse(dc, x + 1, y + 1, x + 31, y + 31);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void Triangle(HDC dc, int x, int y) {
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    const POINT corners[3] = {{x + 16, y + 1}, {x + 31, y + 30}, {x + 1, y + 30}};
    Polygon(dc, corners, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

}  // namespace

bool DrawSystemIcon(HDC dc, int x, int y, HICON icon) {
    const COLORREF white = RGB(255, 255, 255);
    switch (ShapeOf(icon)) {
    case Shape::Error:
        Disc(dc, x, y, RGB(255, 0, 0));
        Blocks(dc, x, y, white, {{9, 9, 12, 12}, {12, 12, 15, 15}, {15, 15, 17, 17}, {17, 17, 20, 20},
                                 {20, 20, 23, 23}, {20, 9, 23, 12}, {17, 12, 20, 15}, {12, 17, 15, 20},
                                 {9, 20, 12, 23}});
        return true;
    case Shape::Warning:
        Triangle(dc, x, y);
        Blocks(dc, x, y, RGB(0, 0, 0), {{15, 10, 18, 22}, {15, 24, 18, 27}});
        return true;
    case Shape::Information:
        Disc(dc, x, y, RGB(0, 0, 255));
        Blocks(dc, x, y, white, {{14, 7, 18, 11}, {14, 13, 18, 25}, {12, 13, 14, 15}, {12, 23, 20, 25}});
        return true;
    case Shape::Question:
        Disc(dc, x, y, RGB(0, 0, 255));
        Blocks(dc, x, y, white, {{11, 8, 21, 11}, {18, 11, 21, 16}, {14, 15, 18, 18}, {14, 18, 17, 21},
                                 {14, 23, 17, 26}});
        return true;
    case Shape::Application:
        Blocks(dc, x, y, RGB(0, 0, 0), {{2, 4, 30, 28}});
        Blocks(dc, x, y, RGB(0, 0, 128), {{3, 5, 29, 9}});
        Blocks(dc, x, y, white, {{3, 9, 29, 27}});
        return true;
    case Shape::None:
        break;
    }
    return false;
}

}  // namespace kv::user
