/*
 * Paints a check box at WM_PAINT in layers: the parent's background, then the focus ring on the
 * outermost pixel ring, then the sunken frame one pixel in, then the mark inside it. It reads the
 * state, colour and bitmap name through the block accessors and uses the geometry functions for
 * every rectangle. Every pen, brush, bitmap and memory DC it creates is deselected and deleted
 * before it returns.
 */
#include "controls/checkbox_paint.h"

#include "controls/checkbox_data.h"
#include "controls/checkbox_geometry.h"

namespace {

/* The parent chooses the background (both of the mixer's windows answer
 * with light grey); without an answer the control sits on the window
 * colour.  A brush from the parent stays the parent's. */
void CheckBoxPaintBackground(HWND wnd, HDC dc, const RECT &update)
{
    // The message carries our device context, so the parent can set colours on it before returning
    // its brush.
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageA(GetParent(wnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(wnd)));
    if (brush != NULL) {
        FillRect(dc, &update, brush);
        return;
    }
    // This brush is ours, so it is deleted right after the fill.
    HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &update, window);
    DeleteObject(window);
}

void CheckBoxPaintFrame(HDC dc, const RECT &frame, HBRUSH light, HBRUSH shadow)
{
    CheckBoxFrameStrip strips[CHECKBOX_FRAME_STRIPS];
    CheckBoxFrameStrips(frame, strips);
    for (const CheckBoxFrameStrip &strip : strips)
        FillRect(dc, &strip.rect, strip.light ? light : shadow);
}

void CheckBoxPaintDot(HWND wnd, HDC dc, const RECT &area)
{
    const RECT box = CheckBoxDotBox(area);
    // An empty box draws nothing, so no GDI objects are made for a dot too small to show.
    if (IsRectEmpty(&box))
        return;
    const COLORREF color = CheckBoxGetMarkColor(wnd);
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The dot is copied in its own colour whatever mix mode the device context arrived with.
    const int oldMode = SetROP2(dc, R2_COPYPEN);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    // The old objects are selected back before the pen and brush are deleted, since objects still
    // selected into a device context must not be deleted.
    SetROP2(dc, oldMode);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

/* The bitmap is loaded afresh from the window's instance at every paint; a
 * name that names no bitmap draws nothing. */
void CheckBoxPaintBitmapMark(HWND wnd, HDC dc, const RECT &area, LPCSTR name)
{
    // The instance comes from the window's 32-bit long, widened without sign extension.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(
        static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(wnd, GWL_HINSTANCE))));
    HBITMAP bitmap = LoadBitmapA(instance, name);
    if (bitmap == NULL)
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (memory != NULL) {
        BITMAP info = {};
        GetObjectA(bitmap, sizeof(info), &info);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // A failed select means the bitmap cannot be drawn from, so the copy is skipped.
        if (previous != NULL) {
            const CheckBoxBitmapBlit blit = CheckBoxBitmapPlacement(area, info.bmWidth, info.bmHeight);
            BitBlt(dc, blit.x, blit.y, blit.width, blit.height, memory, blit.srcX, blit.srcY, SRCCOPY);
            SelectObject(memory, previous);
        }
        DeleteDC(memory);
    }
    DeleteObject(bitmap);
}

void CheckBoxPaintMark(HWND wnd, HDC dc, RECT area)
{
    CHAR name[CHECKBOX_BITMAP_NAME_SIZE];
    CheckBoxGetBitmapName(wnd, name);
    if (name[0] == '\0') {
        CheckBoxPaintDot(wnd, dc, area);
        return;
    }
    // The area is the frame rectangle; shrinking it by 1 keeps the bitmap off the frame strips.
    InflateRect(&area, -1, -1);
    CheckBoxPaintBitmapMark(wnd, dc, area, name);
}

} // namespace

void CheckBoxPaint(HWND wnd)
{
    const LONG state = CheckBoxGetCheck(wnd);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    /* Without a device context there is nothing to draw on. */
    if (dc == NULL)
        return;
    CheckBoxPaintBackground(wnd, dc, ps.rcPaint);

    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    // A stock brush, so only the shadow brush is deleted below.
    HBRUSH light = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT r;
    GetClientRect(wnd, &r);
    if (GetFocus() == wnd)
        DrawFocusRect(dc, &r);
    InflateRect(&r, -1, -1);
    CheckBoxPaintFrame(dc, r, light, shadow);
    if (state == 1)
        CheckBoxPaintMark(wnd, dc, r);

    DeleteObject(shadow);
    EndPaint(wnd, &ps);
}
