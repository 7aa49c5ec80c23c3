#ifndef KV_WINBASE_H
#define KV_WINBASE_H

#include "wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
