#include "alsa/alsa_card.h"

#include "card/card_devices.h"
#include "card/card_image.h"
#include "card/card_volume.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdlib>

// alsa-lib 1.2.8's error.h declares this one function outside its
// extern "C" block, so C++ would look for a mangled name; this declaration
// names the library's symbol itself.
extern "C" snd_local_error_handler_t KvSetLocalAlsaErrorHandler(snd_local_error_handler_t handler) __asm__(
    "snd_lib_error_set_local");

namespace kvalsa {

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, va_list) {}

// alsa-lib prints its errors on stderr.  The driver answers failures with
// its result codes and the program shows its own boxes, so while this
// thread is in the driver the library's messages are dropped: a card that
// stays away would otherwise print at every exchange.
class QuietAlsa {
public:
    QuietAlsa() : previous_(KvSetLocalAlsaErrorHandler(IgnoreAlsaMessage)) {}
    ~QuietAlsa() { KvSetLocalAlsaErrorHandler(previous_); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    snd_local_error_handler_t previous_;
};

}  // namespace

std::string ConfiguredDevice()
{
    const char* device = std::getenv("KV_ALSA_DEVICE");
    return device != nullptr && *device != '\0' ? device : "default";
}

bool AlsaCard::EnsureOpen()
{
    const std::string device = ConfiguredDevice();
    if (mixer_.IsOpen() && device != device_)
        Drop();
    if (!mixer_.IsOpen()) {
        if (mixer_.Open(device, LoadElementChoices()) < 0)
            return false;
        device_ = device;
        registers_ = std::make_unique<AlsaRegisters>(mixer_);
    }
    const std::string shadowPath = ShadowFilePath(device_);
    if (!shadow_.IsOpen() || shadow_.Path() != shadowPath)
        return shadow_.Open(shadowPath);
    return true;
}

void AlsaCard::Drop()
{
    registers_.reset();
    mixer_.Close();
    shadow_.Close();
}

template <class Fn>
bool AlsaCard::Exchange(Fn&& fn)
{
    std::lock_guard guard(mutex_);
    const QuietAlsa quiet;
    // A device unplugged since the last exchange fails its events; the
    // device may already be back, so it is opened once more.
    if (!EnsureOpen() || !mixer_.TakeEvents()) {
        Drop();
        if (!EnsureOpen() || !mixer_.TakeEvents()) {
            Drop();
            return false;
        }
    }
    if (!shadow_.Lock()) {
        shadow_.Close();
        if (!EnsureOpen() || !shadow_.Lock())
            return false;
    }
    const bool done = fn(*registers_);
    shadow_.Unlock();
    if (!done)
        Drop();
    return done;
}

bool AlsaCard::GetVolume(unsigned device, std::uint32_t& word)
{
    const korvn::DeviceInfo& info = korvn::DeviceAt(device);
    return Exchange([&](AlsaRegisters& registers) {
        std::uint8_t image[korvn::kRegisterCount] = {};
        if (!registers.Read(shadow_, info.firstRegister, image[info.firstRegister]))
            return false;
        if (info.stereo && !registers.Read(shadow_, info.firstRegister + 1, image[info.firstRegister + 1]))
            return false;
        word = korvn::ReadVolumeWord(image, device);
        return true;
    });
}

bool AlsaCard::SetVolume(unsigned device, std::uint32_t word)
{
    const korvn::DeviceInfo& info = korvn::DeviceAt(device);
    std::uint8_t image[korvn::kRegisterCount] = {};
    korvn::WriteVolumeWord(image, device, word);
    return Exchange([&](AlsaRegisters& registers) {
        return registers.Write(shadow_, info.firstRegister, image[info.firstRegister]) &&
               (!info.stereo || registers.Write(shadow_, info.firstRegister + 1, image[info.firstRegister + 1]));
    });
}

bool AlsaCard::ReadRegister(std::uint8_t reg, std::uint8_t& value)
{
    return Exchange([&](AlsaRegisters& registers) { return registers.Read(shadow_, reg, value); });
}

bool AlsaCard::WriteRegister(std::uint8_t reg, std::uint8_t value)
{
    return Exchange([&](AlsaRegisters& registers) { return registers.Write(shadow_, reg, value); });
}

std::uint32_t AlsaCard::InstalledSources()
{
    std::lock_guard guard(mutex_);
    const QuietAlsa quiet;
    if (!EnsureOpen()) {
        Drop();
        return korvn::kAllSources;
    }
    return mixer_.InstalledSources();
}

}  // namespace kvalsa
