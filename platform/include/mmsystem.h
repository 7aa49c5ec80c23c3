#ifndef KV_MMSYSTEM_H
#define KV_MMSYSTEM_H

#include "kv/wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
