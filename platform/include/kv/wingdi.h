#ifndef KV_WINGDI_H
#define KV_WINGDI_H

#include "wintypes.h"

KV_BEGIN_DECLS

KV_END_DECLS

#endif
