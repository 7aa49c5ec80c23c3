#include "controls/slider_geometry.h"

static LONG RangeWidth(DWORD packedRange)
{
    return (LONG)HIWORD(packedRange) - (LONG)LOWORD(packedRange);
}

static RECT MakeRect(LONG left, LONG top, LONG right, LONG bottom)
{
    RECT r = {left, top, right, bottom};
    return r;
}

static BOOL InRect(const RECT &r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int SliderTravelLength(const SliderFrame &frame)
{
    return frame.vertical ? frame.height : frame.width;
}

int SliderSpan(const SliderFrame &frame)
{
    return SliderTravelLength(frame) - SLIDER_THUMB_LENGTH;
}

BOOL SliderCanTravel(const SliderFrame &frame, DWORD packedRange)
{
    return RangeWidth(packedRange) > 0 && SliderSpan(frame) > 0;
}

RECT SliderThumbGeometry(const SliderFrame &frame, DWORD packedRange, LONG pos)
{
    /* q: how far the thumb stands from the minimum end, in pixels.  A slider
     * without room or without a range keeps its thumb at the leading edge,
     * which on a vertical slider is the maximum end. */
    LONG lead = 0;
    if (SliderCanTravel(frame, packedRange)) {
        LONG span = SliderSpan(frame);
        long long travelled = (long long)pos - LOWORD(packedRange);
        long long q = travelled * span / RangeWidth(packedRange);
        /* Positions outside the packed range (a range beyond 16 bits) still
         * keep the thumb inside the window. */
        if (q < 0)
            q = 0;
        if (q > span)
            q = span;
        lead = frame.vertical ? span - (LONG)q : (LONG)q;
    }
    if (frame.vertical)
        return MakeRect(0, lead, frame.width, lead + SLIDER_THUMB_LENGTH);
    return MakeRect(lead, 0, lead + SLIDER_THUMB_LENGTH, frame.height);
}

RECT SliderGrooveGeometry(const SliderFrame &frame)
{
    const LONG half = SLIDER_GROOVE_WIDTH / 2;
    if (frame.vertical) {
        LONG middle = frame.width / 2;
        return MakeRect(middle - half, 0, middle + half, frame.height);
    }
    LONG middle = frame.height / 2;
    return MakeRect(0, middle - half, frame.width, middle + half);
}

RECT SliderCaretGeometry(const RECT &thumb)
{
    return MakeRect(thumb.left + SLIDER_CARET_INSET, thumb.top + SLIDER_CARET_INSET,
                    thumb.right - SLIDER_CARET_INSET, thumb.bottom - SLIDER_CARET_INSET);
}

SliderHit SliderHitTest(const SliderFrame &frame, const RECT &thumb, int x, int y)
{
    /* The line of pixels directly beside the thumb on either side belongs to
     * no region, so a press there neither steps nor drags. */
    RECT towardMax, towardMin;
    if (frame.vertical) {
        towardMax = MakeRect(0, 0, frame.width, thumb.top - 1);
        towardMin = MakeRect(0, thumb.bottom + 1, frame.width, frame.height);
    } else {
        towardMax = MakeRect(thumb.right + 1, 0, frame.width, frame.height);
        towardMin = MakeRect(0, 0, thumb.left - 1, frame.height);
    }
    if (InRect(towardMax, x, y))
        return SLIDER_HIT_TOWARD_MAX;
    if (InRect(towardMin, x, y))
        return SLIDER_HIT_TOWARD_MIN;
    if (InRect(thumb, x, y))
        return SLIDER_HIT_THUMB;
    return SLIDER_HIT_NONE;
}

BOOL SliderDragOffset(const SliderFrame &frame, LONG grabOffset, LONG cursor, LONG windowStart, LONG windowEnd,
                      LONG *offset)
{
    if (cursor < windowStart)
        cursor = windowStart + grabOffset;
    if (cursor > windowEnd)
        cursor = windowEnd - (SLIDER_THUMB_LENGTH - grabOffset);
    LONG off = cursor - windowStart - grabOffset;
    if (off < 0 || off + SLIDER_THUMB_LENGTH > SliderTravelLength(frame))
        return FALSE;
    *offset = off;
    return TRUE;
}

LONG SliderPosFromOffset(const SliderFrame &frame, DWORD packedRange, LONG min, LONG offset)
{
    if (!SliderCanTravel(frame, packedRange))
        return min;
    LONG span = SliderSpan(frame);
    LONG range = RangeWidth(packedRange);
    LONG fromMin = frame.vertical ? span - offset : offset;
    /* The quotient is rounded to single precision before the half is added:
     * a thumb dropped exactly between two positions takes the upper one. */
    float quotient = (float)((double)fromMin * range / span);
    return min + (LONG)((double)quotient + 0.5);
}
