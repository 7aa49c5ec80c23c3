/* Kernel services: moveable memory, profile files, version, modules, string
 * resources, library loading. */
#ifndef KV_WINBASE_H
#define KV_WINBASE_H

#include "wintypes.h"

KV_BEGIN_DECLS

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

/* Error codes reported through GetLastError. */
#define ERROR_SUCCESS 0
#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_DATA 13
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
#define ERROR_NOT_LOCKED 158
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814

/* ---- moveable memory ----
 * Every block, fixed or moveable, is reached through GlobalLock: handles are
 * small numbers (below 2^31, never 0) so that a window extra long can hold
 * one, and a stale or made-up handle fails instead of crashing.  A block
 * allocated without GMEM_ZEROINIT is filled with a non-zero pattern, so code
 * that forgets the flag shows it at once. */
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
KV_API HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes);
KV_API LPVOID WINAPI GlobalLock(HGLOBAL mem);
KV_API BOOL WINAPI GlobalUnlock(HGLOBAL mem);
KV_API HGLOBAL WINAPI GlobalFree(HGLOBAL mem);
KV_API SIZE_T WINAPI GlobalSize(HGLOBAL mem);

/* ---- profile (initialisation) files ----
 * A file named without a '/' lives in the Windows directory: $KV_WINDIR when
 * set, else $XDG_CONFIG_HOME/korvan16 (default ~/.config/korvan16).  Writes
 * are atomic and serialized between processes. */
KV_API DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                             DWORD size, LPCSTR fileName);
KV_API UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
KV_API BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
/* The folder that holds profile files named without a folder. */
KV_API UINT WINAPI GetWindowsDirectoryA(LPSTR buffer, UINT size);

/* ---- system ---- */
KV_API DWORD WINAPI GetVersion(void);
KV_API DWORD WINAPI GetLastError(void);
KV_API void WINAPI SetLastError(DWORD error);
#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOALIGNMENTFAULTEXCEPT 0x0004
#define SEM_NOOPENFILEERRORBOX 0x8000
KV_API UINT WINAPI SetErrorMode(UINT mode);
KV_API void WINAPI Sleep(DWORD ms);

/* ---- modules ---- */
KV_API HMODULE WINAPI GetModuleHandleA(LPCSTR name);
KV_API DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
/* Loads a shared object.  A bare name is looked for in the running program's
 * own directory only; a name with a '/' is used as it is. */
KV_API HMODULE WINAPI LoadLibraryA(LPCSTR name);
KV_API FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
KV_API BOOL WINAPI FreeLibrary(HMODULE module);

/* ---- global atoms ----
 * Strings (up to 255 characters, compared without case) get the numbers
 * 0xC000 to 0xFFFF and a reference count: each add counts, each delete
 * takes one away.  MAKEINTATOM numbers and "#n" below 0xC000 are their own
 * atom and are never stored. */
KV_API ATOM WINAPI GlobalAddAtomA(LPCSTR name);
KV_API ATOM WINAPI GlobalFindAtomA(LPCSTR name);
KV_API UINT WINAPI GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size);
KV_API ATOM WINAPI GlobalDeleteAtom(ATOM atom);

/* ---- string resources ----
 * A module (the program, or a library it loads) registers its string table
 * once; LoadStringA then finds entries by module and number. */
typedef struct {
    UINT id;
    LPCSTR text;
} KV_STRING_ENTRY;
KV_API BOOL WINAPI KvRegisterStringTable(HINSTANCE module, const KV_STRING_ENTRY *entries, UINT count);
KV_API int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);

/* ---- resources ----
 * A module registers its resources (dialog templates, menus, accelerator
 * tables, icons) as data in Windows' own in-memory formats, under their type
 * and name; FindResourceA and the Load* calls then find them by module.
 * Names are strings (compared without case) or MAKEINTRESOURCE numbers. */
#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_ACCELERATOR MAKEINTRESOURCEA(9)
#define RT_RCDATA MAKEINTRESOURCEA(10)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
KV_API BOOL WINAPI KvRegisterResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void *data, DWORD size);
KV_API HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
KV_API HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
KV_API LPVOID WINAPI LockResource(HGLOBAL resource);
KV_API DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
KV_API BOOL WINAPI FreeResource(HGLOBAL resource);

/* ---- the program's entry ----
 * A program defines WinMain; the platform's small entry library (kvwinmain)
 * supplies main, which opens the host ($KV_HOST; one line on stderr and exit
 * code 1 when it cannot be opened), registers the program's resources
 * through KvRegisterProgramResources when the program defines it, and
 * returns WinMain's result as the exit code.  The show state is
 * SW_SHOWNORMAL, or the number in $KV_SHOWCMD. */
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
typedef int(WINAPI *KV_WINMAIN)(HINSTANCE, HINSTANCE, LPSTR, int);
typedef void (*KV_REGISTER_RESOURCES)(HINSTANCE);
KV_API int WINAPI KvRunWinMain(int argc, char **argv, KV_WINMAIN winMain, KV_REGISTER_RESOURCES registerResources);

/* ---- strings ---- */
KV_API LPSTR WINAPI lstrcpyA(LPSTR dst, LPCSTR src);
KV_API LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int size);
KV_API LPSTR WINAPI lstrcatA(LPSTR dst, LPCSTR src);
KV_API int WINAPI lstrlenA(LPCSTR s);
KV_API int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b);
KV_API int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...);

KV_END_DECLS

#endif
