/*
 * Tests how the mixer calls report device failures. After the card is lost, each read or write
 * call clears deviceOk and shows one warning box owned by the main window, with one beep; a later
 * success sets deviceOk again. Other tests run code while a box is up through WhileBoxIsUp. They
 * check that boxes do not stack while deviceErrorShowing or messageBoxShowing is set, that the
 * beeps of suppressed boxes still sound, and that the beep comes before the box.
 */
#include "scripted_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceErrorTest : public ScriptedDeviceTest {
protected:
    // Each test starts with the device marked working and a fake main window, so the boxes' owner
    // can be checked.
    void SetUp() override
    {
        ScriptedDeviceTest::SetUp();
        deviceOk = 1;
        mainWindow = fakeMainWindow_;
    }
};

struct ErrorReportingCall {
    const char *name;
    std::function<void()> call;
};

void PrintTo(const ErrorReportingCall &c, std::ostream *out)
{
    *out << c.name;
}

class EveryErrorReportingCallTest : public DeviceErrorTest,
                                    public testing::WithParamInterface<ErrorReportingCall> {};

// deviceErrorShowing must be back at 0 once the box is answered, or the next failure would show no
// box.
TEST_P(EveryErrorReportingCallTest, FailureClearsDeviceOkAndShowsOneBox)
{
    LoseTheCard();
    GetParam().call();
    EXPECT_EQ(deviceOk, 0);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(fakeMainWindow_, kExecutionError, kNotAccessible)));
    EXPECT_EQ(KvTestBeepCount(), 1);
    EXPECT_EQ(deviceErrorShowing, 0);
}

TEST_P(EveryErrorReportingCallTest, SuccessSetsDeviceOkAgain)
{
    // Cleared by hand, so only the call under test can set it back to 1.
    deviceOk = 0;
    GetParam().call();
    EXPECT_EQ(deviceOk, 1);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, EveryErrorReportingCallTest,
    testing::Values(ErrorReportingCall{"ReadRegister", [] { MixerReadRegister(0x44); }},
                    ErrorReportingCall{"WriteRegister", [] { MixerWriteRegister(0x44, 0xd0); }},
                    ErrorReportingCall{"ReadVolume",
                                       [] {
                                           int left, right;
                                           MixerReadVolume(Cd, &left, &right);
                                       }},
                    ErrorReportingCall{"WriteVolume", [] { MixerWriteVolume(Line, 3, 4); }},
                    ErrorReportingCall{"ReadSwitches", [] { MixerReadSwitches(2); }},
                    ErrorReportingCall{"WriteSwitches", [] { MixerWriteSwitches(1, 0x55); }},
                    ErrorReportingCall{"ReadAgc", [] { MixerReadAgc(); }},
                    ErrorReportingCall{"WriteAgc", [] { MixerWriteAgc(1); }}),
    [](const testing::TestParamInfo<ErrorReportingCall> &info) { return info.param.name; });

TEST_F(DeviceErrorTest, FailuresWhileTheErrorBoxIsUpAddNoBox)
{
    LoseTheCard();
    WORD innerValue = 0xFFFF;
    int showingInside = -1, okInside = -1;
    // Runs while the first failure's box is up: the inner read also fails and returns 0, but it
    // adds neither a box nor a beep.
    auto failAgain = [&] {
        innerValue = MixerReadRegister(0x3D);
        MixerWriteRegister(0x3D, 0x01);
        showingInside = deviceErrorShowing;
        okInside = deviceOk;
    };
    WhileBoxIsUp(failAgain);

    EXPECT_EQ(MixerReadRegister(0x3C), 0);
    EXPECT_EQ(innerValue, 0);
    EXPECT_EQ(showingInside, 1);
    EXPECT_EQ(okInside, 0);
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
    EXPECT_EQ(KvTestBeepCount(), 1);
    EXPECT_EQ(deviceErrorShowing, 0);
    EXPECT_EQ(deviceOk, 0);
}

TEST_F(DeviceErrorTest, FailureAfterASuccessWhileTheBoxIsUpStillClearsDeviceOk)
{
    // Only requests for 0x3C fail, so the read of 0x44 inside the box succeeds and sets deviceOk,
    // and the next read of 0x3C clears it again.
    driver_->failWhen(0x4000, kScriptedAny, 0x3C, -1, MMSYSERR_ERROR);
    int okAfterSuccess = -1, okAfterFailure = -1;
    auto recoverThenFail = [&] {
        MixerReadRegister(0x44);
        okAfterSuccess = deviceOk;
        MixerReadRegister(0x3C);
        okAfterFailure = deviceOk;
    };
    WhileBoxIsUp(recoverThenFail);

    MixerReadRegister(0x3C);
    EXPECT_EQ(okAfterSuccess, 1);
    EXPECT_EQ(okAfterFailure, 0) << "a failed read inside the box must not look like a success";
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
}

TEST_F(DeviceErrorTest, DeviceFailureDuringAnotherBoxBeepsButShowsNoSecondBox)
{
    LoseTheCard();
    auto fail = [] { MixerWriteRegister(0x44, 0); };
    WhileBoxIsUp(fail);

    // The outer box is the only one recorded; the failure inside it beeps a second time.
    EXPECT_EQ(ShowWarningBox(111, 114), 1);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(fakeMainWindow_, kInitializationError, kDriverNotInstalled)));
    EXPECT_EQ(KvTestBeepCount(), 2);
    EXPECT_EQ(deviceOk, 0);
    EXPECT_EQ(deviceErrorShowing, 0);
}

TEST_F(DeviceErrorTest, MessageBoxesDoNotStackButTheirBeepsSound)
{
    int innerResult = 0, showingInside = -1;
    auto second = [&] {
        // Inside the first box messageBoxShowing is 1, so the inner call returns 1 without showing
        // a box.
        showingInside = messageBoxShowing;
        innerResult = ShowMessageBox(121, 118, MB_ICONWARNING, TRUE);
    };
    WhileBoxIsUp(second);

    EXPECT_EQ(ShowMessageBox(111, 118, MB_ICONWARNING, TRUE), 1);
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(showingInside, 1);
    EXPECT_EQ(messageBoxShowing, 0);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(fakeMainWindow_, kInitializationError, kNotAccessible)));
    EXPECT_EQ(KvTestBeepCount(), 2);
}

TEST_F(DeviceErrorTest, BeepSoundsBeforeTheBoxComesUp)
{
    int beepsWhileUp = -1;
    // The hook reads the count when the box comes up, so 1 there means the beep sounded first.
    auto countBeeps = [&] { beepsWhileUp = KvTestBeepCount(); };
    WhileBoxIsUp(countBeeps);

    ShowWarningBox(IDS_EXECUTION_ERROR, IDS_CARD_NOT_ACCESSIBLE);
    EXPECT_EQ(beepsWhileUp, 1);
    ASSERT_EQ(KvTestBeepCount(), 1);
    EXPECT_EQ(KvTestGetBeep(0), 0u);
}

TEST_F(DeviceErrorTest, MessageBoxWithoutBeepKeepsItsStyleAndOwner)
{
    // With no main window the owner is null, and MB_OK is passed through unchanged with no icon
    // added.
    mainWindow = nullptr;
    ShowMessageBox(121, 114, MB_OK, FALSE);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(Box{nullptr, kExecutionError, kDriverNotInstalled, MB_OK}));
    EXPECT_EQ(KvTestBeepCount(), 0);
}

} // namespace
