// The shadow register file: for every register of the card, the value last
// written and a fingerprint of what the ALSA mixer looked like right after
// that write.  One file per ALSA device, shared by every process that drives
// it; an exchange holds the file's lock (an open-file-description lock,
// which the kernel drops when its holder dies) from its first read to its
// last write.  Each record is one 8-byte write, so a process killed midway
// leaves every record whole.
#ifndef KV_DRIVER_ALSA_SHADOW_H
#define KV_DRIVER_ALSA_SHADOW_H

#include <cstdint>
#include <string>

namespace kvalsa {

struct ShadowRecord {
    std::uint8_t value;
    std::uint8_t written;  // 1 once the register has been written
    std::uint8_t reserved[2];
    std::uint32_t fingerprint;
};
static_assert(sizeof(ShadowRecord) == 8);

inline constexpr unsigned kShadowRegisterCount = 256;

// $KV_ALSA_SHADOW, else $XDG_RUNTIME_DIR/korvan16-alsa-DEVICE, else
// /tmp/korvan16-alsa-UID-DEVICE, with every character of the device name
// but letters, digits, '.', '-' and '_' turned into '_'.
std::string ShadowFilePath(const std::string& device);

class ShadowFile {
public:
    ShadowFile() = default;
    ShadowFile(const ShadowFile&) = delete;
    ShadowFile& operator=(const ShadowFile&) = delete;
    ~ShadowFile() { Close(); }

    // Opens the file, creating it (every register at the card's power-on
    // value, none written) when it is missing, and replacing it when it
    // holds something else.  False when it cannot be used.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

    // False when the file was removed or spoilt since it was opened; the
    // caller closes it and opens it again.
    bool Lock();
    void Unlock();

    // Under the lock.
    bool Read(std::uint8_t reg, ShadowRecord& record) const;
    bool Write(std::uint8_t reg, const ShadowRecord& record);

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace kvalsa

#endif
