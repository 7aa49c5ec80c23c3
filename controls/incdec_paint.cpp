/*
 * Paints a QXIncDec window on WM_PAINT. It fills the face and draws the outline and separator,
 * then draws each half that meets the update rectangle, raised or pushed, with its arrow, and last
 * the focus ring. The halves come from IncDecHalves, the same ones the input tests against. Every
 * brush and pen created here is deleted before returning.
 */
#include "controls/incdec_paint.h"

#include "controls/incdec_data.h"

namespace {

/* The face over the update rectangle, the outline in the window-frame
 * colour and the separator line. */
void IncDecPaintBody(HDC dc, const RECT &update, const RECT &client, const IncDecLayout &layout)
{
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &update, face);
    // With the face brush selected, Rectangle fills the interior with the face as well as drawing
    // the window-frame outline around the whole client area.
    HGDIOBJ oldBrush = SelectObject(dc, face);
    HPEN frame = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    HGDIOBJ oldPen = SelectObject(dc, frame);
    Rectangle(dc, client.left, client.top, client.right, client.bottom);
    MoveToEx(dc, 1, layout.separatorY, NULL);
    LineTo(dc, client.right - 1, layout.separatorY);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    // The old objects go back into the DC first, because a brush or pen that is still selected
    // must not be deleted.
    DeleteObject(frame);
    DeleteObject(face);
}

void IncDecPaintArrow(HWND wnd, HDC dc, const RECT &area, BOOL up)
{
    const COLORREF color = GetSysColor(IsWindowEnabled(wnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    HBRUSH brush = CreateSolidBrush(color);
    // Brush and pen share one colour, so Polygon both fills and outlines the triangle; a disabled
    // window gets the gray-text colour instead.
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // R2_COPYPEN draws the arrow in its own colour whatever mix mode the DC holds; the old mode is
    // restored afterwards.
    const int oldMode = SetROP2(dc, R2_COPYPEN);
    POINT points[3];
    IncDecArrowPoints(area, up, points);
    Polygon(dc, points, 3);
    SetROP2(dc, oldMode);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void IncDecPaintHalf(HWND wnd, HDC dc, const RECT &half, BOOL up, BOOL pushed, HBRUSH light, HBRUSH shadow)
{
    if (pushed) {
        IncDecFrameStrip strips[INCDEC_PUSHED_STRIPS];
        IncDecPushedFrameStrips(half, strips);
        for (const IncDecFrameStrip &strip : strips)
            FillRect(dc, &strip.rect, strip.light ? light : shadow);
        // A pushed half gets only the two shadow strips, and its arrow moves with the shifted
        // area. For the upper half {1,1,19,14}, the tip goes from (9,5) to (9,6).
        IncDecPaintArrow(wnd, dc, IncDecPushedArrowArea(half), up);
        return;
    }
    IncDecFrameStrip strips[INCDEC_RAISED_STRIPS];
    IncDecRaisedFrameStrips(half, strips);
    for (const IncDecFrameStrip &strip : strips)
        FillRect(dc, &strip.rect, strip.light ? light : shadow);
    IncDecPaintArrow(wnd, dc, half, up);
}

} // namespace

void IncDecPaint(HWND wnd)
{
    const LONG state = IncDecGetPressState(wnd);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    /* Without a device context there is nothing to draw on. */
    if (dc == NULL)
        return;
    RECT client;
    GetClientRect(wnd, &client);
    const IncDecLayout layout = IncDecHalves(wnd);
    IncDecPaintBody(dc, ps.rcPaint, client, layout);

    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    // This is a stock brush, so only the shadow brush is deleted below.
    HBRUSH light = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    /* Any state but none and the other half's shows a half pushed. */
    const BOOL upperPushed = state != INCDEC_PRESS_NONE && state != INCDEC_PRESS_LOWER;
    const BOOL lowerPushed = state != INCDEC_PRESS_NONE && state != INCDEC_PRESS_UPPER;
    RECT met;
    if (IntersectRect(&met, &layout.upper, &ps.rcPaint))
        IncDecPaintHalf(wnd, dc, layout.upper, TRUE, upperPushed, light, shadow);
    if (IntersectRect(&met, &layout.lower, &ps.rcPaint))
        IncDecPaintHalf(wnd, dc, layout.lower, FALSE, lowerPushed, light, shadow);
    DeleteObject(shadow);
    /* Over the finished outline, and only where this paint reaches. */
    if (GetFocus() == wnd)
        DrawFocusRect(dc, &client);
    EndPaint(wnd, &ps);
}
