// Resources by module, type and name.  The data is copied at registration,
// so a module may register from temporaries; it lives until the module is
// unloaded (or the program ends), as a loaded image's resources do.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "kernel/kernel_internal.h"
#include "windows.h"

namespace {

// A resource name or type: a number or a string, strings without case.
struct ResourceKey {
    WORD number = 0;
    std::string text;

    static ResourceKey From(LPCSTR name) {
        ResourceKey key;
        if (IS_INTRESOURCE(name)) {
            key.number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
        } else if (name[0] == '#') {
            // "#123" names the number, as on Windows.
            key.number = static_cast<WORD>(std::strtoul(name + 1, nullptr, 10));
        } else {
            key.text = name;
            for (char &c : key.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return key;
    }
    bool operator==(const ResourceKey &o) const { return number == o.number && text == o.text; }
};

struct Resource {
    HINSTANCE module;
    ResourceKey type;
    ResourceKey name;
    std::vector<BYTE> bytes;
    kv::kernel::ResourceData view;
};

std::mutex resourcesMutex;
std::list<Resource> resources;  // stable addresses: HRSRC points at an entry

HINSTANCE ModuleKey(HINSTANCE module) { return module == nullptr ? kv::kernel::ProgramInstance() : module; }

Resource *Lookup(HINSTANCE module, LPCSTR type, LPCSTR name) {
    if (type == nullptr || name == nullptr) return nullptr;
    ResourceKey t = ResourceKey::From(type), n = ResourceKey::From(name);
    HINSTANCE m = ModuleKey(module);
    for (Resource &r : resources)
        if (r.module == m && r.type == t && r.name == n) return &r;
    return nullptr;
}

Resource *FromHandle(const void *handle) {
    for (Resource &r : resources)
        if (&r == handle) return &r;
    return nullptr;
}

}  // namespace

namespace kv::kernel {

void ForgetResources(HINSTANCE module) {
    std::lock_guard lock(resourcesMutex);
    HINSTANCE m = ModuleKey(module);
    resources.remove_if([m](const Resource &r) { return r.module == m; });
}

const ResourceData *FindResourceData(HINSTANCE module, LPCSTR type, LPCSTR name) {
    std::lock_guard lock(resourcesMutex);
    Resource *r = Lookup(module, type, name);
    return r != nullptr ? &r->view : nullptr;
}

}  // namespace kv::kernel

// A second registration under the same module, type and name replaces the
// first.
KV_API BOOL WINAPI KvRegisterResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void *data, DWORD size) {
    if (type == nullptr || name == nullptr || (data == nullptr && size != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard lock(resourcesMutex);
    Resource *old = Lookup(module, type, name);
    Resource &r = old != nullptr ? *old : resources.emplace_back();
    r.module = ModuleKey(module);
    r.type = ResourceKey::From(type);
    r.name = ResourceKey::From(name);
    const BYTE *bytes = static_cast<const BYTE *>(data);
    r.bytes.assign(bytes, bytes + size);
    // Templates are read as WORDs and DWORDs: keep the copy aligned even when
    // empty.
    if (r.bytes.empty()) r.bytes.reserve(4);
    r.view = kv::kernel::ResourceData{r.bytes.data(), size};
    return TRUE;
}

KV_API HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    std::lock_guard lock(resourcesMutex);
    Resource *r = Lookup(module, type, name);
    if (r == nullptr) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return reinterpret_cast<HRSRC>(r);
}

// The "loaded" resource is the registered entry itself: LockResource gives
// its data, which stays valid while the module is loaded.
KV_API HGLOBAL WINAPI LoadResource(HMODULE, HRSRC resource) {
    std::lock_guard lock(resourcesMutex);
    return FromHandle(resource) != nullptr ? reinterpret_cast<HGLOBAL>(resource) : nullptr;
}

KV_API LPVOID WINAPI LockResource(HGLOBAL resource) {
    std::lock_guard lock(resourcesMutex);
    Resource *r = FromHandle(resource);
    return r != nullptr ? const_cast<BYTE *>(r->view.data) : nullptr;
}

KV_API DWORD WINAPI SizeofResource(HMODULE, HRSRC resource) {
    std::lock_guard lock(resourcesMutex);
    Resource *r = FromHandle(resource);
    return r != nullptr ? r->view.size : 0;
}

KV_API BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }
