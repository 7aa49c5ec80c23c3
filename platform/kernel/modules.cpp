// Modules: the program itself and the shared objects it loads.  Handles are
// small numbers of our own (below 2^31, never 0) rather than the dlopen
// pointers, so that they fit where Win32 code keeps a 32-bit handle, and a
// freed handle is not handed out again soon.

#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "kernel/kernel_internal.h"
#include "kernel/library_search.h"
#include "windows.h"

namespace {

constexpr uintptr_t kProgramInstance = 0x00400000;
constexpr uintptr_t kFirstLibraryHandle = 0x10000000;
constexpr uintptr_t kLibraryHandleStep = 0x10000;
constexpr uintptr_t kLibraryHandleLimit = 0x7fff0000;

struct Library {
    void *dl = nullptr;
    std::string path;
    int references = 0;
};

std::mutex librariesMutex;
std::map<uintptr_t, Library> libraries;
uintptr_t nextLibraryHandle = kFirstLibraryHandle;

uintptr_t HandleValue(HMODULE module) { return reinterpret_cast<uintptr_t>(module); }
HMODULE ModuleFromValue(uintptr_t value) { return reinterpret_cast<HMODULE>(value); }

bool IsProgram(HMODULE module) { return module == nullptr || HandleValue(module) == kProgramInstance; }

// Called with librariesMutex held.  Returns 0 when every handle value is
// taken, which cannot happen with fewer than 28000 libraries loaded.
uintptr_t TakeLibraryHandle() {
    for (uintptr_t tries = 0; tries < (kLibraryHandleLimit - kFirstLibraryHandle) / kLibraryHandleStep; ++tries) {
        uintptr_t candidate = nextLibraryHandle;
        nextLibraryHandle += kLibraryHandleStep;
        if (nextLibraryHandle >= kLibraryHandleLimit) nextLibraryHandle = kFirstLibraryHandle;
        if (!libraries.contains(candidate)) return candidate;
    }
    return 0;
}

std::string_view BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// A bare name is looked for beside the program only: never in the current
// directory or the loader's search path, so nobody can plant a library.
// nullopt when the program's own folder is unknown.
std::optional<std::string> LibraryPath(const char *name) {
    if (std::strchr(name, '/') == nullptr) return kv::kernel::LibraryBesideProgram(name, kv::kernel::ProgramPath());
    char *resolved = realpath(name, nullptr);
    if (resolved == nullptr) return std::string(name);
    std::string path(resolved);
    free(resolved);
    return path;
}

DWORD CopyPath(const std::string &path, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() < size) {
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        SetLastError(ERROR_SUCCESS);
        return static_cast<DWORD>(path.size());
    }
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

}  // namespace

namespace kv::kernel {

HINSTANCE ProgramInstance() { return ModuleFromValue(kProgramInstance); }

}  // namespace kv::kernel

KV_API HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
    if (name == nullptr) return ModuleFromValue(kProgramInstance);
    std::string_view wanted = BaseName(name);
    {
        std::lock_guard lock(librariesMutex);
        for (const auto &[handle, library] : libraries)
            if (SameNameIgnoringCase(BaseName(library.path), wanted)) return ModuleFromValue(handle);
    }
    if (SameNameIgnoringCase(BaseName(kv::kernel::ProgramPath()), wanted)) return ModuleFromValue(kProgramInstance);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

// As Windows does since Vista: a name cut to the buffer is still terminated,
// and the return value is then the buffer size.
KV_API DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (IsProgram(module)) return CopyPath(kv::kernel::ProgramPath(), buffer, size);
    std::string path;
    {
        std::lock_guard lock(librariesMutex);
        auto it = libraries.find(HandleValue(module));
        if (it == libraries.end()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        path = it->second.path;
    }
    return CopyPath(path, buffer, size);
}

KV_API HMODULE WINAPI LoadLibraryA(LPCSTR name) {
    if (name == nullptr || *name == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::optional<std::string> found = LibraryPath(name);
    if (!found) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    const std::string &path = *found;
    // The lock is not held across dlopen: the library's constructors may
    // call back into the module functions.
    void *dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::unique_lock lock(librariesMutex);
    for (auto &[handle, library] : libraries) {
        if (library.dl == dl) {
            ++library.references;
            return ModuleFromValue(handle);
        }
    }
    uintptr_t handle = TakeLibraryHandle();
    if (handle == 0) {
        lock.unlock();
        dlclose(dl);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    libraries[handle] = Library{dl, path, 1};
    return ModuleFromValue(handle);
}

KV_API FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    // Entry points are found by name only; there are no ordinals here.
    if (name == nullptr || IS_INTRESOURCE(name)) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void *dl = RTLD_DEFAULT;
    if (!IsProgram(module)) {
        std::lock_guard lock(librariesMutex);
        auto it = libraries.find(HandleValue(module));
        if (it == libraries.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        dl = it->second.dl;
    }
    void *symbol = dlsym(dl, name);
    if (symbol == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

KV_API BOOL WINAPI FreeLibrary(HMODULE module) {
    void *dl = nullptr;
    bool unloaded = false;
    {
        std::lock_guard lock(librariesMutex);
        auto it = libraries.find(HandleValue(module));
        if (it == libraries.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        dl = it->second.dl;
        if (--it->second.references == 0) {
            libraries.erase(it);
            unloaded = true;
        }
    }
    if (unloaded) {
        kv::kernel::ForgetStringTable(module);
        kv::kernel::ForgetResources(module);
    }
    // One dlclose for each dlopen; the loader unloads at the last one.
    dlclose(dl);
    return TRUE;
}
