/*
 * A ring log kept inside the card image: each entry lands in slot seq % kLogCapacity, so a new
 * entry overwrites the one kLogCapacity numbers older. AppendLog fills a slot and then advances
 * nextSeq. LogEntriesSince walks only the numbers that can still be in the ring and keeps a slot
 * only when its stored seq matches the number it is looked up by. FormatLogEntry renders one entry
 * as a line of text.
 */
#include "card/card_log.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>

namespace korvn {

void AppendLog(CardImage& card, LogOp op, std::uint32_t target, std::uint32_t value, std::uint32_t result)
{
    const std::uint64_t seq = card.nextSeq;
    LogEntry& entry = card.log[seq % kLogCapacity];
    // Another process sees these stores only if this one dies before the
    // unlock; keep them in this order so the entry is either whole or skipped.
    entry.seq = 0;
    // Signal fences only stop the compiler from moving the stores across them; they emit no
    // processor barrier.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    entry.target = target;
    entry.value = value;
    entry.result = result;
    entry.op = static_cast<std::uint8_t>(op);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    // The real number goes in last, so a slot left half written still holds 0, and no search ever
    // returns 0, because it starts at 1 or above.
    entry.seq = seq;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    card.nextSeq = seq + 1;
}

std::vector<LogEntry> LogEntriesSince(const CardImage& card, std::uint64_t since)
{
    std::vector<LogEntry> entries;
    const std::uint64_t next = card.nextSeq;
    // Nothing comes after the last entry; since + 1 would wrap at the top.
    if (since >= next)
        return entries;
    // With next = kLogCapacity + 5, the oldest number still held is 5 and the newest is
    // kLogCapacity + 4.
    std::uint64_t first = next > kLogCapacity ? next - kLogCapacity : 1;
    // A `since` older than the ring leaves the start at the oldest entry still held.
    if (since >= first)
        first = since + 1;
    for (std::uint64_t seq = first; seq < next; ++seq) {
        const LogEntry& entry = card.log[seq % kLogCapacity];
        // A mismatch means the slot was never written or its append was cut off.
        if (entry.seq == seq)
            entries.push_back(entry);
    }
    return entries;
}

std::string FormatLogEntry(const LogEntry& entry)
{
    char text[96];
    const char* result = entry.result == 0 ? "ok" : "fail";
    const auto seq = static_cast<std::uintmax_t>(entry.seq);
    switch (static_cast<LogOp>(entry.op)) {
    case LogOp::NumDevs:
        std::snprintf(text, sizeof text, "%ju numdevs %s", seq, result);
        break;
    case LogOp::Caps:
        std::snprintf(text, sizeof text, "%ju caps %" PRIu32 " %s", seq, entry.target, result);
        break;
    case LogOp::GetVolume:
    case LogOp::SetVolume:
        std::snprintf(text, sizeof text, "%ju %s %" PRIu32 " 0x%08" PRIx32 " %s", seq,
                      static_cast<LogOp>(entry.op) == LogOp::GetVolume ? "getvol" : "setvol", entry.target, entry.value,
                      result);
        break;
    case LogOp::ReadRegister:
    case LogOp::WriteRegister:
        std::snprintf(text, sizeof text, "%ju %s 0x%02" PRIx32 " 0x%02" PRIx32 " %s", seq,
                      static_cast<LogOp>(entry.op) == LogOp::ReadRegister ? "read" : "write", entry.target,
                      entry.value, result);
        break;
    default:
        std::snprintf(text, sizeof text, "%ju other %" PRIu32 " 0x%04" PRIx32 " %s", seq, entry.target, entry.value,
                      result);
        break;
    }
    return text;
}

}  // namespace korvn
