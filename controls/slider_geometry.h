/* Pure geometry of the slider: the thumb, the groove, the press regions and
 * the mapping between pixel offsets and positions.  Nothing here touches a
 * window; callers pass the client size, the orientation and the values. */
#ifndef KV_CONTROLS_SLIDER_GEOMETRY_H
#define KV_CONTROLS_SLIDER_GEOMETRY_H

#include <windows.h>

/* Length of the thumb in the direction of travel, and width of the groove. */
#define SLIDER_THUMB_LENGTH 10
#define SLIDER_GROOVE_WIDTH 4
/* Inset of the focus caret from each edge of the thumb. */
#define SLIDER_CARET_INSET 3

/* Where a client point lies, as a press sees it. */
enum SliderHit {
    SLIDER_HIT_NONE,       /* the gap lines beside the thumb, or outside */
    SLIDER_HIT_TOWARD_MAX, /* track on the maximum side of the thumb */
    SLIDER_HIT_TOWARD_MIN, /* track on the minimum side of the thumb */
    SLIDER_HIT_THUMB
};

/* The client size and orientation of one slider. */
struct SliderFrame {
    int width;
    int height;
    BOOL vertical;
};

/* Length of the client area in the direction of travel. */
int SliderTravelLength(const SliderFrame &frame);
/* Span of travel S: the pixels the thumb's leading edge can move. */
int SliderSpan(const SliderFrame &frame);
/* Whether the thumb can move at all: the range (min and max taken as
 * unsigned 16-bit values, as packed) must be non-empty and the span
 * positive.  A slider that cannot keeps its thumb at its leading edge. */
BOOL SliderCanTravel(const SliderFrame &frame, DWORD packedRange);

/* The thumb for position `pos` under the packed range. */
RECT SliderThumbGeometry(const SliderFrame &frame, DWORD packedRange, LONG pos);
/* The groove: 4 pixels across, centred, the whole length. */
RECT SliderGrooveGeometry(const SliderFrame &frame);
/* The focus caret inside a thumb. */
RECT SliderCaretGeometry(const RECT &thumb);

/* Which region the client point (x, y) falls in, given the thumb. */
SliderHit SliderHitTest(const SliderFrame &frame, const RECT &thumb, int x, int y);

/* The offset of the drag feedback's leading edge for a cursor coordinate
 * along the direction of travel (screen coordinates: `cursor`, and the
 * window's leading and trailing edges).  A cursor beyond either end is taken
 * as holding the thumb at that end.  Returns FALSE when the feedback would
 * not fit in the client area; the drag then leaves everything as it is. */
BOOL SliderDragOffset(const SliderFrame &frame, LONG grabOffset, LONG cursor, LONG windowStart, LONG windowEnd,
                      LONG *offset);
/* The position for a thumb whose leading edge is at `offset`, rounded half
 * up.  `min` is the stored minimum; the range width comes from the packed
 * range.  A slider that cannot travel gives `min`. */
LONG SliderPosFromOffset(const SliderFrame &frame, DWORD packedRange, LONG min, LONG offset);

#endif
