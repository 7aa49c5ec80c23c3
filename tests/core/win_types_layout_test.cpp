// The Win32 widths and layouts the device protocol relies on: the driver
// fills a 48-byte AUXCAPSA, register reads store a 32-bit DWORD, and
// pointers travel in the pointer-wide message parameters.
#include <mmsystem.h>
#include <windows.h>

#include <cstddef>

static_assert(sizeof(LONG) == 4);
static_assert(sizeof(DWORD) == 4);
static_assert(sizeof(WORD) == 2);
static_assert(sizeof(WPARAM) == sizeof(void *));
static_assert(sizeof(LPARAM) == sizeof(void *));
static_assert(sizeof(DWORD_PTR) == sizeof(void *));

static_assert(sizeof(AUXCAPSA) == 48);
static_assert(offsetof(AUXCAPSA, wMid) == 0);
static_assert(offsetof(AUXCAPSA, wPid) == 2);
static_assert(offsetof(AUXCAPSA, vDriverVersion) == 4);
static_assert(offsetof(AUXCAPSA, szPname) == 8);
static_assert(sizeof(AUXCAPSA::szPname) == 32);
static_assert(offsetof(AUXCAPSA, wTechnology) == 40);
static_assert(offsetof(AUXCAPSA, dwSupport) == 44);
