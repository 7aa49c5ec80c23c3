/* The Win32-like API of this platform: the one header a program includes. */
#ifndef KV_WINDOWS_H
#define KV_WINDOWS_H

#include "kv/wintypes.h"
#include "kv/winbase.h"
#include "kv/wingdi.h"
#include "kv/winuser.h"

#endif
