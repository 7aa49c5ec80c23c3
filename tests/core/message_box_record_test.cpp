/*
 * Checks the message-box record kept by the kvtest library: MessageBoxA and MessageBeep calls are
 * stored instead of shown, each box's answer comes from a hook, and tests read entries back by
 * index. The fixture installs a hook that answers OK and clears the record before each test. It
 * removes the hook afterwards so later suites start without it.
 */
#include <kvtest.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Boxes answered by a hook, without a window: what the record keeps.
int AnswerOk(HWND, LPCSTR, LPCSTR, UINT, void *)
{
    // Whatever the hook returns is what MessageBoxA hands back to its caller.
    return IDOK;
}

class MessageBoxRecordTest : public testing::Test {
protected:
    void SetUp() override
    {
        KvTestSetMessageBoxHook(AnswerOk, nullptr);
        KvTestClearMessageBoxes();
    }
    void TearDown() override { KvTestSetMessageBoxHook(nullptr, nullptr); }
};

TEST_F(MessageBoxRecordTest, RecordsEachBoxAndAnswersOk)
{
    // Any value will do: the record only has to give the same handle back.
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(MessageBoxA(owner, "first text", "First", MB_ICONWARNING), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "second text", "Second", MB_OK), IDOK);

    ASSERT_EQ(KvTestMessageBoxCount(), 2);
    KVTEST_MSGBOX box{};
    ASSERT_TRUE(KvTestGetMessageBox(0, &box));
    EXPECT_EQ(box.owner, owner);
    EXPECT_STREQ(box.caption, "First");
    EXPECT_STREQ(box.text, "first text");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONWARNING));
    ASSERT_TRUE(KvTestGetMessageBox(1, &box));
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_STREQ(box.caption, "Second");
    EXPECT_FALSE(KvTestGetMessageBox(2, &box));
    // Indexes past the end and negative ones are both refused.
    EXPECT_FALSE(KvTestGetMessageBox(-1, &box));
}

TEST_F(MessageBoxRecordTest, MissingCaptionShowsErrorAndMissingTextNothing)
{
    MessageBoxA(nullptr, nullptr, nullptr, MB_OK);
    KVTEST_MSGBOX box{};
    ASSERT_TRUE(KvTestGetMessageBox(0, &box));
    EXPECT_STREQ(box.caption, "Error");
    EXPECT_STREQ(box.text, "");
}

TEST_F(MessageBoxRecordTest, OverlongTextsAreCutAndTerminated)
{
    const std::string text(5000, 't');
    const std::string caption(600, 'c');
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
    KVTEST_MSGBOX box;
    // Filling with 'x' first means a text cut without its terminator would run into those bytes
    // and fail the comparison.
    std::memset(&box, 'x', sizeof box);
    ASSERT_TRUE(KvTestGetMessageBox(0, &box));
    EXPECT_EQ(std::string(box.text), text.substr(0, sizeof box.text - 1));
    EXPECT_EQ(std::string(box.caption), caption.substr(0, sizeof box.caption - 1));
}

struct HookLog {
    int calls = 0;
    int boxesWhileUp = 0;
    bool openNested = false;
};

int RecordingHook(HWND, LPCSTR, LPCSTR caption, UINT, void *context)
{
    auto *log = static_cast<HookLog *>(context);
    ++log->calls;
    // Counted on the first call only, which is the outer box; a count of 1 shows the box was
    // stored before the hook ran.
    if (log->calls == 1)
        log->boxesWhileUp = KvTestMessageBoxCount();
    // The inner box has the caption Inner, so its own hook call opens nothing and the nesting
    // stops at one level.
    if (log->openNested && std::string(caption) == "Outer")
        MessageBoxA(nullptr, "inner", "Inner", MB_OK);
    return IDCANCEL;
}

TEST_F(MessageBoxRecordTest, HookRunsWhileTheBoxIsUpAndGivesTheAnswer)
{
    HookLog log;
    log.openNested = true;
    KvTestSetMessageBoxHook(RecordingHook, &log);
    EXPECT_EQ(MessageBoxA(nullptr, "outer", "Outer", MB_OKCANCEL), IDCANCEL);

    EXPECT_EQ(log.calls, 2);
    EXPECT_EQ(log.boxesWhileUp, 1) << "the box is recorded before the hook runs";
    ASSERT_EQ(KvTestMessageBoxCount(), 2);
    KVTEST_MSGBOX box{};
    ASSERT_TRUE(KvTestGetMessageBox(1, &box));
    EXPECT_STREQ(box.caption, "Inner");
}

TEST_F(MessageBoxRecordTest, BeepsAreRecordedAndClearedWithTheBoxes)
{
    EXPECT_TRUE(MessageBeep(0));
    EXPECT_TRUE(MessageBeep(MB_ICONWARNING));
    MessageBoxA(nullptr, "t", "c", MB_OK);
    ASSERT_EQ(KvTestBeepCount(), 2);
    // Each beep keeps the value passed to MessageBeep, 0 included.
    EXPECT_EQ(KvTestGetBeep(0), 0u);
    EXPECT_EQ(KvTestGetBeep(1), static_cast<UINT>(MB_ICONWARNING));

    KvTestClearMessageBoxes();
    EXPECT_EQ(KvTestBeepCount(), 0);
    EXPECT_EQ(KvTestMessageBoxCount(), 0);
}

} // namespace
