// What a message box does to the windows under it as it comes up.
#include "msg_log.h"

namespace usertest {
namespace {

// The box is answered by the hook, without a window of its own, so that
// only what it does to the windows under it shows.
int AnswerOk(HWND, LPCSTR, LPCSTR, UINT, void *) { return IDOK; }

class MessageBoxTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        KvTestSetMessageBoxHook(AnswerOk, nullptr);
        top = MakeTop("top", 0, 0, 200, 150);
        child = MakeChild("child", top, 1, 10, 10, 40, 30);
        KvTestPump();
        MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR, WM_CAPTURECHANGED});
        MessageLog::Get().Clear();
    }
    HWND top = nullptr, child = nullptr;
};

TEST_F(MessageBoxTest, ABoxCancelsTheModeOfTheWindowHoldingTheCapture) {
    SetCapture(child);
    MessageLog::Get().Clear();
    EXPECT_EQ(MessageBoxA(top, "text", "caption", MB_ICONWARNING), IDOK);
    // a box coming up while a press is held
    static const std::vector<Expected> expected = {
        {"child", WM_CANCELMODE, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(expected, "box during a press");
    ASSERT_EQ(KvTestMessageBoxCount(), 1);
    KVTEST_MSGBOX box{};
    ASSERT_TRUE(KvTestGetMessageBox(0, &box));
    EXPECT_EQ(box.owner, top);
    EXPECT_STREQ(box.caption, "caption");
    EXPECT_STREQ(box.text, "text");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONWARNING));
}

}  // namespace
}  // namespace usertest
