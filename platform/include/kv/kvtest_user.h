#ifndef KV_KVTEST_USER_H
#define KV_KVTEST_USER_H

#include "wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
