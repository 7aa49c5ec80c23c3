// Icons: the system icons, and the icons a module registers as pixels.  A
// module's icon is kept with its other resources (so it goes when the module
// is unloaded); its handle names the module and the icon, so a handle that
// outlives its module draws nothing.
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "kernel/kernel_internal.h"
#include "user/user_internal.h"

namespace {

// System icons have fixed handles made from their resource numbers; a
// module's icons get handles from a range of their own.  Both below 2^31
// like every handle here.
constexpr uintptr_t kSystemIconBase = 0x7FFD0000;
constexpr uintptr_t kModuleIconBase = 0x7FC00000;
constexpr uintptr_t kModuleIconLimit = 0x7FD00000;

// The resource type under which icon pixels are kept: a width, a height,
// then the pixels, all DWORDs.
constexpr char kIconPixelsType[] = "KV_ICON_PIXELS";
constexpr int kMaxIconSide = 256;

bool IsSystemIcon(WORD id) { return id >= 32512 && id <= 32516; }

// One name for each icon: "#n" for numbers, upper case for strings, as the
// resource store compares them.
std::string IconKey(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    if (name[0] == '#') return "#" + std::to_string(std::strtoul(name + 1, nullptr, 10) & 0xFFFF);
    std::string key(name);
    for (char &c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

struct IconHandles {
    std::mutex mutex;
    std::map<std::pair<HINSTANCE, std::string>, uintptr_t> byName;
    std::map<uintptr_t, std::pair<HINSTANCE, std::string>> byHandle;
    uintptr_t next = kModuleIconBase;
};

IconHandles &Handles() {
    static auto *handles = new IconHandles;
    return *handles;
}

HICON HandleFor(HINSTANCE module, const std::string &key) {
    IconHandles &h = Handles();
    std::lock_guard lock(h.mutex);
    auto found = h.byName.find({module, key});
    if (found != h.byName.end()) return reinterpret_cast<HICON>(found->second);
    if (h.next >= kModuleIconLimit) return nullptr;
    uintptr_t handle = h.next++;
    h.byName[{module, key}] = handle;
    h.byHandle[handle] = {module, key};
    return reinterpret_cast<HICON>(handle);
}

// The pixels of a module's icon while its module still holds them.
bool FindPixels(HICON icon, kv::gdi::IconPixels &pixels) {
    std::pair<HINSTANCE, std::string> name;
    {
        IconHandles &h = Handles();
        std::lock_guard lock(h.mutex);
        auto it = h.byHandle.find(reinterpret_cast<uintptr_t>(icon));
        if (it == h.byHandle.end()) return false;
        name = it->second;
    }
    const kv::kernel::ResourceData *data = kv::kernel::FindResourceData(name.first, kIconPixelsType, name.second.c_str());
    if (data == nullptr || data->size < 8) return false;
    DWORD header[2];
    std::memcpy(header, data->data, sizeof header);
    pixels.width = static_cast<int>(header[0]);
    pixels.height = static_cast<int>(header[1]);
    pixels.pixels = reinterpret_cast<const uint32_t *>(data->data + sizeof header);
    return true;
}

}  // namespace

KV_API BOOL WINAPI KvRegisterIcon(HINSTANCE module, LPCSTR name, int width, int height, const DWORD *pixels) {
    if (module == nullptr || name == nullptr || pixels == nullptr || width <= 0 || height <= 0 ||
        width > kMaxIconSide || height > kMaxIconSide || (!IS_INTRESOURCE(name) && name[0] == '\0')) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    try {
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<DWORD> data(2 + count);
        data[0] = static_cast<DWORD>(width);
        data[1] = static_cast<DWORD>(height);
        std::memcpy(data.data() + 2, pixels, count * sizeof(DWORD));
        return KvRegisterResource(module, kIconPixelsType, IconKey(name).c_str(), data.data(),
                                  static_cast<DWORD>(data.size() * sizeof(DWORD)));
    } catch (const std::bad_alloc &) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
}

// A null instance asks for a system icon.  Loading an icon twice gives the
// same handle, which needs no freeing.
KV_API HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    if (name == nullptr) return nullptr;
    if (instance == nullptr) {
        if (!IS_INTRESOURCE(name)) return nullptr;
        WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
        if (!IsSystemIcon(id)) return nullptr;
        return reinterpret_cast<HICON>(kSystemIconBase | id);
    }
    if (!IS_INTRESOURCE(name) && name[0] == '\0') return nullptr;
    const std::string key = IconKey(name);
    if (kv::kernel::FindResourceData(instance, kIconPixelsType, key.c_str()) == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return HandleFor(instance, key);
}

KV_API BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

// A zero size is the icon's own, or with DI_DEFAULTSIZE the system's icon
// size.  The flicker-free brush fills the icon's rectangle first, as the
// off-screen copy Windows draws into would hold it.
KV_API BOOL WINAPI DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH flickerFreeBrush,
                              UINT flags) {
    kv::gdi::IconPixels pixels;
    if (!FindPixels(icon, pixels)) return FALSE;
    if (width == 0) width = (flags & DI_DEFAULTSIZE) != 0 ? GetSystemMetrics(SM_CXICON) : pixels.width;
    if (height == 0) height = (flags & DI_DEFAULTSIZE) != 0 ? GetSystemMetrics(SM_CYICON) : pixels.height;
    if (width < 0 || height < 0) return FALSE;
    if (flickerFreeBrush != nullptr) {
        RECT area{x, y, x + width, y + height};
        FillRect(dc, &area, flickerFreeBrush);
    }
    return kv::gdi::DrawIconPixels(dc, x, y, pixels, width, height, flags) ? TRUE : FALSE;
}
