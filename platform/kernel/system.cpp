// Last error, error mode and Sleep.

#include <time.h>

#include <atomic>
#include <cerrno>

#include "windows.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;
std::atomic<UINT> errorMode{0};

}  // namespace

KV_API DWORD WINAPI GetLastError(void) { return lastError; }

KV_API void WINAPI SetLastError(DWORD error) { lastError = error; }

// There are no system error boxes to suppress here; the mode is only kept so
// that callers get the previous one back as they expect.
KV_API UINT WINAPI SetErrorMode(UINT mode) { return errorMode.exchange(mode); }

KV_API void WINAPI Sleep(DWORD ms) {
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
