// The card state file on any bytes, and the driver's exchanges on it.  The
// input's first byte chooses the file's form: odd, the next bytes fill a
// file of the card's exact size (what passes the size check) and the rest
// are driver messages, eight bytes each; even, the rest is the whole file,
// of any size.  No file may crash or hang the driver or what kvcard prints,
// and a file the driver refuses is never written to.
#include "card/card_file.h"
#include "card/card_image.h"
#include "card/card_log.h"
#include "card/card_messages.h"
#include "fuzz_check.h"
#include "kvcard/kvcard_show.h"
#include "mmsystem.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

const std::string& CardPath()
{
    static const std::string path = [] {
        char folder[] = "/tmp/kvfuzz-card-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            std::abort();
        return std::string(folder) + "/card";
    }();
    return path;
}

void WriteCard(const std::string& bytes)
{
    const int fd = open(CardPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    KV_FUZZ_CHECK(fd >= 0);
    KV_FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    close(fd);
}

std::string ReadCard()
{
    std::string bytes(2 * sizeof(korvn::CardImage) + 1, '\0');
    const int fd = open(CardPath().c_str(), O_RDONLY | O_CLOEXEC);
    KV_FUZZ_CHECK(fd >= 0);
    const ssize_t got = read(fd, bytes.data(), bytes.size());
    close(fd);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

std::uint32_t Word24(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16); }

// One driver message from eight bytes; pointer arguments point at buffers
// of the right size, or are null when their bytes are all zero.
void Send(korvn::CardImage& card, const std::uint8_t* m)
{
    static const UINT kMessages[] = {AUXDM_GETNUMDEVS, AUXDM_GETDEVCAPS, AUXDM_GETVOLUME, AUXDM_SETVOLUME,
                                     0x4000,           0x4001,           0x4002,          0x0};
    const UINT device = m[0] % 9;
    const UINT msg = kMessages[m[1] % 8];
    const std::uint32_t first = Word24(m + 2);
    const std::uint32_t second = Word24(m + 5);
    AUXCAPSA caps{};
    DWORD word = 0;
    DWORD_PTR param1 = first;
    DWORD_PTR param2 = second;
    if (msg == AUXDM_GETDEVCAPS) {
        param1 = first != 0 ? reinterpret_cast<DWORD_PTR>(&caps) : 0;
        param2 = second % (sizeof caps + 1);
    } else if (msg == AUXDM_GETVOLUME || msg == 0x4000) {
        param1 = first != 0 ? reinterpret_cast<DWORD_PTR>(&word) : 0;
    }
    korvn::AnswerAuxMessage(card, device, msg, param1, param2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool exactSize = (data[0] & 1) != 0;
    ++data;
    --size;
    std::string bytes;
    const std::uint8_t* messages = data + size;
    std::size_t messageBytes = 0;
    if (exactSize) {
        const std::size_t used = std::min(size, sizeof(korvn::CardImage));
        bytes.assign(reinterpret_cast<const char*>(data), used);
        bytes.resize(sizeof(korvn::CardImage), '\0');
        messages = data + used;
        messageBytes = std::min<std::size_t>(size - used, 8 * 64);
    } else {
        bytes.assign(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 2 * sizeof(korvn::CardImage)));
    }
    WriteCard(bytes);

    korvn::CardFile file;
    korvn::CardStatus status = file.Open(CardPath());
    std::string shown;
    if (status.Ok()) {
        status = file.Exchange([&](korvn::CardImage& card) {
            for (std::size_t at = 0; at + 8 <= messageBytes; at += 8)
                Send(card, messages + at);
            shown = kvcard::FormatCardShow(card);
            std::uint64_t since = 0;
            std::memcpy(&since, card.registers, sizeof since);
            for (const std::uint64_t from : {std::uint64_t{0}, since, card.nextSeq - 1, ~std::uint64_t{0}})
                for (const korvn::LogEntry& entry : korvn::LogEntriesSince(card, from)) {
                    KV_FUZZ_CHECK(entry.seq > from);
                    KV_FUZZ_CHECK(!korvn::FormatLogEntry(entry).empty());
                }
        });
    }
    if (status.Ok()) {
        KV_FUZZ_CHECK(!shown.empty());
    } else {
        KV_FUZZ_CHECK(!korvn::DescribeCardStatus(status).empty());
        file.Close();
        KV_FUZZ_CHECK(ReadCard() == bytes);
    }
    return 0;
}
