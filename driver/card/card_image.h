// The card's state as it lies in the shared state file: one fixed-layout
// block that every process maps.  The layout is native (same machine, same
// ABI); a file written by anything else fails the magic, version or size
// check and is never used.
#ifndef KV_DRIVER_CARD_IMAGE_H
#define KV_DRIVER_CARD_IMAGE_H

#include <cstddef>
#include <cstdint>

namespace korvn {

inline constexpr std::uint32_t kCardMagic = 0x3631564B;  // the bytes "KV16"
inline constexpr std::uint32_t kCardVersion = 1;
inline constexpr unsigned kRegisterCount = 256;
inline constexpr unsigned kLogCapacity = 256;
inline constexpr unsigned kDeviceCount = 7;
inline constexpr std::uint32_t kAllSources = (1u << kDeviceCount) - 1;

enum class LogOp : std::uint8_t {
    None = 0,
    NumDevs,
    Caps,
    GetVolume,
    SetVolume,
    ReadRegister,
    WriteRegister,
    Other,
};

// One driver message.  `seq` is written last and cleared first, so an entry
// torn by a writer that died mid-exchange never matches its slot's sequence
// number and is skipped by readers.
struct LogEntry {
    std::uint64_t seq;
    std::uint32_t target;  // device, or register number
    std::uint32_t value;   // volume word, register value, or message number
    std::uint32_t result;  // MMRESULT
    std::uint8_t op;       // LogOp
    std::uint8_t reserved[3];
};
static_assert(sizeof(LogEntry) == 24);

struct CardImage {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t size;  // sizeof(CardImage), a second guard against foreign files
    std::uint32_t reserved0;
    // Never read.  Files of the first release kept a lock here; the lock is
    // now the kernel's, on the open file (card_file.cpp), so that no byte of
    // the file can wedge or crash a reader.
    std::uint8_t formerLock[64];
    std::uint8_t registers[kRegisterCount];
    std::uint32_t unplugged;         // 0 or 1
    std::uint32_t failNext;          // exchanges still to fail
    std::uint32_t installedSources;  // bit n set: device n reports its source
    std::uint32_t reserved1;
    std::uint64_t nextSeq;  // sequence number of the next logged message, from 1
    LogEntry log[kLogCapacity];
};

// What a check of an image found wrong.
enum class ImageFault {
    None,
    BadMagic,
    BadVersion,
    BadSize,
    BadFields,
};

// Header only: safe to run without the lock, and before the lock is touched.
ImageFault CheckImageHeader(const CardImage& card);
// Header and every field whose range is limited.
ImageFault CheckImage(const CardImage& card);

// Power-on values of the 256 mixer registers.
void SetPowerOnRegisters(std::uint8_t (&registers)[kRegisterCount]);
// Everything but the header and the lock back to power-on: registers, no
// faults, every source installed, an empty log.
void ResetCardToPowerOn(CardImage& card);
// A fresh image in place, zeroed first.
void InitialiseCard(CardImage& card);

}  // namespace korvn

#endif
