// Region arithmetic with shortcuts for the common case of one rectangle:
// nearly every update region and visible area here is a single rectangle,
// and the general region sweep would allocate for each of them.
#pragma once

#include "gdi/gdi_internal.h"

namespace kv::user {

bool Overlaps(const RECT &a, const RECT &b);
RECT Intersection(const RECT &a, const RECT &b);  // empty (0, 0, 0, 0) when they do not meet

void IntersectWith(gdi::Region &region, const RECT &rect);
void IntersectWith(gdi::Region &region, const gdi::Region &other);
void UnionWith(gdi::Region &region, const gdi::Region &other);
void SubtractFrom(gdi::Region &region, const RECT &rect);

long Area(const gdi::Region &region);

}  // namespace kv::user
