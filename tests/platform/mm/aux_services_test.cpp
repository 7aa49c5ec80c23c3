/*
 * These tests check the aux* audio functions against drivers named in KV_AUX_DRIVERS as a
 * colon-separated list, which KvTestReloadAuxDrivers loads. Two ScriptedDriverClient handles reach
 * the scripted drivers. Through them a test sets up devices, volumes and failures before loading,
 * then reads back the calls each driver received. Device IDs run across the drivers in list order.
 * Null result pointers and standard messages sent through auxOutMessage are refused before any
 * driver sees them. Driver results come back unchanged.
 */
#include "scripted_driver_client.h"

#include <kvtest.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// These are two messages the scripted driver understands. A write takes a register in param1 and a
// value in param2. A read stores the register named in param2 into the DWORD that param1 points
// to, so writing 0x44 = 0xd0 then reading 0x44 gives 0xd0.
constexpr UINT kReadRegister = 0x4000;
constexpr UINT kWriteRegister = 0x4001;

class AuxServicesTest : public testing::Test {
protected:
    void UseDrivers(const char *list)
    {
        // Overwriting the variable alone does nothing until the reload, which reads the list
        // again.
        setenv("KV_AUX_DRIVERS", list, 1);
        KvTestReloadAuxDrivers();
    }
    void TearDown() override { KvTestReloadAuxDrivers(); }

    ScriptedDriverClient first_{"scripted.drv"};
    ScriptedDriverClient second_{"scripted2.drv"};
};

TEST_F(AuxServicesTest, EmptyDriverListServesNoDevice)
{
    // With an empty list there are no devices, so every device ID is out of range and no driver is
    // ever called.
    UseDrivers("");
    DWORD volume = 0;
    AUXCAPSA caps{};
    EXPECT_EQ(auxGetNumDevs(), 0u);
    EXPECT_EQ(auxGetDevCapsA(0, &caps, sizeof caps), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(auxGetVolume(0, &volume), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(auxSetVolume(0, 0), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(auxOutMessage(0, kWriteRegister, 0x44, 0xd0), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(first_->callCount(), 0);
}

TEST_F(AuxServicesTest, DevicesAreNumberedAcrossDriversInLoadOrder)
{
    // Worked numbering: the first driver's three devices become IDs 0 to 2 and the second driver's
    // two become IDs 3 and 4. ID 3 is therefore second_'s device 0, and ID 5 is out of range. The
    // calls are cleared after the count query, so only the volume calls are counted: one for
    // first_ and two for second_.
    const ScriptedDevice three[] = {{2, 32}, {2, 64}, {2, 1}};
    const ScriptedDevice two[] = {{7, 2}, {7, 4}};
    first_->setDevices(three, 3);
    second_->setDevices(two, 2);
    UseDrivers("scripted.drv:scripted2.drv");

    ASSERT_EQ(auxGetNumDevs(), 5u);
    first_->clearCalls();
    second_->clearCalls();
    EXPECT_EQ(auxSetVolume(2, 0x1111), MMSYSERR_NOERROR);
    EXPECT_EQ(auxSetVolume(3, 0x2222), MMSYSERR_NOERROR);
    EXPECT_EQ(auxSetVolume(4, 0x3333), MMSYSERR_NOERROR);
    EXPECT_EQ(auxSetVolume(5, 0x4444), MMSYSERR_BADDEVICEID);

    EXPECT_EQ(first_->volume(2), 0x1111u);
    EXPECT_EQ(second_->volume(0), 0x2222u);
    EXPECT_EQ(second_->volume(1), 0x3333u);
    EXPECT_EQ(first_->callCount(), 1);
    EXPECT_EQ(second_->callCount(), 2);

    AUXCAPSA caps{};
    // ID 4's caps come from second_'s {7, 4} entry, giving wMid 7 and wTechnology 4.
    ASSERT_EQ(auxGetDevCapsA(4, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wMid, 7);
    EXPECT_EQ(caps.wTechnology, 4);
}

TEST_F(AuxServicesTest, SkipsModulesThatAreMissingOrAreNoDriver)
{
    // Both modules that fail to load are skipped, and scripted.drv alone supplies the 7 devices,
    // so ID 0 is its device 0.
    UseDrivers("missing.drv:noentry.drv:scripted.drv");
    EXPECT_EQ(auxGetNumDevs(), 7u);
    EXPECT_EQ(auxSetVolume(0, 0xFFFF), MMSYSERR_NOERROR);
    EXPECT_EQ(first_->volume(0), 0xFFFFu);
}

TEST_F(AuxServicesTest, DriversLoadOnceUntilReloaded)
{
    UseDrivers("scripted.drv");
    for (int i = 0; i < 3; ++i) {
        auxGetNumDevs();
        auxSetVolume(1, 0);
    }
    int countQueries = 0;
    // Three rounds of queries and volume calls send AUXDM_GETNUMDEVS to the driver once, so the
    // device count is kept until the next reload.
    for (int i = 0; i < first_->callCount(); ++i)
        countQueries += first_->call(i).msg == AUXDM_GETNUMDEVS;
    EXPECT_EQ(countQueries, 1);

    // A reload reads the list again.
    UseDrivers("scripted2.drv");
    EXPECT_EQ(auxSetVolume(1, 0x5555), MMSYSERR_NOERROR);
    EXPECT_EQ(second_->volume(1), 0x5555u);
    // After reloading with only scripted2.drv, ID 1 reaches second_, and first_'s volume is left
    // alone.
    EXPECT_EQ(first_->volume(1), 0u);
}

TEST_F(AuxServicesTest, CapsFillOnlyTheSizeTheCallerGives)
{
    UseDrivers("scripted.drv");
    AUXCAPSA caps;
    // The struct is filled with 0xAB first. With size 4 only wMid and wPid, two WORDs, are
    // written, and wTechnology keeps 0xABAB.
    std::memset(&caps, 0xAB, sizeof caps);
    ASSERT_EQ(auxGetDevCapsA(1, &caps, 4), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wMid, 2);
    EXPECT_EQ(caps.wPid, 101);
    EXPECT_EQ(caps.wTechnology, 0xABAB) << "bytes beyond the given size were written";

    ASSERT_EQ(auxGetDevCapsA(1, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_STREQ(caps.szPname, "Scripted");
    EXPECT_EQ(caps.wTechnology, 64);
    EXPECT_EQ(sizeof caps, 48u);
}

TEST_F(AuxServicesTest, NullResultPointersAreRejectedBeforeTheDriver)
{
    UseDrivers("scripted.drv");
    // The first call loads the drivers and its calls are cleared, so any driver call counted
    // afterwards would come from the null-pointer calls.
    auxGetNumDevs();
    first_->clearCalls();
    EXPECT_EQ(auxGetDevCapsA(0, nullptr, sizeof(AUXCAPSA)), MMSYSERR_INVALPARAM);
    EXPECT_EQ(auxGetVolume(0, nullptr), MMSYSERR_INVALPARAM);
    EXPECT_EQ(first_->callCount(), 0);
}

TEST_F(AuxServicesTest, DriverFailuresComeBackUnchangedAndLeaveTheResultAlone)
{
    UseDrivers("scripted.drv");
    first_->setVolume(3, 0x1234);
    // Only the first AUXDM_GETVOLUME on device 3 fails; the second call reaches the volume set
    // above. While it fails, the caller's DWORD keeps its old contents.
    first_->failWhen(AUXDM_GETVOLUME, 3, kScriptedAny, 1, MMSYSERR_NOTENABLED);
    DWORD volume = 0xDEADBEEF;
    EXPECT_EQ(auxGetVolume(3, &volume), MMSYSERR_NOTENABLED);
    EXPECT_EQ(volume, 0xDEADBEEFu);
    EXPECT_EQ(auxGetVolume(3, &volume), MMSYSERR_NOERROR);
    EXPECT_EQ(volume, 0x1234u);
}

TEST_F(AuxServicesTest, DriverMessagesPassThroughUnchanged)
{
    UseDrivers("scripted.drv");
    auxGetNumDevs();
    first_->clearCalls();
    EXPECT_EQ(auxOutMessage(1, kWriteRegister, 0x44, 0xd0), MMSYSERR_NOERROR);
    // An unknown message goes to the driver with its parameters untouched, and the driver's
    // MMSYSERR_NOTSUPPORTED is returned as it stands.
    EXPECT_EQ(auxOutMessage(1, 0x4123, 7, 9), MMSYSERR_NOTSUPPORTED);
    ASSERT_EQ(first_->callCount(), 2);
    const ScriptedCall write = first_->call(0);
    EXPECT_EQ(write.device, 1u);
    EXPECT_EQ(write.msg, kWriteRegister);
    EXPECT_EQ(write.param1, 0x44u);
    EXPECT_EQ(write.param2, 0xd0u);
    const ScriptedCall other = first_->call(1);
    EXPECT_EQ(other.msg, 0x4123u);
    EXPECT_EQ(other.param1, 7u);
    EXPECT_EQ(other.param2, 9u);

    DWORD value = 0;
    EXPECT_EQ(auxOutMessage(0, kReadRegister, reinterpret_cast<DWORD_PTR>(&value), 0x44), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0xd0u);
}

TEST_F(AuxServicesTest, StandardMessagesAreNotSentThroughOutMessage)
{
    UseDrivers("scripted.drv");
    auxGetNumDevs();
    first_->clearCalls();
    DWORD volume = 0;
    // A standard message such as AUXDM_GETVOLUME is refused with MMSYSERR_INVALPARAM and never
    // reaches the driver.
    EXPECT_EQ(auxOutMessage(0, AUXDM_GETVOLUME, reinterpret_cast<DWORD_PTR>(&volume), 0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(first_->callCount(), 0);
}

TEST(AuxDefaultDriverTest, WithoutAListTheEmulatedCardLoads)
{
    // With no list set, the emulated card loads and keeps its state at KV_CARD, a path inside a
    // fresh temporary folder. It serves 7 devices.
    char folder[] = "/tmp/kvmm-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("KV_CARD", (std::string(folder) + "/card").c_str(), 1);
    unsetenv("KV_AUX_DRIVERS");
    KvTestReloadAuxDrivers();

    EXPECT_EQ(auxGetNumDevs(), 7u);
    AUXCAPSA caps{};
    ASSERT_EQ(auxGetDevCapsA(0, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wMid, 2);
    EXPECT_EQ(caps.wTechnology, 32);

    // The drivers are reloaded before the folder is removed, so no loaded card is left pointing
    // into it.
    KvTestReloadAuxDrivers();
    std::filesystem::remove_all(folder);
}

} // namespace
