// Runs the device protocol against the scripted driver, which records every
// message the platform hands it.
#pragma once

#include "device_test_support.h"
#include "platform/mm/scripted_driver_client.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class ScriptedDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("KV_AUX_DRIVERS", "scripted.drv", 1);
        KvTestReloadAuxDrivers();
        ResetProgramState();
    }
    void TearDown() override
    {
        KvTestSetMessageBoxHook(nullptr, nullptr);
        KvTestReloadAuxDrivers();
    }

    // Loads the drivers now and forgets the messages sent so far, so that a
    // test sees only what its own calls send.
    void StartRecording()
    {
        auxGetNumDevs();
        driver_->clearCalls();
    }

    void UseDevices(const std::vector<ScriptedDevice> &devices)
    {
        driver_->setDevices(devices.data(), static_cast<UINT>(devices.size()));
        KvTestReloadAuxDrivers();
    }

    // The messages the driver received, one line each: "caps 1",
    // "getvol 5", "setvol 2 0x2fffa7ff", "read 0 0x3c", "write 0 0x3c 0x1f".
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < driver_->callCount(); ++i) {
            const ScriptedCall call = driver_->call(i);
            char line[64];
            switch (call.msg) {
            case AUXDM_GETNUMDEVS: snprintf(line, sizeof line, "numdevs"); break;
            case AUXDM_GETDEVCAPS: snprintf(line, sizeof line, "caps %u", call.device); break;
            case AUXDM_GETVOLUME: snprintf(line, sizeof line, "getvol %u", call.device); break;
            case AUXDM_SETVOLUME:
                snprintf(line, sizeof line, "setvol %u 0x%08lx", call.device, static_cast<unsigned long>(call.param1));
                break;
            case 0x4000:
                snprintf(line, sizeof line, "read %u 0x%02lx", call.device, static_cast<unsigned long>(call.param2));
                break;
            case 0x4001:
                snprintf(line, sizeof line, "write %u 0x%02lx 0x%02lx", call.device,
                         static_cast<unsigned long>(call.param1), static_cast<unsigned long>(call.param2));
                break;
            default: snprintf(line, sizeof line, "other 0x%x", call.msg); break;
            }
            lines.emplace_back(line);
        }
        return lines;
    }

    // Makes every volume and register exchange fail from now on.
    void LoseTheCard() { driver_->failWhen(kScriptedAnyMessage, kScriptedAny, kScriptedAny, -1, MMSYSERR_ERROR); }

    const HWND fakeMainWindow_ = reinterpret_cast<HWND>(0x4242);
    ScriptedDriverClient driver_;
};
