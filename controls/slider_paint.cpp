/* Painting of the slider: a sunken groove and a raised thumb over the
 * background the parent chooses.  No tick marks, no text, and no disabled
 * look (a disabled slider gets no input, so it cannot move). */
#include "controls/slider.h"
#include "controls/slider_internal.h"

/* One shadow column, two window-frame columns and one white column across,
 * a shadow top row and a white bottom row. */
static void SliderDrawGroove(HDC dc, RECT groove, HBRUSH shadow, HBRUSH white, HBRUSH frame)
{
    RECT edge;
    FillRect(dc, &groove, shadow);
    SetRect(&edge, groove.right - 1, groove.top, groove.right, groove.bottom);
    FillRect(dc, &edge, white);
    SetRect(&edge, groove.left, groove.bottom - 1, groove.right, groove.bottom);
    FillRect(dc, &edge, white);
    InflateRect(&groove, -1, -1);
    FrameRect(dc, &groove, frame);
}

/* A face of the background colour with a double white bevel at the top and
 * left, a three-pixel shadow at the right and bottom, and a frame. */
static void SliderDrawThumb(HDC dc, const RECT &thumb, HBRUSH face, HBRUSH shadow, HPEN white, HBRUSH frame)
{
    RECT edge;
    FillRect(dc, &thumb, face);
    SetRect(&edge, thumb.right - 3, thumb.top, thumb.right, thumb.bottom);
    FillRect(dc, &edge, shadow);
    SetRect(&edge, thumb.left, thumb.bottom - 3, thumb.right, thumb.bottom);
    FillRect(dc, &edge, shadow);
    HGDIOBJ previousPen = SelectObject(dc, white);
    MoveToEx(dc, thumb.left + 1, thumb.bottom - 3, NULL);
    LineTo(dc, thumb.left + 1, thumb.top + 1);
    LineTo(dc, thumb.right - 1, thumb.top + 1);
    MoveToEx(dc, thumb.left + 2, thumb.bottom - 4, NULL);
    LineTo(dc, thumb.left + 2, thumb.top + 2);
    LineTo(dc, thumb.right - 2, thumb.top + 2);
    SelectObject(dc, previousPen);
    FrameRect(dc, &thumb, frame);
}

void SliderPaint(HWND wnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    if (!dc)
        return;
    HBRUSH background = (HBRUSH)SendMessageA(GetParent(wnd), WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)wnd);
    HBRUSH ownBackground = NULL;
    if (!background)
        background = ownBackground = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    /* The class has no background brush, so the erase is left to us. */
    if (ps.fErase)
        FillRect(dc, &ps.rcPaint, background);

    RECT groove = SliderGrooveRect(wnd);
    RECT thumb = SliderThumbRect(wnd, SliderGetPos(wnd));
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    HBRUSH white = (HBRUSH)GetStockObject(WHITE_BRUSH);
    HPEN whitePen = (HPEN)GetStockObject(WHITE_PEN);

    SliderDrawGroove(dc, groove, shadow, white, frame);
    SliderDrawThumb(dc, thumb, background, shadow, whitePen, frame);

    DeleteObject(frame);
    if (ownBackground)
        DeleteObject(ownBackground);
    DeleteObject(shadow);
    EndPaint(wnd, &ps);
}
