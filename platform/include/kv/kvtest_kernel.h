/* Fault injection and overrides for the kernel services. */
#ifndef KV_KVTEST_KERNEL_H
#define KV_KVTEST_KERNEL_H

#include "wintypes.h"

KV_BEGIN_DECLS

/* The next `count` calls of GlobalAlloc (or GlobalLock) fail. */
KV_API void KvTestFailNextAllocs(int count);
KV_API void KvTestFailNextLocks(int count);
/* GetVersion reports this major.minor from now on; 0, 0 goes back to the
 * default (KV_WINVER, else Windows NT 3.51). */
KV_API void KvTestSetVersion(int major, int minor);
/* Number of moveable blocks now allocated. */
KV_API int KvTestLiveGlobalBlocks(void);

KV_END_DECLS

#endif
