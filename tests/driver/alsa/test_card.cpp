/*
 * Builds the test fixture for kvalsa.drv. Each test gets a temporary folder holding two card state
 * files, each mapped shared through TestCardFile, and an alsa-lib configuration that points the
 * kvtest control plugin at them. SetUp must run before any other helper, since folder_, the
 * environment variables and both TestCardFile objects all come from it. UseCard and
 * WriteElementFile change what the driver reads and then reload the drivers so the next open sees
 * the change. ChangeFromAnotherProcess makes its alsa-lib calls from a forked child, so the change
 * comes from a process other than the test.
 */
#include "test_card.h"

#include <kvtest.h>

#include <alsa/asoundlib.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace kvtest_alsa {

namespace {

std::string BuildFolder()
{
    // /proc/self/exe names the running test binary, and the plugin library is looked for in the
    // same folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

}  // namespace

// The file is sized to exactly one TestCardState and mapped MAP_SHARED, so writes through state_
// reach every process that maps the same path; InitialiseState is then run on it with the layout's
// controls.
TestCardFile::TestCardFile(const std::string& path, const char* layout) : controls_(LayoutNamed(layout))
{
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ftruncate(fd, sizeof(TestCardState)) != 0)
        throw std::runtime_error("cannot create " + path);
    void* map = mmap(nullptr, sizeof(TestCardState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // A shared mapping stays valid after its descriptor is closed, so the descriptor is not kept.
    close(fd);
    if (map == MAP_FAILED)
        throw std::runtime_error("cannot map " + path);
    state_ = static_cast<TestCardState*>(map);
    InitialiseState(*state_, controls_);
}

// Unmaps the same size that was mapped; the file itself is deleted by TearDown's remove_all.
TestCardFile::~TestCardFile() { munmap(state_, sizeof(TestCardState)); }

// A linear search by exact name over the layout's controls; an unknown name throws
// invalid_argument, so callers never receive an index the layout lacks.
unsigned TestCardFile::IndexOf(const char* control) const
{
    for (unsigned i = 0; i < controls_.size(); ++i) {
        if (std::strcmp(controls_[i].name, control) == 0)
            return i;
    }
    throw std::invalid_argument(std::string("no control ") + control);
}

// Reads straight from shared memory, so it sees a plugin's writes at once; channel is not checked
// and must be 0 or 1 to stay inside the second dimension of values.
long TestCardFile::Value(const char* control, unsigned channel) const
{
    return state_->values[IndexOf(control)][channel];
}

// The index stays stored until StopFailing puts kNoFailure back.
void TestCardFile::FailControl(const char* control) { state_->failControl = static_cast<int>(IndexOf(control)); }

void AlsaDriverTest::SetUp()
{
    // mkdtemp fills in the XXXXXX in place, so folder holds the path of the created directory.
    char folder[] = "/tmp/kvalsa-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    codec_ = std::make_unique<TestCardFile>(folder_ + "/codec.state", "codec");
    master_ = std::make_unique<TestCardFile>(folder_ + "/master.state", "master");
    // The two ctl names and their state paths must match the two TestCardFile objects made just
    // above, or the plugin would map files the test never sees.
    std::ofstream(folder_ + "/asound.conf")
        << "ctl_type.kvtest { lib \"" << BuildFolder() << "/libasound_module_ctl_kvtest.so\" }\n"
        << "ctl.kvcodec { type kvtest state \"" << folder_ << "/codec.state\" layout \"codec\" }\n"
        << "ctl.kvmaster { type kvtest state \"" << folder_ << "/master.state\" layout \"master\" }\n";
    // The last argument 1 overwrites any value left by an earlier test.
    setenv("ALSA_CONFIG_PATH", (folder_ + "/asound.conf").c_str(), 1);
    // The shadow register files land here, and no element file of the
    // user's is read.
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    // The element file named here is only written by WriteElementFile, so until then the driver
    // opens the card with no element file.
    unsetenv("KV_ALSA_SHADOW");
    setenv("KV_ALSA_ELEMENTS", (folder_ + "/elements").c_str(), 1);
    setenv("KV_AUX_DRIVERS", "kvalsa.drv", 1);
    // Every test starts on the codec card, and this first reload loads the driver.
    UseCard("kvcodec");
}

void AlsaDriverTest::TearDown()
{
    // The drivers are reloaded while the state files still exist; only then are the mappings
    // dropped and the folder removed.
    KvTestReloadAuxDrivers();
    codec_.reset();
    master_.reset();
    std::filesystem::remove_all(folder_);
}

void AlsaDriverTest::UseCard(const char* device)
{
    setenv("KV_ALSA_DEVICE", device, 1);
    // The variable is followed by a reload so that the driver is opened again with the new card.
    KvTestReloadAuxDrivers();
}

void AlsaDriverTest::WriteElementFile(const std::string& text)
{
    // The temporary ofstream is flushed and closed at the end of this statement, before the reload
    // reads the file.
    std::ofstream(folder_ + "/elements") << text;
    KvTestReloadAuxDrivers();
}

void AlsaDriverTest::ChangeFromAnotherProcess(const char* device, const char* element, long raw, bool isSwitch)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child makes only alsa-lib calls and leaves through _exit, so no gtest state or parent
    // destructors run a second time.
    if (child == 0) {
        snd_mixer_t* mixer = nullptr;
        snd_mixer_selem_id_t* id = nullptr;
        // The id is allocated on the child's stack and lives until the child exits.
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_name(id, element);
        // The first failing step stops the chain, and a set failed then skips the element lookup.
        int failed = snd_mixer_open(&mixer, 0) < 0 || snd_mixer_attach(mixer, device) < 0 ||
                     snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 || snd_mixer_load(mixer) < 0;
        snd_mixer_elem_t* found = failed ? nullptr : snd_mixer_find_selem(mixer, id);
        if (found == nullptr)
            failed = 1;
        else if (isSwitch)
            failed = snd_mixer_selem_set_playback_switch_all(found, static_cast<int>(raw)) < 0;
        else
            failed = snd_mixer_selem_set_playback_volume_all(found, raw) < 0;
        // The exit code is the only result the parent gets.
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    // The parent waits so the change is complete before the test goes on; a death by signal or a
    // nonzero exit fails the assertion.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process could not set " << element;
}

}  // namespace kvtest_alsa
