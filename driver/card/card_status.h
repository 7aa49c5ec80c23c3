// What can be wrong with the card state file, and how kvcard says it.
#ifndef KV_DRIVER_CARD_STATUS_H
#define KV_DRIVER_CARD_STATUS_H

#include <cstdint>
#include <string>

namespace korvn {

enum class CardFault {
    None,
    CannotOpen,      // error holds errno
    CannotCreate,    // error holds errno
    CannotMap,       // error holds errno
    Folder,          // the path names a folder
    NotRegularFile,  // a device, a pipe...
    CannotHoldCard,  // no file can be created in the path's folder; error holds errno
    NotOwner,        // someone else's file in a shared folder is never trusted
    Foreign,         // wrong magic number
    WrongVersion,    // version holds the file's
    WrongSize,       // fileSize holds the file's
    BadFields,       // header fine, a field out of its range
    Replaced,        // the path no longer names the open file: reopen
    Busy,            // the lock was not released in time
    LockBroken,      // the kernel refused the lock; error holds errno
};

struct CardStatus {
    CardFault fault = CardFault::None;
    int error = 0;
    std::uint64_t fileSize = 0;
    std::uint32_t version = 0;
    bool Ok() const { return fault == CardFault::None; }
};

// What is wrong, to follow "the card state file PATH ".
std::string DescribeCardStatus(const CardStatus& status);
// True when recreating the file at power-on state mends the problem.
bool RecreatingMends(const CardStatus& status);

}  // namespace korvn

#endif
