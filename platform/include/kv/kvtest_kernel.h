#ifndef KV_KVTEST_KERNEL_H
#define KV_KVTEST_KERNEL_H

#include "wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
