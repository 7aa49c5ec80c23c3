// The fixture of the kvalsa.drv tests: a configuration of alsa-lib of the
// test's own that names the two test cards, "kvcodec" and "kvmaster", each
// served by the test plugin from a state file in the test's folder, and the
// driver selected through KV_AUX_DRIVERS.
#pragma once

#include "plugin/test_card_layouts.h"
#include "plugin/test_card_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kvtest_alsa {

// The state of one test card, mapped as the plugin maps it.
class TestCardFile {
public:
    TestCardFile(const std::string& path, const char* layout);
    ~TestCardFile();
    TestCardFile(const TestCardFile&) = delete;
    TestCardFile& operator=(const TestCardFile&) = delete;

    long Value(const char* control, unsigned channel = 0) const;
    void Unplug() { state_->present = 0; }
    void Plug() { state_->present = 1; }
    void FailControl(const char* control);
    void StopFailing() { state_->failControl = kNoFailure; }
    // Takes a control off the card, or puts it back, while it is in use.
    void Remove(const char* control) { state_->hidden |= 1u << IndexOf(control); }
    void Restore(const char* control) { state_->hidden &= ~(1u << IndexOf(control)); }

private:
    unsigned IndexOf(const char* control) const;

    std::span<const TestControl> controls_;
    TestCardState* state_ = nullptr;
};

class AlsaDriverTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the card the driver opens from now on.
    void UseCard(const char* device);
    // Writes the element file the driver reads when it opens a card.
    void WriteElementFile(const std::string& text);
    // Sets a simple element's value from a process of its own, through
    // alsa-lib, as amixer would: every channel of its playback volume, or
    // of its playback switch when `raw` is a switch value and `isSwitch`.
    void ChangeFromAnotherProcess(const char* device, const char* element, long raw, bool isSwitch = false);

    std::string folder_;
    std::unique_ptr<TestCardFile> codec_;
    std::unique_ptr<TestCardFile> master_;
};

}  // namespace kvtest_alsa
