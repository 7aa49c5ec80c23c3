/*
 * Turns a CardStatus into text and sorts its faults by remedy. DescribeCardStatus picks a phrase
 * by fault, adding strerror(error) for the faults that carry errno, and the stored version or file
 * size for the two faults that record those. RecreatingMends answers whether writing a fresh file
 * at the same path would clear the fault.
 */
#include "card/card_status.h"

#include "card/card_image.h"

#include <cstdio>
#include <cstring>

namespace korvn {

std::string DescribeCardStatus(const CardStatus& status)
{
    // Only the version and size cases format into this buffer; every other case returns a literal
    // or a concatenation.
    char text[160];
    switch (status.fault) {
    case CardFault::None:
        return "is in order";
    case CardFault::CannotOpen:
        return std::string("cannot be opened: ") + std::strerror(status.error);
    case CardFault::CannotCreate:
        return std::string("cannot be created: ") + std::strerror(status.error);
    case CardFault::CannotMap:
        return std::string("cannot be mapped: ") + std::strerror(status.error);
    case CardFault::Folder:
        return "is a folder, not a file";
    case CardFault::NotRegularFile:
        return "is not a regular file";
    case CardFault::CannotHoldCard:
        return std::string("cannot hold a card: no file can be created in its folder (") +
               std::strerror(status.error) + ")";
    case CardFault::NotOwner:
        return "belongs to another user";
    case CardFault::Foreign:
        return "is not a card state file (wrong magic number)";
    case CardFault::WrongVersion:
        std::snprintf(text, sizeof text, "has format version %u, this card reads version %u", status.version,
                      kCardVersion);
        return text;
    case CardFault::WrongSize:
        // A zero-byte file reads "is truncated (0 bytes, expected N)", where N is
        // sizeof(CardImage); a longer file reads "has the wrong size".
        std::snprintf(text, sizeof text, "%s (%ju bytes, expected %zu)",
                      status.fileSize < sizeof(CardImage) ? "is truncated" : "has the wrong size",
                      static_cast<std::uintmax_t>(status.fileSize), sizeof(CardImage));
        return text;
    case CardFault::BadFields:
        return "is corrupt (a field is out of its range)";
    case CardFault::Replaced:
        return "was replaced while in use";
    case CardFault::Busy:
        return "is locked by a process that does not let go";
    case CardFault::LockBroken:
        return std::string("cannot be locked: ") + std::strerror(status.error);
    }
    // Reached only for a value outside the enumerators, because every listed fault returns inside
    // the switch.
    return "is unusable";
}

// The faults listed concern the file's contents, size, identity, lock or mapping; open and create
// failures, folders, non-regular files, other owners and refused locks return false.
bool RecreatingMends(const CardStatus& status)
{
    switch (status.fault) {
    case CardFault::Foreign:
    case CardFault::WrongVersion:
    case CardFault::WrongSize:
    case CardFault::BadFields:
    case CardFault::Replaced:
    case CardFault::Busy:
    case CardFault::CannotMap:
        return true;
    default:
        return false;
    }
}

}  // namespace korvn
