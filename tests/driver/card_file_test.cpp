// The card state file: creation, checks against broken files, and its lock.
#include "card/card_file.h"
#include "card/card_path.h"
#include "card/card_image.h"
#include "card_test_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace korvn;
using cardtest::CardTest;
using cardtest::ReadFile;
using cardtest::WriteFile;

// The bytes of a card as InitialiseCard leaves it, the base the broken-file cases are cut from or
// patched.
std::string PowerOnBytes()
{
    CardImage card;
    InitialiseCard(card);
    return std::string(reinterpret_cast<const char*>(&card), sizeof card);
}

using CardFileTest = CardTest;

// Opening a path with no file there creates it with mode 0600, exactly sizeof(CardImage) long,
// holding the power-on card.
TEST_F(CardFileTest, MissingFileIsCreatedPrivateAtPowerOn)
{
    CardFile file;
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    struct stat info {};
    ASSERT_EQ(stat(cardPath_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(static_cast<std::size_t>(info.st_size), sizeof(CardImage));
    // agc starts at 0xFF so that the check for 0x00 proves the callback really read it.
    std::uint8_t master = 0, agc = 0xFF, right = 0;
    std::uint32_t sources = 0;
    ASSERT_TRUE(file.Exchange([&](CardImage& card) {
                        master = card.registers[0x30];
                        right = card.registers[0x3E];
                        agc = card.registers[0x43];
                        sources = card.installedSources;
                    }).Ok());
    EXPECT_EQ(master, 0xC0);
    EXPECT_EQ(right, 0x2B);
    EXPECT_EQ(agc, 0x00);
    EXPECT_EQ(sources, kAllSources);
}

// KV_CARD, set by CardTest, wins; without it the card is $XDG_RUNTIME_DIR/korvan16-card, and
// without that a per-user name in /tmp ending in the uid.
TEST_F(CardFileTest, PathFollowsTheEnvironment)
{
    EXPECT_EQ(CardStatePath(), cardPath_);
    unsetenv("KV_CARD");
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    EXPECT_EQ(CardStatePath(), dir_ + "/korvan16-card");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(CardStatePath(), "/tmp/korvan16-card-" + std::to_string(getuid()));
}

// A missing parent folder is not made: Open reports CannotCreate with errno ENOENT, and the object
// stays closed.
TEST_F(CardFileTest, FolderThatDoesNotExistIsReportedNotCreated)
{
    CardFile file;
    const CardStatus status = file.Open(dir_ + "/missing/card");
    EXPECT_EQ(status.fault, CardFault::CannotCreate);
    EXPECT_EQ(status.error, ENOENT);
    EXPECT_FALSE(file.IsOpen());
}

// One malformed file: the bytes written, the fault expected and a piece of text the status
// description must contain.
struct BrokenFile {
    const char* name;
    std::string bytes;
    CardFault fault;
    const char* says;
};

// gtest uses this to print only the case name instead of dumping the bytes.
void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

class BrokenCardFile : public CardTest, public ::testing::WithParamInterface<BrokenFile> {};

// The fault may come from Open or, when Open succeeds, from the first Exchange; either way the
// callback must not run and the file must stay unchanged, and a card created again at the path
// must work.
TEST_P(BrokenCardFile, IsRefusedWithItsReasonAndRecreatingMendsIt)
{
    WriteFile(cardPath_, GetParam().bytes);
    CardFile file;
    bool ran = false;
    CardStatus status = file.Open(cardPath_);
    if (status.Ok())
        status = file.Exchange([&](CardImage&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(status.fault, GetParam().fault);
    EXPECT_NE(DescribeCardStatus(status).find(GetParam().says), std::string::npos) << DescribeCardStatus(status);
    EXPECT_TRUE(RecreatingMends(status));
    EXPECT_TRUE(ReadFile(cardPath_) == GetParam().bytes);  // never written to

    ASSERT_TRUE(CreatePowerOnCard(cardPath_, true).Ok());
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    EXPECT_TRUE(file.Exchange([](CardImage&) {}).Ok());
}

// Power-on bytes with one 32-bit field overwritten in host byte order, giving a file of the right
// size with one bad field.
std::string WithField(std::size_t offset, std::uint32_t value)
{
    std::string bytes = PowerOnBytes();
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

// ForeignShort is shorter than a card yet is expected as Foreign, not WrongSize; instances are
// named after each case's name.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCardFile,
    ::testing::Values(BrokenFile{"Empty", "", CardFault::WrongSize, "is truncated (0 bytes"},
                      BrokenFile{"Truncated", PowerOnBytes().substr(0, 100), CardFault::WrongSize, "is truncated"},
                      BrokenFile{"Longer", PowerOnBytes() + "x", CardFault::WrongSize, "wrong size"},
                      BrokenFile{"Foreign", std::string(sizeof(CardImage), 'k'), CardFault::Foreign, "magic"},
                      BrokenFile{"ForeignShort", "[section]\nkey=1\n", CardFault::Foreign, "magic"},
                      BrokenFile{"NewerVersion", WithField(offsetof(CardImage, version), 2), CardFault::WrongVersion,
                                 "version 2"},
                      BrokenFile{"SizeField", WithField(offsetof(CardImage, size), 12), CardFault::BadFields,
                                 "corrupt"},
                      BrokenFile{"Unplugged7", WithField(offsetof(CardImage, unplugged), 7), CardFault::BadFields,
                                 "corrupt"},
                      BrokenFile{"UnknownSource", WithField(offsetof(CardImage, installedSources), 0x80),
                                 CardFault::BadFields, "corrupt"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// The file is cut to 10 bytes after it was mapped; Exchange must report WrongSize before the
// callback touches mapped pages past the new end, which would raise SIGBUS.
TEST_F(CardFileTest, FileCutShortWhileOpenFailsWithoutTouchingTheMapping)
{
    CardFile file;
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    ASSERT_EQ(truncate(cardPath_.c_str(), 10), 0);
    bool ran = false;
    EXPECT_EQ(file.Exchange([&](CardImage&) { ran = true; }).fault, CardFault::WrongSize);
    EXPECT_FALSE(ran);
}

// A card created at the same path counts as a different file from the one opened, and Exchange
// reports Replaced.
TEST_F(CardFileTest, FileReplacedWhileOpenIsNoticed)
{
    CardFile file;
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    ASSERT_TRUE(CreatePowerOnCard(cardPath_, true).Ok());
    EXPECT_EQ(file.Exchange([](CardImage&) {}).fault, CardFault::Replaced);
}

// After a rename the open file is no longer at the path; Exchange reports Replaced both while
// nothing is there and after a new card is made there, and never runs the callback.
TEST_F(CardFileTest, FileRenamedAwayWhileOpenIsNoticed)
{
    CardFile file;
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    ASSERT_EQ(rename(cardPath_.c_str(), (dir_ + "/elsewhere").c_str()), 0);
    bool ran = false;
    EXPECT_EQ(file.Exchange([&](CardImage&) { ran = true; }).fault, CardFault::Replaced);
    ASSERT_TRUE(CreatePowerOnCard(cardPath_, false).Ok());
    EXPECT_EQ(file.Exchange([&](CardImage&) { ran = true; }).fault, CardFault::Replaced);
    EXPECT_FALSE(ran);
}

// A process that forks after opening the card shares the open file with its
// child; the two must still take turns.
TEST_F(CardFileTest, ForkedChildAndParentStillTakeTurns)
{
    // One exchange is done before the fork, so the child inherits an object that has already
    // exchanged.
    CardFile file;
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    ASSERT_TRUE(file.Exchange([](CardImage&) {}).Ok());
    // ForkCardHolder returns only once the child is inside its exchange, so the parent's exchange
    // must wait for it; reading 0x77 proves it did.
    const pid_t child = cardtest::ForkCardHolder(cardPath_, &file);
    ASSERT_GT(child, 0);
    std::uint8_t seen = 0;
    ASSERT_TRUE(file.Exchange([&](CardImage& card) { seen = card.registers[0x10]; }).Ok());
    EXPECT_EQ(seen, 0x77) << "read only after the child's exchange was whole";
    EXPECT_EQ(cardtest::WaitExit(child), 0);
}

// Two CardFile objects in one process see the same bytes.
TEST_F(CardFileTest, TwoOpenersShareOneCard)
{
    CardFile first, second;
    ASSERT_TRUE(first.Open(cardPath_).Ok());
    ASSERT_TRUE(second.Open(cardPath_).Ok());
    ASSERT_TRUE(first.Exchange([](CardImage& card) { card.registers[0x44] = 0xD0; }).Ok());
    std::uint8_t seen = 0;
    ASSERT_TRUE(second.Exchange([&](CardImage& card) { seen = card.registers[0x44]; }).Ok());
    EXPECT_EQ(seen, 0xD0);
}

// The child signals through the pipe from inside its exchange and then blocks in pause until it is
// killed, so it dies while holding the lock.
TEST_F(CardFileTest, HolderKilledMidExchangeDoesNotWedgeTheCard)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CardFile file;
        if (!file.Open(cardPath_).Ok())
            _exit(1);
        file.Exchange([&](CardImage& card) {
            card.registers[0x10] = 0x77;
            const char byte = 1;
            (void)!write(ready[1], &byte, 1);
            pause();  // killed here, holding the lock
        });
        // Reached only if the exchange returns, which the kill prevents.
        _exit(2);
    }
    // With the parent's write end closed, the read returns 0 instead of hanging if the child dies
    // before writing, and the assertion fails.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    CardFile file;
    ASSERT_TRUE(file.Open(cardPath_).Ok());
    std::uint8_t seen = 0;
    ASSERT_TRUE(file.Exchange([&](CardImage& card) { seen = card.registers[0x10]; }).Ok());
    EXPECT_EQ(seen, 0x77);
    // A second exchange shows the lock is free again, not just taken once.
    EXPECT_TRUE(file.Exchange([](CardImage&) {}).Ok());
}

// The holder's thread stays inside its callback until release is set, and release is set only
// after the waiter returns, so the waiter can only finish by giving up with Busy.
TEST_F(CardFileTest, LockThatIsNeverReleasedFailsInsteadOfHanging)
{
    CardFile holder, waiter;
    ASSERT_TRUE(holder.Open(cardPath_).Ok());
    ASSERT_TRUE(waiter.Open(cardPath_).Ok());
    std::promise<void> locked, release;
    std::thread thread([&] {
        holder.Exchange([&](CardImage&) {
            locked.set_value();
            release.get_future().wait();
        });
    });
    locked.get_future().wait();
    const CardStatus status = waiter.Exchange([](CardImage&) {});
    // Released before join so the thread can finish; the waiter's later exchange then succeeds.
    release.set_value();
    thread.join();
    EXPECT_EQ(status.fault, CardFault::Busy);
    EXPECT_TRUE(RecreatingMends(status));
    EXPECT_TRUE(waiter.Exchange([](CardImage&) {}).Ok());
}

}  // namespace
