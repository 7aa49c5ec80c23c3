// Shared by the driver tests: a private card state file per test, and
// kvcard run as a process.
#ifndef KV_TESTS_DRIVER_CARD_TEST_SUPPORT_H
#define KV_TESTS_DRIVER_CARD_TEST_SUPPORT_H

#include "card/card_file.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace cardtest {

// The folder of the running test program, where the build puts kvcard and
// korvn.drv.
std::string ProgramDir();

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs kvcard with `args` and waits for it.
ProcessResult RunKvcard(const std::vector<std::string>& args);
// Starts kvcard with `args`, output discarded; WaitExit collects its status.
pid_t StartKvcard(const std::vector<std::string>& args);
int WaitExit(pid_t pid);

// Forks a child that holds the card at `path` for 200 ms, in an exchange
// that ends by writing 0x77 into register 0x10, and returns once the child
// holds it.  The child uses `inherited` when given (opened before the
// fork), else opens the card itself; it exits 0 when its exchange went
// through.  -1 when the child could not be started.
pid_t ForkCardHolder(const std::string& path, korvn::CardFile* inherited);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Each test gets its own folder and points $KV_CARD at a file in it.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string dir_;
    std::string cardPath_;
};

}  // namespace cardtest

#endif
