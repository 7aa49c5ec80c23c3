/*
 * Turns kvcard's argument list into a Command. ParseCommand calls Parse inside a try block. Every
 * helper that meets a bad argument throws BadArguments carrying the finished message, and
 * ParseCommand hands that message back as the string side of the variant. Parse dispatches on the
 * first word, checks the argument count, and fills only the fields its command kind uses. Numbers
 * go through ParseNumber with a bound chosen per field.
 */
#include "kvcard/kvcard_args.h"

#include "card/card_devices.h"
#include "card/card_image.h"

#include <limits>

namespace kvcard {

namespace {

using korvn::DeviceAt;
using korvn::DeviceForSource;

// Appended to the error for an unknown source name.
constexpr std::string_view kSourceNames = "voice, midi, cd, line, master, mic or speaker";

// Declared in an unnamed namespace, so it can be thrown and caught only within this file.
struct BadArguments {
    std::string line;
};

std::string Quote(std::string_view text) { return "'" + std::string(text) + "'"; }

// For example, Number("300", 255, "register") throws "register '300' is not a number from 0 to
// 255".
std::uint64_t Number(std::string_view text, std::uint64_t max, std::string_view what)
{
    const std::optional<std::uint64_t> number = ParseNumber(text, max);
    if (!number)
        throw BadArguments{std::string(what) + " " + Quote(text) + " is not a number from 0 to " + std::to_string(max)};
    return *number;
}

unsigned Source(std::string_view name)
{
    const std::optional<unsigned> device = DeviceForSource(name);
    if (!device)
        throw BadArguments{"unknown source " + Quote(name) + " (" + std::string(kSourceNames) + ")"};
    return *device;
}

// The counts include the command word, so "kvcard get REG" needs exactly 2.
void ExpectCount(const std::vector<std::string_view>& args, std::size_t least, std::size_t most, std::string_view form)
{
    if (args.size() < least || args.size() > most)
        throw BadArguments{"usage: " + std::string(form)};
}

// "all" and "none" count only as the whole list. Each comma-separated name sets bit 1 << device,
// so a name given twice sets one bit. An unknown name fails the whole list.
std::uint32_t SourceMask(std::string_view list)
{
    if (list == "all")
        return korvn::kAllSources;
    if (list == "none")
        return 0;
    std::uint32_t mask = 0;
    for (;;) {
        const std::size_t comma = list.find(',');
        // When no comma is left, substr(0, npos) takes the rest of the list.
        mask |= 1u << Source(list.substr(0, comma));
        if (comma == std::string_view::npos)
            return mask;
        list.remove_prefix(comma + 1);
    }
}

Command VolumeCommand(const std::vector<std::string_view>& args)
{
    ExpectCount(args, 2, 4, "kvcard volume SOURCE [L [R]]");
    Command command;
    command.device = Source(args[1]);
    // args[0] is "volume", so two arguments mean a query of the source alone.
    if (args.size() == 2) {
        command.kind = CommandKind::GetVolume;
        return command;
    }
    const korvn::DeviceInfo& info = DeviceAt(command.device);
    if (!info.stereo && args.size() == 4)
        throw BadArguments{std::string(info.sourceName) + " is mono: give one level"};
    const std::string what = "level for " + std::string(info.sourceName);
    command.kind = CommandKind::SetVolume;
    command.levels.left = static_cast<unsigned>(Number(args[2], info.maxLevel, what));
    // A single level for a stereo source sets both channels, so "kvcard volume cd 3" gives left 3
    // and right 3; a mono source keeps right at 0.
    command.levels.right = args.size() == 4 ? static_cast<unsigned>(Number(args[3], info.maxLevel, what))
                                            : (info.stereo ? command.levels.left : 0);
    return command;
}

Command Parse(const std::vector<std::string_view>& args)
{
    if (args.empty())
        throw BadArguments{"no command given; `kvcard --help` lists the commands"};
    const std::string_view name = args[0];
    Command command;
    // Help takes no count check, so any extra words are ignored.
    if (name == "--help" || name == "-h" || name == "help") {
        command.kind = CommandKind::Help;
    } else if (name == "show") {
        ExpectCount(args, 1, 1, "kvcard show");
        command.kind = CommandKind::Show;
    } else if (name == "get") {
        ExpectCount(args, 2, 2, "kvcard get REG");
        command.kind = CommandKind::Get;
        // Registers accept 0 to 255 here, in decimal or as 0x hex.
        command.reg = static_cast<unsigned>(Number(args[1], 255, "register"));
    } else if (name == "set") {
        ExpectCount(args, 3, 3, "kvcard set REG VALUE");
        command.kind = CommandKind::Set;
        command.reg = static_cast<unsigned>(Number(args[1], 255, "register"));
        command.value = static_cast<unsigned>(Number(args[2], 255, "value"));
    } else if (name == "volume") {
        command = VolumeCommand(args);
    } else if (name == "unplug" || name == "plug") {
        ExpectCount(args, 1, 1, "kvcard " + std::string(name));
        command.kind = name == "plug" ? CommandKind::Plug : CommandKind::Unplug;
    } else if (name == "fail") {
        ExpectCount(args, 2, 2, "kvcard fail N");
        command.kind = CommandKind::Fail;
        command.count = static_cast<std::uint32_t>(Number(args[1], std::numeric_limits<std::uint32_t>::max(), "count"));
    } else if (name == "sources") {
        ExpectCount(args, 2, 2, "kvcard sources all|none|LIST");
        command.kind = CommandKind::Sources;
        command.sources = SourceMask(args[1]);
    } else if (name == "reset") {
        ExpectCount(args, 1, 1, "kvcard reset");
        command.kind = CommandKind::Reset;
    } else if (name == "log") {
        command.kind = CommandKind::Log;
        // Either "log" alone or exactly "log --since SEQ"; any other form is a usage error.
        if (args.size() != 1) {
            if (args.size() != 3 || args[1] != "--since")
                throw BadArguments{"usage: kvcard log [--since SEQ]"};
            // The full 64-bit range is accepted, and LogEntriesSince returns nothing when since is
            // at or past the last entry.
            command.since = Number(args[2], std::numeric_limits<std::uint64_t>::max(), "sequence number");
        }
    } else {
        throw BadArguments{"unknown command " + Quote(name) + "; `kvcard --help` lists the commands"};
    }
    return command;
}

}  // namespace

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max)
{
    unsigned base = 10;
    // Only a 0x or 0X prefix followed by at least one more character switches to hex; "0x" alone
    // stays base 10 and fails on the 'x'. Signs, spaces and other prefixes are rejected.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t number = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        // The check number > (max - digit) / base says whether number * base + digit would pass
        // max, without overflowing. With max 255 and number 25: digit 6 gives 249 / 10 = 24, so
        // 256 is rejected, while digit 5 gives 25 and 255 is accepted. The digit > max test keeps
        // max - digit from wrapping.
        if (digit > max || number > (max - digit) / base)
            return std::nullopt;
        number = number * base + digit;
    }
    return number;
}

std::variant<Command, std::string> ParseCommand(const std::vector<std::string_view>& args)
{
    try {
        return Parse(args);
    } catch (const BadArguments& bad) {
        // Usage and range errors come back as text; no exception leaves ParseCommand for them.
        return bad.line;
    }
}

}  // namespace kvcard
