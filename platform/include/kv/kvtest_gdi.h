/* Test view of the drawing layer: live object counts for leak checks, and a
 * fresh start for the text engine. */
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
    int fonts;
} KVTEST_GDI_COUNTS;
KV_API void KvTestGetGdiCounts(KVTEST_GDI_COUNTS *counts);

/* Forgets the loaded font files and every glyph drawn, so that the next text
 * call loads the font again (reading KV_FONT anew) and may warn again. */
KV_API void KvTestResetText(void);

KV_END_DECLS

#endif
