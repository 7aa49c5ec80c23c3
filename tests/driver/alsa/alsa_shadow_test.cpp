// The shadow register file of kvalsa.drv.
#include "alsa/alsa_shadow.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using kvalsa::ShadowFile;
using kvalsa::ShadowRecord;

// Each test gets its own folder from mkdtemp, which fills in the XXXXXX of the writable array in
// place. The folder and everything in it are removed at TearDown.
class ShadowFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/kvshadow-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        path_ = folder_ + "/shadow";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The lock another open file description of the file would meet.
    short LockSeenFromOutside()
    {
        // A second open gives a separate open file description. Open file description locks held
        // through another description conflict even within one process, so F_OFD_GETLK sees the
        // shadow's lock. The zeroed l_start and l_len ask about the whole file, and l_type comes
        // back F_UNLCK when nothing conflicts.
        const int fd = open(path_.c_str(), O_RDWR | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        EXPECT_EQ(fcntl(fd, F_OFD_GETLK, &lock), 0);
        close(fd);
        return lock.l_type;
    }

    std::string folder_;
    std::string path_;
};

TEST_F(ShadowFileTest, NewFileHoldsThePowerOnRegistersUnwritten)
{
    ShadowFile shadow;
    ASSERT_TRUE(shadow.Open(path_));
    ASSERT_TRUE(shadow.Lock());
    ShadowRecord record{};
    ASSERT_TRUE(shadow.Read(0x3C, record));
    EXPECT_EQ(record.value, 0x1F);  // every output switch on
    EXPECT_EQ(record.written, 0);
    ASSERT_TRUE(shadow.Read(0x43, record));
    EXPECT_EQ(record.value, 0x00);  // AGC on
    shadow.Unlock();
    // A new file is private to its owner, with mode 0600.
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ShadowFileTest, RecordsAreSharedBetweenOpenings)
{
    ShadowFile first;
    ShadowFile second;
    ASSERT_TRUE(first.Open(path_));
    ASSERT_TRUE(second.Open(path_));
    ASSERT_TRUE(first.Lock());
    // The fields given are value, written, a two-element array left zero, and fingerprint. Value,
    // written and fingerprint must come back through the second opening.
    ASSERT_TRUE(first.Write(0x41, ShadowRecord{0xC0, 1, {0, 0}, 0x12345678}));
    first.Unlock();
    ASSERT_TRUE(second.Lock());
    ShadowRecord record{};
    ASSERT_TRUE(second.Read(0x41, record));
    second.Unlock();
    EXPECT_EQ(record.value, 0xC0);
    EXPECT_EQ(record.written, 1);
    EXPECT_EQ(record.fingerprint, 0x12345678u);
}

TEST_F(ShadowFileTest, LockIsAnOpenFileDescriptionLockOnTheWholeFile)
{
    ShadowFile shadow;
    ASSERT_TRUE(shadow.Open(path_));
    EXPECT_EQ(LockSeenFromOutside(), F_UNLCK);
    ASSERT_TRUE(shadow.Lock());
    EXPECT_EQ(LockSeenFromOutside(), F_WRLCK);
    shadow.Unlock();
    EXPECT_EQ(LockSeenFromOutside(), F_UNLCK);
}

TEST_F(ShadowFileTest, SpoiltFileIsReplacedByAFreshOne)
{
    // Each of these is replaced: an empty file, short junk, and junk of exactly the file's size,
    // 2064 bytes. So a file of the right length is still checked for its content.
    const std::string contents[] = {"", "not a shadow file", std::string(2064, 'x')};
    for (const std::string& content : contents) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
        ShadowFile shadow;
        ASSERT_TRUE(shadow.Open(path_)) << "content of " << content.size() << " bytes";
        ASSERT_TRUE(shadow.Lock());
        ShadowRecord record{};
        ASSERT_TRUE(shadow.Read(0x3C, record));
        shadow.Unlock();
        EXPECT_EQ(record.value, 0x1F);
        EXPECT_EQ(std::filesystem::file_size(path_), 2064u);
    }
}

TEST_F(ShadowFileTest, FileRemovedWhileOpenIsNoLongerLocked)
{
    ShadowFile shadow;
    ASSERT_TRUE(shadow.Open(path_));
    std::filesystem::remove(path_);
    // Lock fails once the path no longer names the open file. Opening the path again makes a new
    // file that locks.
    EXPECT_FALSE(shadow.Lock());
    ASSERT_TRUE(shadow.Open(path_));
    EXPECT_TRUE(shadow.Lock());
    shadow.Unlock();
}

TEST_F(ShadowFileTest, DirectoryInPlaceOfTheFileIsRefused)
{
    std::filesystem::create_directory(path_);
    ShadowFile shadow;
    // A directory at the path fails Open and leaves nothing open.
    EXPECT_FALSE(shadow.Open(path_));
    EXPECT_FALSE(shadow.IsOpen());
}

TEST_F(ShadowFileTest, PathFollowsTheEnvironmentAndTheDeviceName)
{
    setenv("KV_ALSA_SHADOW", "/given/file", 1);
    // KV_ALSA_SHADOW is taken as given. Otherwise the file goes in XDG_RUNTIME_DIR, named after
    // the device with ':', '=', ',' and '/' turned into '_' and dots kept. Without that variable
    // it goes in /tmp with the user id in the name.
    EXPECT_EQ(kvalsa::ShadowFilePath("hw:0"), "/given/file");
    unsetenv("KV_ALSA_SHADOW");
    setenv("XDG_RUNTIME_DIR", "/run/user/7", 1);
    EXPECT_EQ(kvalsa::ShadowFilePath("hw:CARD=PCH,DEV=0"), "/run/user/7/korvan16-alsa-hw_CARD_PCH_DEV_0");
    EXPECT_EQ(kvalsa::ShadowFilePath("../x"), "/run/user/7/korvan16-alsa-.._x");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(kvalsa::ShadowFilePath("default"), "/tmp/korvan16-alsa-" + std::to_string(getuid()) + "-default");
}

}  // namespace
