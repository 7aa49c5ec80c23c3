/*
 * Storage for the per-item register table and source device table.
 */
#include "core/mixer_items.h"

const char PairRegisterTable[kMixerItemCount + 1] = "24680DF:;?A";

SHORT SourceDeviceTable[kSourceItemCount] = {-1, -1, -1, -1, -1, 0, 0, -1, -1};
