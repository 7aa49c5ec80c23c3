// The card's ring log of the last kLogCapacity driver messages.
#ifndef KV_DRIVER_CARD_LOG_H
#define KV_DRIVER_CARD_LOG_H

#include "card/card_image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvn {

// Under the card's lock.
void AppendLog(CardImage& card, LogOp op, std::uint32_t target, std::uint32_t value, std::uint32_t result);

// The intact entries with a sequence number above `since`, oldest first.
std::vector<LogEntry> LogEntriesSince(const CardImage& card, std::uint64_t since);

// "SEQ OP ARGS RESULT", e.g. "17 setvol 0 0xa7ffa7ff ok", "18 write 0x44 0xd0 ok".
std::string FormatLogEntry(const LogEntry& entry);

}  // namespace korvn

#endif
