#include "mm/aux_driver_table.h"

#include "mm/driver_list.h"

#include <windows.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace kv::mm {
namespace {

struct LoadedDriver {
    HMODULE module;
    AUXMESSAGEPROC entry;
    UINT deviceCount;
};

struct DriverTable {
    std::mutex mutex;
    bool loaded = false;
    std::vector<LoadedDriver> drivers;
    UINT totalDevices = 0;
};

DriverTable &Table()
{
    // Never destroyed: drivers may be asked for devices while other static
    // objects are being torn down at exit.
    static DriverTable *table = new DriverTable;
    return *table;
}

std::optional<std::string_view> ConfiguredDriverList()
{
    const char *value = std::getenv("KV_AUX_DRIVERS");
    if (value == nullptr)
        return std::nullopt;
    return std::string_view(value);
}

// Loads one driver module; a module that is missing, has no entry point or
// serves no device is released and left out.
std::optional<LoadedDriver> LoadDriver(const std::string &name)
{
    HMODULE module = LoadLibraryA(name.c_str());
    if (module == nullptr)
        return std::nullopt;
    // GetProcAddress hands every entry out under one generic type; going
    // through void (*)() says the real signature is known here.
    auto entry = reinterpret_cast<AUXMESSAGEPROC>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "auxMessage")));
    if (entry == nullptr) {
        FreeLibrary(module);
        return std::nullopt;
    }
    const DWORD count = entry(0, AUXDM_GETNUMDEVS, 0, 0, 0);
    if (count == 0) {
        FreeLibrary(module);
        return std::nullopt;
    }
    return LoadedDriver{module, entry, count};
}

void LoadLocked(DriverTable &table)
{
    if (table.loaded)
        return;
    table.loaded = true;
    for (const std::string &name : DriversToLoad(ConfiguredDriverList())) {
        if (auto driver = LoadDriver(name)) {
            table.drivers.push_back(*driver);
            table.totalDevices += driver->deviceCount;
        }
    }
}

} // namespace

UINT TotalDeviceCount()
{
    DriverTable &table = Table();
    std::lock_guard lock(table.mutex);
    LoadLocked(table);
    return table.totalDevices;
}

std::optional<DriverDevice> FindDevice(UINT deviceId)
{
    DriverTable &table = Table();
    std::lock_guard lock(table.mutex);
    LoadLocked(table);
    UINT first = 0;
    for (const LoadedDriver &driver : table.drivers) {
        if (deviceId - first < driver.deviceCount)
            return DriverDevice{driver.entry, deviceId - first};
        first += driver.deviceCount;
    }
    return std::nullopt;
}

void UnloadDrivers()
{
    DriverTable &table = Table();
    std::lock_guard lock(table.mutex);
    for (const LoadedDriver &driver : table.drivers)
        FreeLibrary(driver.module);
    table.drivers.clear();
    table.totalDevices = 0;
    table.loaded = false;
}

} // namespace kv::mm
