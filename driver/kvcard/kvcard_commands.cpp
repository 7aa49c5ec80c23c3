#include "kvcard/kvcard_commands.h"

#include "card/card_file.h"
#include "card/card_path.h"
#include "card/card_log.h"
#include "card/card_volume.h"
#include "kvcard/kvcard_args.h"
#include "kvcard/kvcard_show.h"
#include "kvcard/kvcard_usage.h"

#include <cstdio>
#include <string>

namespace kvcard {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitCardUnusable = 1;
constexpr int kExitBadArguments = 2;

// Offers reset only when it can do what it offers: a path that cannot hold
// a card is named as the problem instead.
int CardProblem(const std::string& path, korvn::CardStatus status)
{
    bool offerReset = korvn::RecreatingMends(status);
    if (offerReset) {
        const korvn::CardStatus where = korvn::CheckPathCanHoldCard(path);
        if (!where.Ok()) {
            status = where;
            offerReset = false;
        }
    }
    std::fprintf(stderr, "kvcard: the card state file %s %s%s\n", path.c_str(),
                 korvn::DescribeCardStatus(status).c_str(), offerReset ? "; `kvcard reset` recreates the card" : "");
    return kExitCardUnusable;
}

int Reset(const std::string& path)
{
    const korvn::CardStatus where = korvn::CheckPathCanHoldCard(path);
    if (!where.Ok())
        return CardProblem(path, where);
    korvn::CardFile file;
    korvn::CardStatus status = file.Open(path);
    if (status.Ok())
        status = file.Exchange([](korvn::CardImage& card) { korvn::ResetCardToPowerOn(card); });
    file.Close();
    // In place when the file is sound, so that drivers that have it mapped
    // follow; a new file when it is not.
    if (!status.Ok() && korvn::RecreatingMends(status))
        status = korvn::CreatePowerOnCard(path, true);
    return status.Ok() ? kExitDone : CardProblem(path, status);
}

// Applies the command to the locked card; what it prints is gathered in
// `out` and written once the lock is released.
void Apply(const Command& command, korvn::CardImage& card, std::string& out)
{
    char text[32];
    switch (command.kind) {
    case CommandKind::Show:
        out = FormatCardShow(card);
        break;
    case CommandKind::Get:
        std::snprintf(text, sizeof text, "0x%02x\n", card.registers[command.reg]);
        out = text;
        break;
    case CommandKind::Set:
        card.registers[command.reg] = static_cast<std::uint8_t>(command.value);
        break;
    case CommandKind::GetVolume: {
        const korvn::Levels levels =
            korvn::LevelsFromVolumeWord(command.device, korvn::ReadVolumeWord(card.registers, command.device));
        out = std::to_string(levels.left) + " " + std::to_string(levels.right) + "\n";
        break;
    }
    case CommandKind::SetVolume:
        korvn::WriteVolumeWord(card.registers, command.device,
                               korvn::VolumeWordForLevels(command.device, command.levels));
        break;
    case CommandKind::Unplug:
        card.unplugged = 1;
        break;
    case CommandKind::Plug:
        card.unplugged = 0;
        break;
    case CommandKind::Fail:
        card.failNext = command.count;
        break;
    case CommandKind::Sources:
        card.installedSources = command.sources;
        break;
    case CommandKind::Log:
        for (const korvn::LogEntry& entry : korvn::LogEntriesSince(card, command.since))
            out.append(korvn::FormatLogEntry(entry)).append("\n");
        break;
    case CommandKind::Help:
    case CommandKind::Reset:
        break;
    }
}

}  // namespace

int RunKvcard(const std::vector<std::string_view>& args)
{
    const auto parsed = ParseCommand(args);
    if (const auto* bad = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "kvcard: %s\n", bad->c_str());
        return kExitBadArguments;
    }
    const Command& command = std::get<Command>(parsed);
    if (command.kind == CommandKind::Help) {
        std::fputs(kUsage, stdout);
        return kExitDone;
    }
    const std::string path = korvn::CardStatePath();
    if (command.kind == CommandKind::Reset)
        return Reset(path);

    korvn::CardFile file;
    korvn::CardStatus status = file.Open(path);
    std::string out;
    if (status.Ok()) {
        // Output is built under the lock, so the lock is never held while
        // writing to a pipe that may block.
        status = file.Exchange([&](korvn::CardImage& card) { Apply(command, card, out); });
    }
    if (!status.Ok())
        return CardProblem(path, status);
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitDone : kExitCardUnusable;
}

}  // namespace kvcard
