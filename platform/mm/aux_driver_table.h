// The loaded auxiliary-audio drivers and the device numbers they serve.
#pragma once

#include <mmsystem.h>

#include <optional>

namespace kv::mm {

// A device of one driver: the driver's entry point and the driver's own
// number for the device.
struct DriverDevice {
    AUXMESSAGEPROC entry;
    UINT localId;
};

// Total number of auxiliary devices.  Loads the drivers on first use.
UINT TotalDeviceCount();

// The driver and local number serving a device; nullopt for a number beyond
// the last device.  Devices are numbered across the drivers in load order.
std::optional<DriverDevice> FindDevice(UINT deviceId);

// Releases every driver; the next call loads them again.
void UnloadDrivers();

} // namespace kv::mm
