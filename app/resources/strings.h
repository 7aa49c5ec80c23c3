/* The program's string table: every text it shows and every settings key
 * name, loaded by number with LoadStringA (appInstance, id, ...). */
#ifndef KV_APP_RESOURCES_STRINGS_H
#define KV_APP_RESOURCES_STRINGS_H

#include <windows.h>

extern const KV_STRING_ENTRY StringTable[];
extern const UINT StringTableSize;

/* Registers the table under the program's instance handle; call once at
 * start, before the first string is loaded. */
BOOL RegisterStringTable(HINSTANCE instance);

#endif
