/*
 * Paints the panel look with GDI, using stock pens and brushes plus one grey pen that it creates
 * and deletes on each call. DrawPanelFrame fills and outlines the rectangle first. It then draws
 * the white highlight lines and, after them, the grey shadow lines, so grey wins wherever the two
 * cross at a corner. DrawInsetFrames maps each listed control's screen rectangle into the window's
 * client coordinates and draws a one-pixel sunken frame just outside it. Both functions put the
 * DC's original pen, and brush where one was changed, back before returning.
 */
#include "app/panel.h"

namespace {

/* Colour word of the shadow lines. */
constexpr COLORREF kPanelShadow = 0x808080;

void PanelLine(HDC dc, int x0, int y0, int x1, int y1)
{
    // LineTo leaves its end point unpainted, so each line covers the pixels from its start up to,
    // but not including, its end.
    MoveToEx(dc, x0, y0, NULL);
    LineTo(dc, x1, y1);
}

/* A line on to a second corner, from wherever the first one ended. */
void PanelPolyline3(HDC dc, int x0, int y0, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x0, y0, NULL);
    LineTo(dc, x1, y1);
    LineTo(dc, x2, y2);
}

/* The frame's left and top edges in client coordinates of `wnd`, and its
 * right and bottom edges; FALSE when `wnd` has no control `id`. */
BOOL InsetControlRect(HWND wnd, int id, RECT *rect)
{
    HWND control = GetDlgItem(wnd, id);
    // GetWindowRect gives screen coordinates, which the frame drawing cannot use until they are
    // converted below.
    if (control == NULL || !GetWindowRect(control, rect))
        return FALSE;
    POINT topLeft = {rect->left, rect->top};
    POINT bottomRight = {rect->right, rect->bottom};
    ScreenToClient(wnd, &topLeft);
    ScreenToClient(wnd, &bottomRight);
    *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return TRUE;
}

} // namespace

void DrawPanelFrame(HDC dc, const RECT *rect, int bevelWidth, int inset)
{
    if (rect == NULL)
        return;
    const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    // Worked example with l=0, t=0, r=100, b=60, w=1 and n=5: the white bevel runs down x=1 and
    // along y=1, and the groove's white rectangle spans (6,6) to (95,55).
    const int w = bevelWidth, n = inset;

    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, l, t, r, b);

    SelectObject(dc, GetStockObject(WHITE_PEN));
    for (int i = 1; i <= w; i++) {
        PanelLine(dc, l + i, t + i, l + i, b - 1);
        PanelLine(dc, l + i, t + i, r - 1, t + i);
    }
    // The light grey brush is still selected, so this white-pen Rectangle keeps the face grey
    // inside it and adds only the groove's white line.
    if (n != 0)
        Rectangle(dc, l + n + 1, t + n + 1, r - n, b - n);

    HPEN shadow = CreatePen(PS_SOLID, 1, kPanelShadow);
    // The shadow pen is deleted only after the old pen is back in the DC, because a GDI object
    // should not be deleted while it is selected.
    SelectObject(dc, shadow);
    for (int i = 1; i <= w; i++) {
        // With w=1 the shadow takes row b-2 and column r-2, just inside the black outline's bottom
        // and right edges.
        PanelLine(dc, l + i, b - 1 - i, r - 1, b - 1 - i);
        PanelLine(dc, r - 1 - i, b - 2, r - 1 - i, t + i);
    }
    if (n != 0) {
        // The first polyline puts grey one pixel outside the white rectangle's left and top. The
        // second puts grey one pixel inside its bottom and right. Each side of the groove thus
        // reads as a grey and white pair.
        PanelPolyline3(dc, l + n, b - n - 1, l + n, t + n, r - n, t + n);
        PanelPolyline3(dc, l + n + 2, b - n - 2, r - n - 2, b - n - 2, r - n - 2, t + n + 1);
    }

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(shadow);
}

void DrawInsetFrames(HDC dc, HWND wnd, const WORD *idList)
{
    // A null list or a count of 0 returns before any pen is created.
    if (idList == NULL || idList[0] == 0)
        return;
    HPEN shadow = CreatePen(PS_SOLID, 1, kPanelShadow);
    HGDIOBJ oldPen = SelectObject(dc, shadow);
    HGDIOBJ white = GetStockObject(WHITE_PEN);
    // The list must hold count + 1 words, with the ids at indexes 1 to count.
    const WORD count = idList[0];
    for (WORD k = 1; k <= count; k++) {
        RECT control;
        if (!InsetControlRect(wnd, idList[k], &control))
            continue;
        // Example: a control at (10,20)-(30,32) gets grey from (9,19) down the left and along the
        // top. It gets white along y=32 and up x=30, which are the rectangle's exclusive edges and
        // so lie just outside it.
        const int L = control.left - 1, T = control.top - 1, R = control.right, B = control.bottom + 1;
        // The shadow pen is reselected on every pass because the previous pass ended with the
        // white pen in the DC.
        SelectObject(dc, shadow);
        PanelLine(dc, L, T, L, B);
        PanelLine(dc, L, T, R, T);
        SelectObject(dc, white);
        PanelLine(dc, L + 1, B - 1, R, B - 1);
        PanelLine(dc, R, B - 1, R, T - 1);
    }
    SelectObject(dc, oldPen);
    DeleteObject(shadow);
}
