/*
 * Prepares the about box tests: each one starts with a reset host, the program's string table and
 * icon, and a visible, active owner window whose procedure notes whether the box still exists when
 * the owner is enabled or activated. SetUp installs Idle as the host's idle hook, with the fixture
 * as its context. Each idle call runs the next scripted step. Once the script is used up, the hook
 * records a failure and closes the box, or posts a quit if no box is found, so a loop that keeps
 * waiting still ends. Script resets the step counter, so it belongs before the call that enters
 * the box's loop.
 */
#include "about_box_fixture.h"

#include "app/resources/icon.h"
#include "app/resources/strings.h"
#include "app/shell_state.h"

namespace abouttest {
namespace {

constexpr char kOwnerClass[] = "AboutBoxTestOwner";

LRESULT CALLBACK OwnerProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the owner is being enabled. Recording whether Box() still finds the
    // window tells the test whether the owner got its input back before the box was destroyed.
    if (msg == WM_ENABLE && wParam != FALSE) AboutBoxTest::ownerEvents.enabledWithBoxUp = AboutBoxTest::Box() != nullptr;
    if (msg == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
        AboutBoxTest::ownerEvents.activatedWithBoxUp = AboutBoxTest::Box() != nullptr;
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

}  // namespace

AboutBoxTest::OwnerEvents AboutBoxTest::ownerEvents;

void AboutBoxTest::SetUp() {
    KvTestResetHost(0, 0);
    KvTestClearMessageBoxes();
    ASSERT_TRUE(RegisterStringTable(appInstance));
    ASSERT_TRUE(RegisterProgramIcon(appInstance));
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = appInstance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kOwnerClass;
    ASSERT_NE(RegisterClassA(&wc), 0);
    owner_ = CreateWindowExA(0, kOwnerClass, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400, nullptr,
                             nullptr, appInstance, nullptr);
    ASSERT_NE(owner_, nullptr);
    SetActiveWindow(owner_);
    KvTestPump();
    // The hook goes in last, so the pumping done during setup runs no scripted step.
    KvTestSetIdleHook(&AboutBoxTest::Idle, this);
}

void AboutBoxTest::TearDown() {
    // The hook is removed before the reset, so the host cannot call Idle with a fixture that is
    // being torn down.
    KvTestSetIdleHook(nullptr, nullptr);
    KvTestResetHost(0, 0);
}

void AboutBoxTest::Script(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
}

HWND AboutBoxTest::Box() { return FindWindowA("QXAboutBox", nullptr); }

POINT AboutBoxTest::OnScreen(HWND box, int x, int y) {
    POINT p{x, y};
    ClientToScreen(box, &p);
    return p;
}

void AboutBoxTest::Idle(DWORD, void *context) {
    auto *self = static_cast<AboutBoxTest *>(context);
    if (self->next_ < self->steps_.size()) {
        self->steps_[self->next_++]();
        return;
    }
    // Reaching this point means the box's loop waited more often than the script allows.
    ADD_FAILURE() << "the box's loop waited after the last step";
    HWND box = Box();
    if (box != nullptr) {
        KvTestRequestClose(box);
    } else {
        // Without a box to close, a quit message with its own code, 99, still ends whatever loop
        // is waiting.
        PostQuitMessage(99);
    }
}

}  // namespace abouttest
