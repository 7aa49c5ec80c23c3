// Message-sequence testing: windows whose procedure logs every message, and
// a comparison with a table of expected messages that prints both sequences
// when they differ.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvtest.h"

namespace usertest {

// What a logged or expected message is compared on.
enum Check : unsigned {
    kSent = 1,     // called by a send (InSendMessage() true)
    kPosted = 2,   // called by DispatchMessageA
    kWParam = 4,
    kLParam = 8,
};

struct Expected {
    const char *window;  // name given to the logging window
    UINT message;
    unsigned checks;
    WPARAM wParam;
    LPARAM lParam;
};

struct Logged {
    HWND window;  // named when compared, so that creation messages get names too
    UINT message;
    bool sent;
    WPARAM wParam;
    LPARAM lParam;
};

class MessageLog {
public:
    static MessageLog &Get();

    void Clear() { entries_.clear(); }
    void Add(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Messages not worth logging in a test (its own choice), besides
    // DefaultIgnored(), which a test may log again with Ignore({}).
    void Ignore(std::vector<UINT> messages) {
        ignored_ = DefaultIgnored();
        ignored_.insert(ignored_.end(), messages.begin(), messages.end());
    }
    void LogEverything() { ignored_.clear(); }
    static std::vector<UINT> DefaultIgnored();
    void Name(HWND wnd, std::string name);
    std::string NameOf(HWND wnd) const;
    const std::vector<Logged> &Entries() const { return entries_; }
    void Reset();

private:
    std::vector<Logged> entries_;
    std::vector<UINT> ignored_ = DefaultIgnored();
    std::vector<std::pair<HWND, std::string>> names_;
};

std::string MessageName(UINT msg);

// Compares the log with `expected` (in order, nothing more, nothing less).
::testing::AssertionResult SequenceIs(const std::vector<Expected> &expected, const char *action);

#define EXPECT_SEQUENCE(table, action) EXPECT_TRUE(::usertest::SequenceIs(table, action))

// A window procedure that logs, then answers with DefWindowProcA.
LRESULT CALLBACK LoggingProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

constexpr const char *kLoggingClass = "UserTestLogger";

// Fixture: a fresh headless host, the logging class registered (white
// brush, arrow cursor), an empty log.
class UserTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level window (WS_OVERLAPPED | WS_VISIBLE unless told) at the
    // given screen rectangle.
    HWND MakeTop(const char *name, int x, int y, int w, int h, DWORD style = WS_VISIBLE, DWORD exStyle = 0);
    // A child window with the given id at a client rectangle of `parent`.
    HWND MakeChild(const char *name, HWND parent, int id, int x, int y, int w, int h,
                   DWORD style = WS_CHILD | WS_VISIBLE);
};

}  // namespace usertest
