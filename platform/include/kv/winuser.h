#ifndef KV_WINUSER_H
#define KV_WINUSER_H

#include "wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
