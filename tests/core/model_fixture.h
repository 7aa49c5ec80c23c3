// The control model against the scripted driver, with the two windows built.
#pragma once

#include "model_panels.h"
#include "scripted_fixture.h"

#include <cstdio>

// Each test starts with the main window built and deviceOk set. Driver calls made during setup are
// dropped and no boxes are recorded, so expectations cover only the test's own calls.
class ModelTest : public ScriptedDeviceTest {
protected:
    void SetUp() override
    {
        ScriptedDeviceTest::SetUp();
        panels_.Build();
        deviceOk = 1;
        StartRecording();
        KvTestClearMessageBoxes();
    }
    // The host and the model globals are cleared after the base teardown so the next test starts
    // from nothing.
    void TearDown() override
    {
        ScriptedDeviceTest::TearDown();
        KvTestResetHost(0, 0);
        ResetModel();
    }

    // These lines use the same format as the ones Calls() produces, so expectations can be built
    // from register numbers and values.
    static std::string Read(int reg)
    {
        char line[32];
        snprintf(line, sizeof line, "read 0 0x%02x", reg);
        return line;
    }
    static std::string Write(int reg, int value)
    {
        char line[32];
        snprintf(line, sizeof line, "write 0 0x%02x 0x%02x", reg, value);
        return line;
    }
    static std::string SetVolume(int device, DWORD word)
    {
        char line[32];
        snprintf(line, sizeof line, "setvol %d 0x%08lx", device, static_cast<unsigned long>(word));
        return line;
    }
    // A lost card produces exactly this one warning on the main window.
    static std::vector<Box> OneLostCardBox()
    {
        return {WarningBox(mainWindow, kExecutionError, kNotAccessible)};
    }

    ModelPanels panels_;
};
