#include "card/card_status.h"

#include "card/card_image.h"

#include <cstdio>
#include <cstring>

namespace korvn {

std::string DescribeCardStatus(const CardStatus& status)
{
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
    case CardFault::NotRegularFile:
        return "is not a regular file";
    case CardFault::NotOwner:
        return "belongs to another user";
    case CardFault::Foreign:
        return "is not a card state file (wrong magic number)";
    case CardFault::WrongVersion:
        std::snprintf(text, sizeof text, "has format version %u, this card reads version %u", status.version,
                      kCardVersion);
        return text;
    case CardFault::WrongSize:
        std::snprintf(text, sizeof text, "%s (%ju bytes, expected %zu)",
                      status.fileSize < sizeof(CardImage) ? "is truncated" : "has the wrong size",
                      static_cast<std::uintmax_t>(status.fileSize), sizeof(CardImage));
        return text;
    case CardFault::BadFields:
        return "is corrupt (a field is out of its range)";
    case CardFault::Replaced:
        return "was replaced while in use";
    case CardFault::Busy:
        return "is locked by a process that does not let go (or a stale lock)";
    case CardFault::LockBroken:
        return "has an unusable lock";
    }
    return "is unusable";
}

bool RecreatingMends(const CardStatus& status)
{
    switch (status.fault) {
    case CardFault::Foreign:
    case CardFault::WrongVersion:
    case CardFault::WrongSize:
    case CardFault::BadFields:
    case CardFault::Replaced:
    case CardFault::Busy:
    case CardFault::LockBroken:
    case CardFault::CannotMap:
        return true;
    default:
        return false;
    }
}

}  // namespace korvn
