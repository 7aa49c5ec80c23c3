/*
 * Tests the card search of MixerOpenDevice and the source-table filling of CheckDriverSources
 * against scripted devices. UseDevices gives the device layout, and failWhen makes chosen requests
 * fail. After StartRecording, Calls shows which devices were queried and in what order. The
 * outcome is read from deviceOk, the source table, the recorded boxes and the beep count.
 */
#include "scripted_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MixerOpenDeviceTest = ScriptedDeviceTest;

TEST_F(MixerOpenDeviceTest, WithoutAnyDeviceTheDriverIsNotInstalled)
{
    // An empty KV_AUX_DRIVERS followed by a reload leaves no auxiliary device, so there is nothing
    // to query.
    setenv("KV_AUX_DRIVERS", "", 1);
    KvTestReloadAuxDrivers();

    EXPECT_FALSE(MixerOpenDevice());
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kDriverNotInstalled)));
    EXPECT_EQ(KvTestBeepCount(), 1);
    EXPECT_EQ(deviceOk, 0);
}

TEST_F(MixerOpenDeviceTest, DevicesOfOtherMakersAreNotTheCard)
{
    UseDevices({{5, 32}, {7, 64}});
    StartRecording();

    EXPECT_FALSE(MixerOpenDevice());
    // Each device is queried once and none is probed, because neither is taken as the card.
    EXPECT_THAT(Calls(), ElementsAre("caps 0", "caps 1"));
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kDriverNotInstalled)));
    EXPECT_EQ(deviceOk, 0);
}

TEST_F(MixerOpenDeviceTest, SearchStopsAtTheFirstCardDeviceAndProbesDeviceFive)
{
    UseDevices({{5, 32}, {2, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}});
    StartRecording();

    EXPECT_TRUE(MixerOpenDevice());
    // The search takes device 1 {2, 64} after rejecting {5, 32}, queries no further devices, and
    // then reads the volume of device 5.
    EXPECT_THAT(Calls(), ElementsAre("caps 0", "caps 1", "getvol 5"));
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
    EXPECT_EQ(KvTestBeepCount(), 0);
    EXPECT_EQ(deviceOk, 1);
}

TEST_F(MixerOpenDeviceTest, DeviceWhoseQueryFailsIsSkipped)
{
    UseDevices({{2, 32}, {5, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}});
    // The capability query of device 0 fails, so that device is passed over although its entry
    // matches device 2's make; the search goes on to device 2.
    driver_->failWhen(AUXDM_GETDEVCAPS, 0, kScriptedAny, 1, MMSYSERR_ERROR);
    StartRecording();

    EXPECT_TRUE(MixerOpenDevice());
    EXPECT_THAT(Calls(), ElementsAre("caps 0", "caps 1", "caps 2", "getvol 5"));
}

TEST_F(MixerOpenDeviceTest, RefusedProbeMeansTheCardIsNotAccessible)
{
    // A refused volume read on device 5 gives the "not accessible" box, not the "not installed"
    // one.
    driver_->failWhen(AUXDM_GETVOLUME, 5, kScriptedAny, 1, MMSYSERR_ERROR);

    EXPECT_FALSE(MixerOpenDevice());
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kNotAccessible)));
    EXPECT_EQ(KvTestBeepCount(), 1);
    EXPECT_EQ(deviceOk, 0);
}

using CheckDriverSourcesTest = ScriptedDeviceTest;

TEST_F(CheckDriverSourcesTest, CompleteDriverFillsTheTableWithoutABox)
{
    // Filling the table with 9 first shows that every entry is written.
    SetSourceDevices({9, 9, 9, 9, 9, 9, 9, 9, 9});
    StartRecording();

    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), kCardSourceDevices);
    // All seven devices are queried, with no early stop.
    EXPECT_THAT(Calls(), ElementsAre("caps 0", "caps 1", "caps 2", "caps 3", "caps 4", "caps 5", "caps 6"));
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
    EXPECT_EQ(KvTestBeepCount(), 0);
}

TEST_F(CheckDriverSourcesTest, LaterDeviceWithTheSameTechnologyServesTheSource)
{
    // Devices 0 and 7 have the same entry, and the voice source ends at 7, so the later match
    // wins; device 8 matches no source and changes nothing.
    UseDevices({{2, 32}, {2, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}, {2, 32}, {2, 99}});

    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), (std::vector<SHORT>{7, 1, 2, 3, 5, 0, 0, 4, 6}));
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

struct MissingSourcesCase {
    const char *name;
    std::vector<UINT> uninstalled; // devices of the card layout reporting technology 0
    std::vector<SHORT> devices;
    std::string listed;
};

void PrintTo(const MissingSourcesCase &c, std::ostream *out)
{
    *out << c.name;
}

class MissingSourcesTest : public ScriptedDeviceTest, public testing::WithParamInterface<MissingSourcesCase> {};

TEST_P(MissingSourcesTest, OneBoxListsEveryMissingSourceInItemOrder)
{
    // The card's seven devices in device order; a device's index here is its number.
    std::vector<ScriptedDevice> layout = {{2, 32}, {2, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}};
    for (UINT device : GetParam().uninstalled)
        layout[device].technology = 0;
    UseDevices(layout);
    mainWindow = fakeMainWindow_;
    int beepsAtBox = -1;
    auto countBeeps = [&] { beepsAtBox = KvTestBeepCount(); };
    WhileBoxIsUp(countBeeps);

    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), GetParam().devices);
    // Owned by the focus window, which is none while no window has it.
    EXPECT_THAT(RecordedBoxes(),
                ElementsAre(WarningBox(GetFocus(), kInitializationError, kSourcesMissing + GetParam().listed)));
    EXPECT_EQ(beepsAtBox, 1);
    ASSERT_EQ(KvTestBeepCount(), 1);
    EXPECT_EQ(KvTestGetBeep(0), 0u);
}

// In "UnnamedSources", devices 1, 5 and 6 serve entries 1, 4 and 8. Entry 1 is listed as "MIDI",
// while entries 4 and 8 list empty names and so add bare line breaks. Entries 5 and 6 stay 0 in
// every case.
INSTANTIATE_TEST_SUITE_P(
    Sources, MissingSourcesTest,
    testing::Values(MissingSourcesCase{"Voice", {0}, {-1, 1, 2, 3, 5, 0, 0, 4, 6}, "\nVoice"},
                    MissingSourcesCase{"UnnamedSources", {1, 5, 6}, {0, -1, 2, 3, -1, 0, 0, 4, -1}, "\nMIDI\n\n"},
                    MissingSourcesCase{"NamedSources", {2, 3, 4}, {0, 1, -1, -1, 5, 0, 0, -1, 6},
                                       "\nCD\nLine-In\nMicrophone"},
                    MissingSourcesCase{"All", {0, 1, 2, 3, 4, 5, 6}, {-1, -1, -1, -1, -1, 0, 0, -1, -1},
                                       "\nVoice\nMIDI\nCD\nLine-In\n\nMicrophone\n"}),
    [](const testing::TestParamInfo<MissingSourcesCase> &info) { return info.param.name; });

TEST_F(CheckDriverSourcesTest, DeviceWhoseQueryFailsLeavesItsSourceMissing)
{
    // Only device 2's capability query fails, so only the CD entry becomes -1 and only CD is
    // listed.
    driver_->failWhen(AUXDM_GETDEVCAPS, 2, kScriptedAny, 1, MMSYSERR_ERROR);

    CheckDriverSources();
    EXPECT_EQ(SourceDeviceTable[Cd], -1);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kSourcesMissing + "\nCD")));
}

// The box may come while a dialog's control has the focus: it belongs to
// that window, not to the main window.
TEST_F(CheckDriverSourcesTest, BoxIsOwnedByTheFocusWindow)
{
    // The host is reset so only the windows made here exist, and resetting removes the hook, which
    // is set again on the next line.
    KvTestResetHost(0, 0);
    KvTestSetMessageBoxHook(AnswerOk, nullptr);  // the reset removed it
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = appInstance;
    windowClass.lpszClassName = "KvCoreFocusOwner";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    const HWND top = CreateWindowExA(0, "KvCoreFocusOwner", "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                     nullptr, nullptr, appInstance, nullptr);
    ASSERT_NE(top, nullptr);
    const HWND control = CreateWindowExA(0, "KvCoreFocusOwner", "control", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, top,
                                         reinterpret_cast<HMENU>(1), appInstance, nullptr);
    ASSERT_NE(control, nullptr);
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);
    // The main window is set to the top window so the test can show the box goes to the focused
    // control instead.
    mainWindow = top;
    // The layout has no device with the entry {2, 32}, so only the voice source is missing.
    UseDevices({{2, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}});
    KvTestClearMessageBoxes();

    CheckDriverSources();
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(control, kInitializationError, kSourcesMissing + "\nVoice")));
    // Reset again so these windows do not outlive the test.
    KvTestResetHost(0, 0);
}

TEST_F(CheckDriverSourcesTest, BoxIgnoresTheMessageBoxGuard)
{
    UseDevices({{2, 64}, {2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}});
    // Set as if another box were up; CheckDriverSources still shows its box.
    messageBoxShowing = 1;

    CheckDriverSources();
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
}

} // namespace
