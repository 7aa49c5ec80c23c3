// The about box's tests: a fresh headless host with the program's strings
// and icon, an active owner window, and an idle hook that runs one scripted
// step each time the box's loop would wait.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <kv/kvtest_user.h>
#include <windows.h>

namespace abouttest {

class AboutBoxTest : public ::testing::Test {
public:
    // The box now on screen, or null.
    static HWND Box();
    // A point of the box's client area in screen coordinates.
    static POINT OnScreen(HWND box, int x, int y);

    // Whether the box still existed when the owner was last enabled and
    // last activated.
    struct OwnerEvents {
        bool enabledWithBoxUp = false;
        bool activatedWithBoxUp = false;
    };
    static OwnerEvents ownerEvents;

protected:
    void SetUp() override;
    void TearDown() override;

    // Steps run one per idle call; after the last one the hook fails the
    // test and closes the box, so a box that stays up cannot hang the test.
    void Script(std::vector<std::function<void()>> steps);
    int StepsRun() const { return next_; }

    HWND owner_ = nullptr;

private:
    static void Idle(DWORD msUntilTimer, void *context);
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

}  // namespace abouttest
