// Without qxres32.dll beside the program, each request for the about box
// shows the same information box, with no owner.
#include <cstring>

#include "about_box_fixture.h"
#include "app/about_box.h"

namespace abouttest {
namespace {

using MissingLibrary = AboutBoxTest;

TEST_F(MissingLibrary, EachRequestShowsTheCannotLoadBox) {
    for (int request = 1; request <= 2; ++request) {
        ShowAboutBox(owner_);
        ASSERT_EQ(KvTestMessageBoxCount(), request);
        KVTEST_MSGBOX box;
        ASSERT_TRUE(KvTestGetMessageBox(request - 1, &box));
        EXPECT_STREQ(box.text, "Can't load About Box ");
        EXPECT_STREQ(box.caption, "DE16VUDA Error");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION | MB_OK));
        EXPECT_EQ(box.owner, nullptr);
    }
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(StepsRun(), 0);
    // The platform's own box for a missing file stays off afterwards.
    EXPECT_EQ(SetErrorMode(0), static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
}

}  // namespace
}  // namespace abouttest
