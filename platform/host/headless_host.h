// The headless host: a virtual screen, a virtual clock that only tests move,
// and input that tests inject.  Nothing here ever blocks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/host.h"

namespace kv::host {

class HeadlessHost final : public Host {
public:
    HeadlessHost(int screenWidth, int screenHeight);

    SIZE ScreenSize() const override { return screen_; }
    uint64_t Now() const override { return now_; }
    void Poll() override {}
    // Waiting cannot bring input or move the clock here.
    bool Wait(std::optional<uint64_t>) override { return false; }
    bool AsyncKeyDown(UINT vk) const override { return vk < keys_.size() && keys_[vk]; }
    // Tests read the surfaces themselves.
    bool WantsPresent() const override { return false; }

    // No frame unless a test sets one, to stand in for a window manager's.
    RECT FrameInsets(HWND, DWORD style, DWORD) const override {
        return (style & WS_CHILD) ? RECT{0, 0, 0, 0} : frame_;
    }
    void SetFrameInsets(const RECT &insets) { frame_ = insets; }

    ForeignId FindForeignWindow(const char *className, const char *title) override;
    bool ForeignWindowIconic(ForeignId id) override;
    void ActivateForeignWindow(ForeignId id, bool restore) override;

    void Advance(uint64_t ms) { now_ += ms; }
    // Marks the key down or up on the virtual keyboard; returns whether it
    // was down before.
    bool SetKey(UINT vk, bool down);

    // Windows of other programs, as tests set them up.
    struct Foreign {
        std::string className;
        std::string title;
        bool iconic = false;
        int activations = 0;
    };
    ForeignId AddForeign(const char *className, const char *title, bool iconic);
    const Foreign *GetForeign(ForeignId id) const;

private:
    SIZE screen_;
    RECT frame_{0, 0, 0, 0};
    std::vector<Foreign> foreign_;
    uint64_t now_ = 0;
    std::array<bool, 256> keys_{};
};

// The current host when it is the headless one, else null.
HeadlessHost *CurrentHeadless();

}  // namespace kv::host
