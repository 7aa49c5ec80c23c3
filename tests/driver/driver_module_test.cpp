// korvn.drv loaded as the platform loads it: by path, entry found by name.
#include "card/card_file.h"
#include "card/card_image.h"
#include "card_test_support.h"
#include "mmsystem.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

using cardtest::RunKvcard;
using cardtest::WriteFile;

// Message numbers beyond the AUXDM_ ones, used below to read and write one card register.
constexpr UINT kReadRegister = 0x4000;
constexpr UINT kWriteRegister = 0x4001;

// Loads korvn.drv from the test binary's folder with RTLD_LOCAL and finds auxMessage by name; the
// module is closed before CardTest removes the folder.
class DriverModule : public cardtest::CardTest {
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        module_ = dlopen((cardtest::ProgramDir() + "/korvn.drv").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr) << dlerror();
        aux_ = reinterpret_cast<AUXMESSAGEPROC>(dlsym(module_, "auxMessage"));
        ASSERT_NE(aux_, nullptr);
    }
    void TearDown() override
    {
        if (module_ != nullptr)
            dlclose(module_);
        CardTest::TearDown();
    }

    // Wrappers over auxMessage. Read passes the address of the result first and the register
    // second, the reverse of Write's order.
    DWORD NumDevs() { return aux_(0, AUXDM_GETNUMDEVS, 0, 0, 0); }
    DWORD Caps(UINT device, AUXCAPSA& caps)
    {
        return aux_(device, AUXDM_GETDEVCAPS, 0, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps);
    }
    DWORD GetVolume(UINT device, DWORD& word)
    {
        return aux_(device, AUXDM_GETVOLUME, 0, reinterpret_cast<DWORD_PTR>(&word), 0);
    }
    DWORD Write(DWORD reg, DWORD value) { return aux_(0, kWriteRegister, 0, reg, value); }
    DWORD Read(DWORD reg, DWORD& value) { return aux_(0, kReadRegister, 0, reinterpret_cast<DWORD_PTR>(&value), reg); }

    void* module_ = nullptr;
    AUXMESSAGEPROC aux_ = nullptr;
};

TEST_F(DriverModule, ExportsOnlyItsEntryAndCreatesThePrivateCard)
{
    // A null dlsym shows that the internal C++ function is not exported.
    EXPECT_EQ(dlsym(module_, "_ZN5korvn16AnswerAuxMessageERNS_9CardImageEjjmm"), nullptr);
    // The first message reports seven devices and creates the card file with mode 0600.
    EXPECT_EQ(NumDevs(), 7u);
    struct stat info {};
    ASSERT_EQ(stat(cardPath_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Writes by the driver and by kvcard land in one file. The log holds only the driver's three
// messages, numbered from 1, so kvcard's own commands add no lines.
TEST_F(DriverModule, SharesTheCardWithKvcardWhichLogsNothing)
{
    ASSERT_EQ(Write(0x44, 0xD0), MMSYSERR_NOERROR);
    EXPECT_EQ(RunKvcard({"get", "0x44"}).out, "0xd0\n");
    ASSERT_EQ(RunKvcard({"volume", "master", "31", "0"}).exitCode, 0);
    ASSERT_EQ(RunKvcard({"set", "0x3c", "0x03"}).exitCode, 0);
    DWORD word = 0, value = 0;
    ASSERT_EQ(GetVolume(5, word), MMSYSERR_NOERROR);
    // After volume master 31 0, device 5 reports 0xFFFF in the low half of the word and 0 in the
    // high half.
    EXPECT_EQ(word, 0x0000FFFFu);
    ASSERT_EQ(Read(0x3C, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x03u);
    EXPECT_EQ(RunKvcard({"log"}).out, "1 write 0x44 0xd0 ok\n2 getvol 5 0x0000ffff ok\n3 read 0x3c 0x03 ok\n");
    EXPECT_EQ(RunKvcard({"log", "--since", "2"}).out, "3 read 0x3c 0x03 ok\n");
}

// While unplugged, the device count and caps still answer but register reads fail.
TEST_F(DriverModule, FaultsSetWithKvcardHitExchangesButNotTheDeviceList)
{
    ASSERT_EQ(RunKvcard({"unplug"}).exitCode, 0);
    AUXCAPSA caps{};
    DWORD value = 0;
    EXPECT_EQ(NumDevs(), 7u);
    EXPECT_EQ(Caps(5, caps), MMSYSERR_NOERROR);
    EXPECT_EQ(Read(0x30, value), MMSYSERR_ERROR);
    ASSERT_EQ(RunKvcard({"plug"}).exitCode, 0);
    // fail 1 makes only the next read fail; the one after reads 0xC0 again.
    ASSERT_EQ(RunKvcard({"fail", "1"}).exitCode, 0);
    EXPECT_EQ(Read(0x30, value), MMSYSERR_ERROR);
    EXPECT_EQ(Read(0x30, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0xC0u);
    // With sources voice,cd, device 1 reports technology 0 and device 2 reports AUXCAPS_CDAUDIO.
    ASSERT_EQ(RunKvcard({"sources", "voice,cd"}).exitCode, 0);
    ASSERT_EQ(Caps(1, caps), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wTechnology, 0);
    ASSERT_EQ(Caps(2, caps), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wTechnology, AUXCAPS_CDAUDIO);
}

TEST_F(DriverModule, CorruptCardStillListsTheDevicesButFailsEveryExchangeUntilReset)
{
    struct Case {
        const char* name;
        bool mappedFirst;  // the driver had the file open before it broke
    };
    // reset gives a power-on card before each case; with mappedFirst, the driver has already
    // mapped the good file before it is overwritten.
    for (const Case& c : {Case{"corrupt at the first message", false}, Case{"corrupted while in use", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(RunKvcard({"reset"}).exitCode, 0);
        if (c.mappedFirst) {
            ASSERT_EQ(Write(0x44, 0xD0), MMSYSERR_NOERROR);
        }
        // A 10-byte file, neither of card size nor a card.
        WriteFile(cardPath_, "not a card");

        // The device list and caps do not depend on the card: all seven devices answer with wMid 2
        // and a nonzero technology, as if every source were installed.
        EXPECT_EQ(NumDevs(), 7u);
        for (UINT device = 0; device < 7; ++device) {
            AUXCAPSA caps{};
            ASSERT_EQ(Caps(device, caps), MMSYSERR_NOERROR);
            EXPECT_EQ(caps.wMid, 2);
            EXPECT_NE(caps.wTechnology, 0) << "every source reported, device " << device;
        }
        // 0x5555 is a marker: the failing read must leave it untouched.
        DWORD value = 0x5555;
        EXPECT_EQ(GetVolume(5, value), MMSYSERR_ERROR);
        EXPECT_EQ(aux_(0, AUXDM_SETVOLUME, 0, 0, 0), MMSYSERR_ERROR);
        EXPECT_EQ(Read(0x44, value), MMSYSERR_ERROR);
        EXPECT_EQ(Write(0x44, 0x10), MMSYSERR_ERROR);
        EXPECT_EQ(value, 0x5555u);
        EXPECT_EQ(cardtest::ReadFile(cardPath_), "not a card") << "the driver never rewrites a broken card";

        // After reset, register 0x44 reads its power-on 0x80 again, and the log starts over at 1
        // with only the driver's two messages.
        ASSERT_EQ(RunKvcard({"reset"}).exitCode, 0);
        ASSERT_EQ(Read(0x44, value), MMSYSERR_NOERROR);
        EXPECT_EQ(value, 0x80u);
        ASSERT_EQ(GetVolume(5, value), MMSYSERR_NOERROR);
        EXPECT_EQ(RunKvcard({"log"}).out, "1 read 0x44 0x80 ok\n2 getvol 5 0xc7ffc7ff ok\n");
    }
}

// kvcard reset while the driver has the card open: the driver's next read sees the power-on 0x80,
// and the log starts over.
TEST_F(DriverModule, ResetOfASoundCardReachesTheOpenDriver)
{
    ASSERT_EQ(Write(0x44, 0xD0), MMSYSERR_NOERROR);
    ASSERT_EQ(RunKvcard({"reset"}).exitCode, 0);
    DWORD value = 0;
    ASSERT_EQ(Read(0x44, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x80u);
    EXPECT_EQ(RunKvcard({"log"}).out, "1 read 0x44 0x80 ok\n");
}

// The path is taken from KV_CARD again at each message. A new path gives a power-on card, and a
// missing folder makes exchanges fail while the device count still answers. Going back finds 0xD0
// still in the first file.
TEST_F(DriverModule, FollowsAChangeOfTheCardPath)
{
    ASSERT_EQ(Write(0x44, 0xD0), MMSYSERR_NOERROR);
    setenv("KV_CARD", (dir_ + "/second").c_str(), 1);
    DWORD value = 0;
    ASSERT_EQ(Read(0x44, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x80u);
    setenv("KV_CARD", (dir_ + "/no-such-folder/card").c_str(), 1);
    EXPECT_EQ(NumDevs(), 7u);
    EXPECT_EQ(Read(0x44, value), MMSYSERR_ERROR);
    setenv("KV_CARD", cardPath_.c_str(), 1);
    ASSERT_EQ(Read(0x44, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0xD0u);
}

// Bytes written where the first release kept its lock do not stop a
// program that opens the driver: its first exchange and every later one work.
TEST_F(DriverModule, BytesWhereTheLockWasDoNotStopTheDriver)
{
    // Register 0x10 is set first so that the read afterwards checks that the register contents
    // survive the bytes patched at file offsets 0x10 and 0x20.
    ASSERT_EQ(RunKvcard({"set", "0x10", "0x33"}).exitCode, 0);
    std::string bytes = cardtest::ReadFile(cardPath_);
    bytes.replace(0x10, 4, std::string("\x00\x00\xf8\xff", 4));
    bytes.replace(0x20, 4, std::string("\x40\x00\x00\x00", 4));
    WriteFile(cardPath_, bytes);
    DWORD value = 0;
    ASSERT_EQ(Read(0x10, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x33u);
    EXPECT_EQ(Write(0x10, 0x44), MMSYSERR_NOERROR);
    EXPECT_EQ(RunKvcard({"get", "0x10"}).out, "0x44\n");
}

// The file the driver had open is renamed away and kvcard makes a new one
// at the path: the driver moves to the new one, so that there is one card.
TEST_F(DriverModule, MovesToTheFileNowAtThePathWhenItsOwnIsRenamedAway)
{
    // The driver held the file that is now at old, and kvcard makes a new card at cardPath_ with
    // 0x44 set to 0x11. The driver's read and write then go to the new file, whose log starts at
    // 1, while the old file's register 0x10 stays 0.
    ASSERT_EQ(Write(0x44, 0xD0), MMSYSERR_NOERROR);
    const std::string old = dir_ + "/old-card";
    ASSERT_EQ(rename(cardPath_.c_str(), old.c_str()), 0);
    ASSERT_EQ(RunKvcard({"set", "0x44", "0x11"}).exitCode, 0);
    DWORD value = 0;
    ASSERT_EQ(Read(0x44, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x11u);
    ASSERT_EQ(Write(0x10, 0x22), MMSYSERR_NOERROR);
    EXPECT_EQ(RunKvcard({"get", "0x10"}).out, "0x22\n");
    EXPECT_EQ(RunKvcard({"log"}).out, "1 read 0x44 0x11 ok\n2 write 0x10 0x22 ok\n");
    setenv("KV_CARD", old.c_str(), 1);
    EXPECT_EQ(RunKvcard({"get", "0x10"}).out, "0x00\n") << "the old file is left alone";
}

// A card file renamed away with nothing new at the path: the next exchange
// makes a fresh card there rather than go on with the old file.
TEST_F(DriverModule, FileRenamedAwayIsNotUsedAnyMore)
{
    // No other process makes a new file: the driver's next read makes a power-on card at the path,
    // returning 0x80 rather than the 0xD0 it wrote.
    ASSERT_EQ(Write(0x44, 0xD0), MMSYSERR_NOERROR);
    ASSERT_EQ(rename(cardPath_.c_str(), (dir_ + "/old-card").c_str()), 0);
    DWORD value = 0;
    ASSERT_EQ(Read(0x44, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x80u) << "a power-on card at the path";
}

TEST_F(DriverModule, ExchangesOfTwoProcessesAtOnceAreAllKept)
{
    constexpr int kWrites = 20000;  // long enough for the two to overlap on a busy machine
    // A start gate: both children block reading the pipe until the parent closes both ends, and
    // then each read returns 0 at once.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        // Child 0 writes register 0x10 and child 1 writes 0x11, each value i & 0xFF; the last one,
        // 20000 & 0xFF = 0x20, is what must be left.
        if (children[child] == 0) {
            close(start[1]);
            char go = 0;
            (void)!read(start[0], &go, 1);  // both start together
            bool ok = true;
            for (int i = 1; i <= kWrites; ++i)
                ok = Write(0x10 + child, i & 0xFF) == MMSYSERR_NOERROR && ok;
            _exit(ok ? 0 : 1);
        }
    }
    close(start[0]);
    close(start[1]);
    for (pid_t child : children)
        EXPECT_EQ(cardtest::WaitExit(child), 0);
    DWORD first = 0, second = 0;
    ASSERT_EQ(Read(0x10, first), MMSYSERR_NOERROR);
    ASSERT_EQ(Read(0x11, second), MMSYSERR_NOERROR);
    EXPECT_EQ(first, kWrites & 0xFFu);
    EXPECT_EQ(second, kWrites & 0xFFu);
    // One sequence number per message: a lost update of the log's counter
    // would show as a smaller number.
    char expected[96];
    // The 40000 writes take sequence numbers 1 to 40000, so the parent's two reads are 40001 and
    // 40002, the only entries after --since 40000.
    std::snprintf(expected, sizeof expected, "%d read 0x10 0x%02x ok\n%d read 0x11 0x%02x ok\n", 2 * kWrites + 1,
                  kWrites & 0xFF, 2 * kWrites + 2, kWrites & 0xFF);
    EXPECT_EQ(RunKvcard({"log", "--since", std::to_string(2 * kWrites)}).out, expected);
}

// The child holds the card for 200 ms before writing 0x77, so this read returns 0x77 only if it
// waited for the child's exchange.
TEST_F(DriverModule, ExchangeWaitsWhileAnotherProcessHoldsTheCard)
{
    const pid_t child = cardtest::ForkCardHolder(cardPath_, nullptr);
    ASSERT_GT(child, 0);
    DWORD value = 0;
    EXPECT_EQ(Read(0x10, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x77u);  // read only after the other's exchange was whole
    EXPECT_EQ(cardtest::WaitExit(child), 0);
}

}  // namespace
