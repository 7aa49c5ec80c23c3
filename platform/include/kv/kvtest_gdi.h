#ifndef KV_KVTEST_GDI_H
#define KV_KVTEST_GDI_H

#include "wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
