/* Test view of the drawing layer: live object counts for leak checks. */
#ifndef KV_KVTEST_GDI_H
#define KV_KVTEST_GDI_H

#include "wintypes.h"

KV_BEGIN_DECLS

typedef struct {
    int pens;
    int brushes;
    int regions;
    int dcs;
    int bitmaps;
} KVTEST_GDI_COUNTS;
KV_API void KvTestGetGdiCounts(KVTEST_GDI_COUNTS *counts);

KV_END_DECLS

#endif
