/*
 * Decides which ALSA mixer element names each role looks for. Every role starts with built-in
 * candidate names, and an optional text file can replace or clear a role's list.
 * LoadElementChoices locates that file through KV_ALSA_ELEMENTS, else XDG_CONFIG_HOME or HOME,
 * reads it whole and applies it line by line, where each line is "key = Name" or "key =
 * Name,index".
 */
#include "alsa/alsa_elements.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kvalsa {

namespace {

// A key's position is cast to Role, so this order must match Role's values.
constexpr std::array<std::string_view, kRoleCount> kRoleKeys = {
    "voice", "midi", "cd", "line", "master", "mic", "speaker", "gain", "treble", "bass"};

std::string_view Trim(std::string_view text)
{
    // Trims spaces, tabs and carriage returns at both ends; an all-blank text gives an empty view.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<Role> RoleForKey(std::string_view key)
{
    for (unsigned role = 0; role < kRoleCount; ++role) {
        if (kRoleKeys[role] == key)
            return static_cast<Role>(role);
    }
    return std::nullopt;
}

// "Name" or "Name,index"; nullopt when the index is not a number.
std::optional<ElementName> ParseElementName(std::string_view value)
{
    // The last comma splits the name from its index, so "A,B,2" gives name "A,B" and index 2.
    const auto comma = value.rfind(',');
    if (comma == std::string_view::npos)
        return ElementName{std::string(value), 0};
    const std::string_view digits = Trim(value.substr(comma + 1));
    // At most four digits, so stoul cannot overflow or throw; a sign, an inner space or a letter
    // rejects the value.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return ElementName{std::string(Trim(value.substr(0, comma))), static_cast<unsigned>(std::stoul(std::string(digits)))};
}

void ApplyLine(std::string_view line, ElementChoices& choices)
{
    line = Trim(line);
    // Blank lines, lines starting with # and lines without = or with an unknown key change
    // nothing.
    if (line.empty() || line.front() == '#')
        return;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const auto role = RoleForKey(Trim(line.substr(0, equals)));
    if (!role)
        return;
    const std::string_view value = Trim(line.substr(equals + 1));
    auto& candidates = choices[static_cast<unsigned>(*role)];
    // An empty value leaves the role with no candidates.
    if (value.empty()) {
        candidates.clear();
        return;
    }
    // A valid name replaces the whole list with that single candidate; a bad index or an empty
    // name leaves the list as it was.
    if (auto name = ParseElementName(value); name && !name->name.empty())
        candidates = {*name};
}

}  // namespace

std::string_view RoleKey(Role role) { return kRoleKeys[static_cast<unsigned>(role)]; }

ElementChoices DefaultElementChoices()
{
    auto names = [](std::initializer_list<const char*> list) {
        std::vector<ElementName> result;
        for (const char* name : list)
            result.push_back({name, 0});
        return result;
    };
    // One list per role in Role order; every built-in name uses index 0.
    return {
        names({"PCM", "Wave"}),
        names({"Synth", "MIDI", "FM"}),
        names({"CD"}),
        names({"Line"}),
        names({"Master", "Front"}),
        names({"Mic", "Front Mic"}),
        names({"Beep", "PC Speaker"}),
        names({"Capture", "ADC"}),
        names({"Treble", "Tone Control - Treble"}),
        names({"Bass", "Tone Control - Bass"}),
    };
}

void ApplyElementFile(std::string_view text, ElementChoices& choices)
{
    while (!text.empty()) {
        const auto newline = text.find('\n');
        // Without a newline, substr takes the rest of the text, so a last line with no newline is
        // still applied; later lines override earlier ones for the same key.
        ApplyLine(text.substr(0, newline), choices);
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
}

std::optional<std::string> ElementFilePath()
{
    if (const char* path = std::getenv("KV_ALSA_ELEMENTS"); path != nullptr && *path != '\0')
        return std::string(path);
    // Configuration and home directories are used only when they are absolute paths.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return std::string(config) + "/korvan16/alsa-elements";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::string(home) + "/.config/korvan16/alsa-elements";
    return std::nullopt;
}

ElementChoices LoadElementChoices()
{
    ElementChoices choices = DefaultElementChoices();
    if (const auto path = ElementFilePath()) {
        std::ifstream file(*path);
        // A missing or unreadable file leaves the defaults in place.
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            ApplyElementFile(text.str(), choices);
        }
    }
    return choices;
}

}  // namespace kvalsa
