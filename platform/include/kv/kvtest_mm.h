/* Test controls of the auxiliary-audio services. */
#ifndef KV_KVTEST_MM_H
#define KV_KVTEST_MM_H

#include "wintypes.h"

KV_BEGIN_DECLS

/* Forgets the loaded drivers; the next auxiliary-audio call loads them again
 * from KV_AUX_DRIVERS (or the default). */
KV_API void KvTestReloadAuxDrivers(void);

KV_END_DECLS

#endif
