/* A seeded storm of user input on a panel of sliders, check boxes and up/down
 * controls, whose parent sometimes shows a message box or moves the focus
 * while it handles a notification.  Whenever the button and every key are
 * up again, the panel must be at rest: no capture, no press or key flag, no
 * timer, the cursor shown, the caret only on a focused slider, every change
 * reported once, a fresh repaint changes no pixel, no drawing object leaked.
 *
 * A failure names its seed; KV_STORM_SEED=N runs that seed alone, and
 * KV_STORM_TRACE=1 prints every action as it is taken. */
#include "control_test_harness.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"

namespace {

// Each seed runs this many random actions, then a final release and check; the first broken rule
// ends the seed early.
constexpr int kActionsPerSeed = 4000;
// These seeds run when KV_STORM_SEED is not set; Seeds() picks between the two.
constexpr unsigned kDefaultSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

enum class Kind { Slider, CheckBox, IncDec };

// One control of the panel. reported is set from the current value in BuildPanel, updated by
// Heard() on each notification, and compared with Value() in CheckAtRest().
struct StormControl {
    HWND wnd;
    Kind kind;
    LONG reported; /* the value the parent last heard of */
};

/* WM_TIMER messages each control received, counted by a subclass. */
std::map<HWND, WNDPROC> originalProcs;
// The map is keyed by control window and cleared just before the idle run in CheckAtRest, so any
// entry found after that run means a timer still fires.
std::map<HWND, int> timerMessages;

// This subclass procedure is installed on each control in BuildPanel. It counts WM_TIMER and
// forwards every message unchanged to the procedure saved in originalProcs, which must hold the
// window's entry before the swap.
LRESULT CALLBACK CountingProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_TIMER)
        ++timerMessages[wnd];
    return CallWindowProcA(originalProcs[wnd], wnd, msg, wParam, lParam);
}

// The label is used in failure and trace text; "?" is returned only for a value outside the enum.
const char *KindName(Kind kind)
{
    switch (kind) {
    case Kind::Slider:
        return "slider";
    case Kind::CheckBox:
        return "check box";
    case Kind::IncDec:
        return "up/down";
    }
    return "?";
}

class ControlStorm : public ControlTest {
protected:
    // The message box hook and both maps are cleared before the base teardown resets the host, so
    // no window handles from this seed are left behind for the next one.
    void TearDown() override
    {
        KvTestSetMessageBoxHook(nullptr, nullptr);
        originalProcs.clear();
        timerMessages.clear();
        ControlTest::TearDown();
    }

    /* Runs one seed; returns false after the first broken rule. */
    bool RunSeed(unsigned seed)
    {
        // Every field is reset here because one fixture object runs several seeds, with only
        // TearDown() and SetUp() between them.
        seed_ = seed;
        random_.seed(seed);
        controls_.clear();
        heldKeys_.clear();
        buttonDown_ = false;
        broken_.clear();
        trace_ = std::getenv("KV_STORM_TRACE") != nullptr;
        BuildPanel();
        // The drawing object counts are taken after the panel is built, so the baseline already
        // includes the controls' own objects.
        gdiAtStart_ = GdiCounts();
        // The hook is installed after BuildPanel has pumped and cleared the log, so the setup
        // notifications never reach Heard().
        SetParentHook([this](UINT msg, WPARAM wParam, LPARAM lParam) { OnParentMessage(msg, wParam, lParam); });
        KvTestSetMessageBoxHook(BoxOnScreen, this);
        for (action_ = 0; action_ < kActionsPerSeed; ++action_) {
            releasedIntoBox_ = false;
            // A release can also happen inside a message box opened by the action or by the
            // parent. BoxOnScreen records that in releasedIntoBox_, which is cleared before each
            // action.
            const bool released = Act() || releasedIntoBox_;
            // The rest check runs only once a release leaves neither the button nor any key down.
            // A rule that Heard() broke during an ordinary action is reported by the next test.
            if (released && !buttonDown_ && heldKeys_.empty() && !CheckAtRest())
                return false;
            if (!broken_.empty())
                return Fail();
        }
        // After the last action, anything still held is let go and the panel must be at rest once
        // more.
        ReleaseEverything();
        return CheckAtRest();
    }

private:
    void BuildPanel()
    {
        // Of the two sliders, one is tall and narrow (12 by 110) and the other wide and flat (110
        // by 12).
        Add(SliderCreate(100, parent_, 10, 10, 12, 110), Kind::Slider);
        Add(SliderCreate(101, parent_, 40, 128, 110, 12), Kind::Slider);
        Add(CheckBoxCreate(139, parent_, 60, 10, 12, 13), Kind::CheckBox);
        Add(CheckBoxCreate(140, parent_, 80, 10, 12, 13), Kind::CheckBox);
        Add(IncDecCreate(133, parent_, 100, 10, 12, 20), Kind::IncDec);
        Add(IncDecCreate(134, parent_, 120, 10, 12, 20), Kind::IncDec);
        for (StormControl &c : controls_) {
            if (c.kind == Kind::Slider) {
                // A slider range of 0..31 starting at 10, and an up/down range of 0..3 starting at
                // 1, leave room to move both ways.
                SliderSetRange(c.wnd, 0, 31);
                SliderSetLineStep(c.wnd, 1);
                SliderSetPos(c.wnd, 10, TRUE);
            } else if (c.kind == Kind::IncDec) {
                IncDecSetRange(c.wnd, 0, 3);
                IncDecSetValue(c.wnd, 1);
            }
            // reported starts at the live value, so the first notification is judged against a
            // known value.
            c.reported = Value(c);
            // The previous procedure is saved before CountingProc replaces it, because
            // CountingProc forwards every message to it.
            originalProcs[c.wnd] = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(c.wnd, GWLP_WNDPROC));
            SetWindowLongPtrA(c.wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc));
        }
        // Setup traffic is delivered and then dropped from the parent's log.
        Pump();
        ClearLog();
    }

    void Add(HWND wnd, Kind kind)
    {
        // ASSERT_NE in a void helper returns only from Add; the failure is recorded and the panel
        // is built without that control.
        ASSERT_NE(wnd, nullptr);
        controls_.push_back({wnd, kind, 0});
    }

    LONG Value(const StormControl &c) const
    {
        switch (c.kind) {
        case Kind::Slider:
            return SliderGetPos(c.wnd);
        case Kind::CheckBox:
            return CheckBoxGetCheck(c.wnd);
        case Kind::IncDec:
            return IncDecGetValue(c.wnd);
        }
        return 0;
    }

    // The lookup is a linear scan; it yields null for the parent or any window not on the panel.
    StormControl *Find(HWND wnd)
    {
        for (StormControl &c : controls_)
            if (c.wnd == wnd)
                return &c;
        return nullptr;
    }

    // The result is the twister's output modulo below, so below must be positive and the result
    // lies in 0..below-1. For example, Random(21) - 10 gives -10..10.
    int Random(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }
    bool OneIn(int n) { return Random(n) == 0; }

    /* ---- the parent ---- */

    void OnParentMessage(UINT msg, WPARAM wParam, LPARAM lParam)
    {
        // Only scroll and command notifications are checked, with lParam taken as the sending
        // control; any other lParam finds no control and is ignored.
        if (msg != WM_VSCROLL && msg != WM_HSCROLL && msg != WM_COMMAND)
            return;
        StormControl *c = Find(reinterpret_cast<HWND>(lParam));
        if (c == nullptr)
            return;
        Heard(*c, msg, wParam);
        // There is one chance in 12 of a box; otherwise another one in 12 of a focus move. Both
        // run inside the parent's window procedure, before the control's notification returns.
        if (OneIn(12)) {
            Trace("  parent shows a box");
            MessageBoxA(parent_, "The card does not answer.", "Error", MB_OK | MB_ICONEXCLAMATION);
        } else if (OneIn(12)) {
            HWND target = RandomWindow();
            Trace("  parent moves the focus to " + Name(target));
            SetFocus(target);
        }
    }

    /* Each change of a value reaches the parent once: a report that repeats
     * the value before it, or skips one, or a value that changes unheard, is
     * a fault. */
    void Heard(StormControl &c, UINT msg, WPARAM wParam)
    {
        // A check box's value comes from HIWORD read as a signed SHORT, so 0xFFFF counts as -1.
        // Sliders and up/downs are judged only on SB_THUMBTRACK, whose position is read unsigned.
        const WORD code = LOWORD(wParam);
        LONG value;
        if (c.kind == Kind::CheckBox) {
            if (msg != WM_COMMAND)
                return;
            value = static_cast<SHORT>(HIWORD(wParam));
        } else {
            if (code != SB_THUMBTRACK)
                return;
            value = HIWORD(wParam);
            // An up/down must move by exactly one: with reported at 1, only 0 or 2 pass. A slider
            // may jump any distance but must not repeat a value.
            if (c.kind == Kind::IncDec && value != c.reported + 1 && value != c.reported - 1)
                Broken(std::string(KindName(c.kind)) + " reported " + std::to_string(value) + " after " +
                       std::to_string(c.reported));
        }
        if (value == c.reported)
            Broken(std::string(KindName(c.kind)) + " reported its value " + std::to_string(value) + " twice");
        // reported takes the new value even after a fault, so later reports are compared with the
        // latest one.
        c.reported = value;
    }

    std::string Name(HWND wnd)
    {
        const StormControl *c = Find(wnd);
        return c == nullptr ? std::string("the parent")
                            : std::string(KindName(c->kind)) + " " + std::to_string(GetDlgCtrlID(wnd));
    }

    HWND RandomWindow()
    {
        // pick lies in 0..size; with six controls, pick 6 (one chance in seven) chooses the
        // parent.
        const int pick = Random(static_cast<int>(controls_.size()) + 1);
        return pick == static_cast<int>(controls_.size()) ? parent_ : controls_[static_cast<size_t>(pick)].wnd;
    }

    /* While a box is up the user lets go of the button and the keys: the box
     * takes those releases, and its own message loop runs meanwhile. */
    static int BoxOnScreen(HWND, LPCSTR, LPCSTR, UINT, void *context)
    {
        // The hook passes this object as context. Releases happen at point_, the last pointer
        // position, and KvTestPump delivers them while the box is still up. IDOK is the box's
        // result.
        auto *storm = static_cast<ControlStorm *>(context);
        storm->Trace("  the box takes the releases");
        if (storm->buttonDown_) {
            KvTestMouseUp(storm->point_.x, storm->point_.y);
            storm->buttonDown_ = false;
            storm->releasedIntoBox_ = true;
        }
        for (UINT vk : storm->heldKeys_)
            KvTestKeyUp(vk);
        if (!storm->heldKeys_.empty())
            storm->releasedIntoBox_ = true;
        storm->heldKeys_.clear();
        KvTestPump();
        return IDOK;
    }

    /* ---- the user ---- */

    /* One random action.  True when it released the button or a key. */
    bool Act()
    {
        // Outcomes 0 to 9: press or release (two), move (two), release, key down, key up, focus,
        // box or cancel mode, and clock. Only key up and Release return true.
        switch (Random(10)) {
        case 0:
        case 1: {
            // A press while the button is already down becomes a release, so the button is never
            // pressed twice.
            if (buttonDown_)
                return Release();
            PickPoint();
            Trace("press at " + Where());
            KvTestMouseMove(point_.x, point_.y);
            KvTestMouseDown(point_.x, point_.y);
            buttonDown_ = true;
            Pump();
            return false;
        }
        case 2:
        case 3:
            // One move in three jumps to a fresh point; the others nudge the pointer by up to 10
            // pixels each way.
            if (OneIn(3))
                PickPoint();
            else
                Nudge();
            Trace("move to " + Where());
            KvTestMouseMove(point_.x, point_.y);
            Pump();
            return false;
        case 4:
            return buttonDown_ ? Release() : false;
        case 5: {
            static const UINT kKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_SPACE, VK_SHIFT, 'A'};
            const UINT vk = kKeys[Random(static_cast<int>(std::size(kKeys)))];
            Trace("key down " + std::to_string(vk));
            KvTestKeyDown(vk);
            // A key already held is not added again, so one key-up clears it from the set.
            heldKeys_.insert(vk);
            Pump();
            return false;
        }
        case 6: {
            if (heldKeys_.empty())
                return false;
            auto it = heldKeys_.begin();
            // The set iterates in ascending key order; advancing 0..size-1 steps picks any held
            // key.
            std::advance(it, Random(static_cast<int>(heldKeys_.size())));
            const UINT vk = *it;
            heldKeys_.erase(it);
            Trace("key up " + std::to_string(vk));
            KvTestKeyUp(vk);
            Pump();
            return true;
        }
        case 7: {
            HWND target = RandomWindow();
            Trace("focus moved to " + Name(target));
            SetFocus(target);
            Pump();
            return false;
        }
        case 8:
            if (OneIn(2)) {
                Trace("a box comes up");
                // This box also goes through BoxOnScreen, so any held button and keys are released
                // inside it.
                MessageBoxA(parent_, "Elsewhere.", "Note", MB_OK);
            } else if (GetCapture() != NULL) {
                Trace("cancel mode to the capture");
                // WM_CANCELMODE is sent only while some window holds the capture. buttonDown_
                // stays true, so a real release still follows later.
                SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0);
            }
            Pump();
            return false;
        default: {
            // One step in four is long, 0..899 ms; the rest are 0..129 ms.
            const DWORD ms = static_cast<DWORD>(Random(4) == 0 ? Random(900) : Random(130));
            Trace("clock +" + std::to_string(ms));
            RunFor(ms);
            return false;
        }
        }
    }

    // The release happens at point_, wherever the pointer was last moved.
    bool Release()
    {
        Trace("release at " + Where());
        KvTestMouseUp(point_.x, point_.y);
        buttonDown_ = false;
        Pump();
        return true;
    }

    /* A point on a control most of the time, else anywhere on the panel or
     * just off it. */
    void PickPoint()
    {
        if (OneIn(5)) {
            // One pick in five is a panel client point from -20..219 by -20..149, which reaches up
            // to 20 pixels off the top and left.
            point_ = ScreenPoint(parent_, Random(240) - 20, Random(170) - 20);
            return;
        }
        const StormControl &c = controls_[static_cast<size_t>(Random(static_cast<int>(controls_.size())))];
        RECT client;
        GetClientRect(c.wnd, &client);
        // Otherwise the point is on a random control, up to 2 pixels beyond its client area. For
        // the 12-wide slider, Random(16) - 2 gives x in -2..13.
        point_ = ScreenPoint(c.wnd, Random(client.right + 4) - 2, Random(client.bottom + 4) - 2);
    }

    void Nudge()
    {
        // A nudge is not clamped, so repeated nudges can drift off the panel.
        point_.x += Random(21) - 10;
        point_.y += Random(21) - 10;
    }

    std::string Where() const { return std::to_string(point_.x) + "," + std::to_string(point_.y); }

    void ReleaseEverything()
    {
        // Unlike BoxOnScreen, this uses Release(), which pumps after the button, then pumps once
        // more after all the keys.
        if (buttonDown_)
            Release();
        for (UINT vk : heldKeys_)
            KvTestKeyUp(vk);
        heldKeys_.clear();
        Pump();
    }

    /* ---- the rules ---- */

    bool CheckAtRest()
    {
        // Pumping first delivers whatever the last release queued before any state is read.
        Pump();
        if (GetCapture() != NULL)
            Broken("the mouse is still captured");
        if (incDecMouseTracking || incDecKeyHeld)
            Broken("an up/down press or key flag is left set");
        if (sliderTrackRepeat || sliderThumbDrag || sliderKeyStepped)
            Broken("a slider press or key flag is left set");
        if (KvTestGetCursor() == NULL)
            Broken("the cursor is hidden");
        KVTEST_CARET caret = {};
        // No caret, or a caret without an owner, passes; an owned caret is allowed only on the
        // slider that has the focus.
        if (KvTestGetCaret(&caret) && caret.owner != NULL) {
            const StormControl *owner = Find(caret.owner);
            if (owner == nullptr || owner->kind != Kind::Slider || caret.owner != GetFocus())
                Broken("the caret is on a window that is not the focused slider");
        }
        for (const StormControl &c : controls_) {
            const std::string name = std::string(KindName(c.kind)) + " " + std::to_string(GetDlgCtrlID(c.wnd));
            if (c.kind == Kind::IncDec && IncDecGetPressState(c.wnd) != INCDEC_PRESS_NONE)
                Broken(name + " is left pushed");
            if (c.kind == Kind::Slider && SliderGetPressState(c.wnd) != PRESS_NONE)
                Broken(name + " is left pressed");
            if (Value(c) != c.reported)
                Broken(name + " holds " + std::to_string(Value(c)) + " but the parent heard " +
                       std::to_string(c.reported));
        }
        // Counts are cleared, then the clock runs 1500 ms; any WM_TIMER in that span lands in
        // timerMessages.
        timerMessages.clear();
        RunFor(1500);
        for (const auto &[wnd, count] : timerMessages)
            if (count != 0)
                Broken(std::string(KindName(Find(wnd)->kind)) + " still gets timer messages");
        for (const StormControl &c : controls_) {
            const std::vector<COLORREF> shown = PixelsBesideTheCaret(c.wnd);
            // Each control is erased and redrawn, and must match what it showed before, apart from
            // the caret's pixels.
            InvalidateRect(c.wnd, NULL, TRUE);
            Pump();
            if (PixelsBesideTheCaret(c.wnd) != shown)
                Broken(std::string(KindName(c.kind)) + " " + std::to_string(GetDlgCtrlID(c.wnd)) +
                       " looks different after a fresh repaint");
        }
        if (!SameCounts(GdiCounts(), gdiAtStart_))
            Broken("drawing objects leaked");
        // Fail() always returns false, so the result is true only when no rule broke.
        return broken_.empty() || Fail();
    }

    /* The window's pixels, those under the caret left out: it blinks on the
     * host's clock, whatever the control does. */
    std::vector<COLORREF> PixelsBesideTheCaret(HWND wnd) const
    {
        std::vector<COLORREF> pixels = Pixels(wnd);
        KVTEST_CARET caret = {};
        if (!KvTestGetCaret(&caret) || caret.owner != wnd)
            return pixels;
        RECT client;
        GetClientRect(wnd, &client);
        // The caret rectangle is clipped to the client area. The index y * right + x matches the
        // row order of Pixels(), and CLR_INVALID marks the same pixels in both captures.
        for (int y = caret.y; y < caret.y + caret.height; ++y)
            for (int x = caret.x; x < caret.x + caret.width; ++x)
                if (x >= 0 && y >= 0 && x < client.right && y < client.bottom)
                    pixels[static_cast<size_t>(y * client.right + x)] = CLR_INVALID;
        return pixels;
    }

    // Only the first broken rule is kept, so the message names the earliest fault of the check.
    void Broken(const std::string &rule)
    {
        if (broken_.empty())
            broken_ = rule;
    }

    bool Fail()
    {
        // action_ is the index of the failing action, or kActionsPerSeed when the final check
        // fails.
        ADD_FAILURE() << "input storm, seed " << seed_ << ", action " << action_ << ": " << broken_
                      << "\n  replay: KV_STORM_SEED=" << seed_
                      << " KV_STORM_TRACE=1 build/test_controls --gtest_filter=ControlStorm.*";
        return false;
    }

    void Trace(const std::string &what) const
    {
        if (trace_)
            std::fprintf(stderr, "[%d] %s\n", action_, what.c_str());
    }

    unsigned seed_ = 0;
    std::mt19937 random_;
    bool trace_ = false;
    int action_ = 0;
    std::vector<StormControl> controls_;
    POINT point_ = {0, 0};
    bool buttonDown_ = false;
    bool releasedIntoBox_ = false;
    std::set<UINT> heldKeys_;
    KVTEST_GDI_COUNTS gdiAtStart_ = {};
    std::string broken_;
};

std::vector<unsigned> Seeds()
{
    // strtoul yields 0 for a value with no leading digits, so such a value runs seed 0.
    if (const char *seed = std::getenv("KV_STORM_SEED"))
        return {static_cast<unsigned>(std::strtoul(seed, nullptr, 10))};
    return std::vector<unsigned>(std::begin(kDefaultSeeds), std::end(kDefaultSeeds));
}

TEST_F(ControlStorm, PanelIsAtRestAfterEveryRelease)
{
    const std::vector<unsigned> seeds = Seeds();
    // Each later seed gets a fresh host and parent through an explicit TearDown() and SetUp(); the
    // loop stops at the first failing seed.
    for (size_t i = 0; i < seeds.size(); ++i) {
        if (i > 0) {
            TearDown();
            SetUp();
        }
        if (!RunSeed(seeds[i]))
            break;
    }
}

} // namespace
