/* Hooks for tests: fault injection and the headless host's controls.  Not part
 * of the Win32 surface; the program itself never calls these. */
#ifndef KV_KVTEST_H
#define KV_KVTEST_H

#include "windows.h"
#include "kv/kvtest_kernel.h"
#include "kv/kvtest_user.h"
#include "kv/kvtest_gdi.h"
#include "kv/kvtest_mm.h"

#endif
