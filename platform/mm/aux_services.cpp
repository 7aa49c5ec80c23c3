// The auxiliary-audio calls: each checks its arguments and the device
// number, then hands one message to the driver serving the device.
#include "mm/aux_driver_table.h"

#include <kv/kvtest_mm.h>
#include <mmsystem.h>

#include <cstring>

namespace {

using kv::mm::DriverDevice;
using kv::mm::FindDevice;

MMRESULT Send(const DriverDevice &device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    return device.entry(device.localId, msg, 0, param1, param2);
}

} // namespace

KV_API UINT WINAPI auxGetNumDevs(void)
{
    return kv::mm::TotalDeviceCount();
}

KV_API MMRESULT WINAPI auxGetDevCapsA(UINT_PTR deviceId, LPAUXCAPSA caps, UINT size)
{
    if (caps == nullptr)
        return MMSYSERR_INVALPARAM;
    if (deviceId > UINT32_MAX)
        return MMSYSERR_BADDEVICEID;
    const auto device = FindDevice(static_cast<UINT>(deviceId));
    if (!device)
        return MMSYSERR_BADDEVICEID;
    // The driver always fills a whole record; the caller gets as much of it
    // as it asked for, so a short record is never overrun.
    AUXCAPSA full{};
    const MMRESULT result = Send(*device, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&full), sizeof full);
    if (result == MMSYSERR_NOERROR)
        std::memcpy(caps, &full, size < sizeof full ? size : sizeof full);
    return result;
}

KV_API MMRESULT WINAPI auxGetVolume(UINT deviceId, LPDWORD volume)
{
    if (volume == nullptr)
        return MMSYSERR_INVALPARAM;
    const auto device = FindDevice(deviceId);
    if (!device)
        return MMSYSERR_BADDEVICEID;
    DWORD word = 0;
    const MMRESULT result = Send(*device, AUXDM_GETVOLUME, reinterpret_cast<DWORD_PTR>(&word), 0);
    if (result == MMSYSERR_NOERROR)
        *volume = word;
    return result;
}

KV_API MMRESULT WINAPI auxSetVolume(UINT deviceId, DWORD volume)
{
    const auto device = FindDevice(deviceId);
    if (!device)
        return MMSYSERR_BADDEVICEID;
    return Send(*device, AUXDM_SETVOLUME, volume, 0);
}

KV_API MMRESULT WINAPI auxOutMessage(UINT deviceId, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    // The standard messages have calls of their own that check their
    // pointers; only driver-defined messages pass through here.
    if (msg < DRV_RESERVED)
        return MMSYSERR_INVALPARAM;
    const auto device = FindDevice(deviceId);
    if (!device)
        return MMSYSERR_BADDEVICEID;
    return Send(*device, msg, param1, param2);
}

KV_API void KvTestReloadAuxDrivers(void)
{
    kv::mm::UnloadDrivers();
}
