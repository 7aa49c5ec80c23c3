// Which ALSA mixer element serves each of the card's sources and controls:
// the first of a short list of usual names that the card has, unless the
// user's element file names another one (or none).
#ifndef KV_DRIVER_ALSA_ELEMENTS_H
#define KV_DRIVER_ALSA_ELEMENTS_H

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvalsa {

enum class Role : unsigned {
    Voice,
    Midi,
    Cd,
    Line,
    Master,
    Mic,
    Speaker,
    Gain,    // the recording input gain: a capture volume
    Treble,  // tone controls
    Bass,
};
inline constexpr unsigned kRoleCount = 10;

struct ElementName {
    std::string name;
    unsigned index = 0;
    friend bool operator==(const ElementName&, const ElementName&) = default;
};

// The candidates of every role, in order of preference.
using ElementChoices = std::array<std::vector<ElementName>, kRoleCount>;

// The key of a role in the element file ("voice", "midi", ..., "bass").
std::string_view RoleKey(Role role);
ElementChoices DefaultElementChoices();

// Applies an element file to the choices.  Each line is `key = Name` or
// `key = Name,index`; an empty name leaves the role without an element.
// Blank lines, lines starting with '#', unknown keys and malformed lines
// change nothing.
void ApplyElementFile(std::string_view text, ElementChoices& choices);

// $KV_ALSA_ELEMENTS, else $XDG_CONFIG_HOME/korvan16/alsa-elements, else
// $HOME/.config/korvan16/alsa-elements; nullopt when none can be named.
std::optional<std::string> ElementFilePath();

// The defaults with the element file applied, when there is one.
ElementChoices LoadElementChoices();

}  // namespace kvalsa

#endif
