/*
 * Shared helpers for the driver tests. They run the kvcard tool as a child process with its output
 * captured and collect exit status. They also fork a child that holds a card inside an exchange,
 * read and write whole files, and provide CardTest, which gives each test a fresh folder with
 * KV_CARD pointing into it. RunKvcard sends stdout and stderr to two mkstemp files, waits, reads
 * both back and deletes them. Spawn finds kvcard beside the test binary and passes the current
 * environment, so the KV_CARD set by CardTest::SetUp reaches the child.
 */
#include "card_test_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

// The current environment, handed to posix_spawn.
extern char** environ;

namespace cardtest {

namespace {

pid_t Spawn(const std::vector<std::string>& args, const std::string& outPath, const std::string& errPath)
{
    const std::string program = ProgramDir() + "/kvcard";
    // argv points into program and args, which outlive the spawn call; the list ends in nullptr as
    // exec requires.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child's descriptors 1 and 2 are opened on the given paths; the parent's stay as
    // they are.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number rather than setting errno; any nonzero value becomes -1.
    return failed ? -1 : pid;
}

// Output files of their own, wherever $KV_CARD points.
std::string TempName()
{
    char pattern[] = "/tmp/kvcard-test-output-XXXXXX";
    // mkstemp creates the file, so the name is taken; the descriptor is closed because the child
    // reopens the file by path with O_TRUNC.
    const int fd = mkstemp(pattern);
    if (fd >= 0)
        close(fd);
    return pattern;
}

}  // namespace

std::string ProgramDir()
{
    std::error_code error;
    // The error_code form throws nothing: a failure gives an empty string.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

ProcessResult RunKvcard(const std::vector<std::string>& args)
{
    const std::string outPath = TempName();
    const std::string errPath = TempName();
    ProcessResult result;
    const pid_t pid = Spawn(args, outPath, errPath);
    // If the spawn failed, exitCode stays -1, and the output files are still read and removed.
    if (pid > 0)
        result.exitCode = WaitExit(pid);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return result;
}

pid_t StartKvcard(const std::vector<std::string>& args) { return Spawn(args, "/dev/null", "/dev/null"); }

int WaitExit(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A death by signal is reported as 128 plus the signal number, as shells do; SIGKILL (9) gives
    // 137. The result is -1 when waitpid fails.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

pid_t ForkCardHolder(const std::string& path, korvn::CardFile* inherited)
{
    int held[2];
    if (pipe(held) != 0)
        return -1;
    // If fork fails, child is -1: the write end is closed, the read returns at once and -1 is
    // returned.
    const pid_t child = fork();
    if (child == 0) {
        korvn::CardFile own;
        // With inherited, the child uses the parent's CardFile copied by the fork, sharing its
        // open file.
        korvn::CardFile& file = inherited != nullptr ? *inherited : own;
        if (inherited == nullptr && !own.Open(path).Ok())
            _exit(1);
        const korvn::CardStatus status = file.Exchange([&](korvn::CardImage& card) {
            const char byte = 1;
            (void)!write(held[1], &byte, 1);
            // The 200 ms sleep inside the exchange gives the parent time to start its own
            // exchange, which must wait; 0x77 is written last, so a reader that did not wait would
            // see the old value.
            usleep(200 * 1000);
            card.registers[0x10] = 0x77;
        });
        _exit(status.Ok() ? 0 : 1);
    }
    // Closing the parent's write end lets the read return 0 when the child exits without writing.
    close(held[1]);
    char byte = 0;
    // Also returns when the child ends without holding the card.
    (void)!read(held[0], &byte, 1);
    close(held[0]);
    return child;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void CardTest::SetUp()
{
    char pattern[] = "/tmp/kvcard-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    cardPath_ = dir_ + "/card";
    // Overwrites any earlier KV_CARD, so each test has its own card.
    setenv("KV_CARD", cardPath_.c_str(), 1);
}

void CardTest::TearDown()
{
    std::error_code error;
    // The error_code form keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(dir_, error);
}

}  // namespace cardtest
