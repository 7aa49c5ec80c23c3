// Profile writes between processes: a writer killed at any moment never
// leaves a torn or empty file, and two writers lose neither's keys.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kernel_test_support.h"
#include "windows.h"

// This is the process environment, which posix_spawn passes on unchanged to the writer.
extern char **environ;

namespace {

using kv::test::ProgramFolder;
using kv::test::ReadWholeFile;
using kv::test::WriteWholeFile;

// Each test runs the kernel_profile_writer helper from the program folder as a separate process
// against one shared.ini. The test then reads the result back through GetPrivateProfileStringA.
class ProfileProcessesTest : public kv::test::WindowsDirectoryTest {
protected:
    // argv must hold mutable char pointers, so the arguments are copied into copies, which lives
    // until posix_spawn returns. The list ends with nullptr. If the spawn fails, the EXPECT
    // records it and -1 is returned, which callers stop on with ASSERT_GT.
    pid_t StartWriter(const std::vector<std::string> &arguments) {
        std::string program = (ProgramFolder() / "kernel_profile_writer").string();
        std::vector<char *> argv{program.data()};
        std::vector<std::string> copies = arguments;
        for (auto &argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        return pid;
    }
    static int WaitFor(pid_t pid) {
        int status = 0;
        // waitpid is called again until it succeeds, so an interrupted wait still collects the
        // child's status.
        while (waitpid(pid, &status, 0) < 0) {
        }
        return status;
    }
    std::string Get(const char *section, const char *key) {
        char buffer[256];
        // "(missing)" is the default, so an absent key can be told apart from an empty value. The
        // buffer holds at most 255 characters plus the terminator.
        GetPrivateProfileStringA(section, key, "(missing)", buffer, sizeof buffer, Ini().c_str());
        return buffer;
    }
    std::string Ini() const { return InWindir("shared.ini"); }
};

// The writer stores n followed by n % 64 'x's: any other value is torn.
bool IsWholeCounterValue(const std::string &value) {
    // digits is the index of the first non-digit; 0 means there is no leading number at all. For
    // example, "70xxxxxx" gives n = 70, and 70 % 64 = 6, so the tail must be exactly 6 'x's. For
    // an all-digit value such as "64", digits is npos and the tail must be empty.
    size_t digits = value.find_first_not_of("0123456789");
    if (digits == 0) return false;
    unsigned long n = std::stoul(value.substr(0, digits));
    return value.substr(digits == std::string::npos ? value.size() : digits) == std::string(n % 64, 'x');
}

TEST_F(ProfileProcessesTest, WriterKilledAtAnyMomentLeavesAWholeFile) {
    const std::string others = "; kept\r\n[Other]\r\nfirst=1\r\nsecond=two\r\n\r\n[Crash]\r\nbefore=yes\r\n";
    WriteWholeFile(Ini(), others);
    // A fixed seed makes the kill delays, from 0 to 5000 µs, repeat the same way on every run.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
    for (int round = 0; round < 40; ++round) {
        // Remove the counter, then wait for the writer to put it back: from
        // then on it is inside its write loop, however slowly it started.
        ASSERT_TRUE(WritePrivateProfileStringA("Crash", "Counter", nullptr, Ini().c_str()));
        pid_t writer = StartWriter({Ini(), "Crash", "Counter", "forever"});
        ASSERT_GT(writer, 0);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Get("Crash", "Counter") == "(missing)" && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // SIGKILL cannot be caught, so the writer stops wherever it is, possibly in the middle of
        // a write.
        kill(writer, SIGKILL);
        int status = WaitFor(writer);
        // WIFSIGNALED shows that the kill, not an exit of the writer's own, ended the process.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, round " << round;

        std::string bytes = ReadWholeFile(Ini());
        // The raw bytes are checked as well as the parsed values, so a rewrite that changes the
        // earlier lines in any way also fails.
        ASSERT_TRUE(bytes.starts_with(others)) << "lines before the counter changed, round " << round;
        ASSERT_EQ(Get("Other", "first"), "1") << "round " << round;
        ASSERT_EQ(Get("Other", "second"), "two") << "round " << round;
        ASSERT_EQ(Get("Crash", "before"), "yes") << "round " << round;
        std::string counter = Get("Crash", "Counter");
        ASSERT_TRUE(IsWholeCounterValue(counter)) << counter << ", round " << round;
    }
}

// The two writers run at once on the same file, one adding keys Left0 to Left59 and the other
// Right0 to Right59. Each finished key must read "v" plus its index. A key that is missing means
// one writer's update replaced the file without the other's.
TEST_F(ProfileProcessesTest, TwoWritersLoseNeitherKey) {
    WriteWholeFile(Ini(), "[Mixer]\nstart=1\n");
    constexpr int kKeys = 60;
    pid_t a = StartWriter({Ini(), "Mixer", "Left", std::to_string(kKeys)});
    pid_t b = StartWriter({Ini(), "Mixer", "Right", std::to_string(kKeys)});
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int statusA = WaitFor(a);
    int statusB = WaitFor(b);
    ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
    ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);
    EXPECT_EQ(Get("Mixer", "start"), "1");
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(Get("Mixer", ("Left" + std::to_string(i)).c_str()), "v" + std::to_string(i));
        EXPECT_EQ(Get("Mixer", ("Right" + std::to_string(i)).c_str()), "v" + std::to_string(i));
    }
}

// This is the same check with two threads in one process instead of two processes.
TEST_F(ProfileProcessesTest, TwoThreadsLoseNeitherKey) {
    auto writeKeys = [this](const std::string &prefix) {
        for (int i = 0; i < 40; ++i)
            WritePrivateProfileStringA("Mixer", (prefix + std::to_string(i)).c_str(), "1", Ini().c_str());
    };
    std::thread left(writeKeys, "Left");
    std::thread right(writeKeys, "Right");
    left.join();
    right.join();
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(Get("Mixer", ("Left" + std::to_string(i)).c_str()), "1");
        EXPECT_EQ(Get("Mixer", ("Right" + std::to_string(i)).c_str()), "1");
    }
}

}  // namespace
