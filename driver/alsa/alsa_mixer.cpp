/*
 * Turns each binding into a Target by taking, from a role's candidate names, the first active
 * element with the needed capability, and then reading its raw and dB range. Reads and writes go
 * through those targets. A read takes the loudest channel, or any channel switched on, maps it to
 * a level through the dB curve or the raw range, and hashes every raw value into a fingerprint; a
 * write maps a level back to the nearest raw step. Open must succeed before the other calls, and
 * the callbacks it installs set elementsChanged_, which TakeEvents reports so that the caller
 * opens the mixer again.
 */
#include "alsa/alsa_mixer.h"

#include "alsa/alsa_scale.h"
#include "card/card_devices.h"

#include <algorithm>
#include <cmath>

namespace kvalsa {

namespace {

using enum Capability;

bool IsPlayback(Capability capability) { return capability == PlaybackVolume || capability == PlaybackSwitch; }

bool HasCapability(snd_mixer_elem_t* element, Capability capability)
{
    switch (capability) {
    case PlaybackVolume:
        // Common volumes and switches count only for the playback capabilities here; a capture
        // capability needs a capture control of its own.
        return snd_mixer_selem_has_playback_volume(element) || snd_mixer_selem_has_common_volume(element);
    case CaptureVolume:
        return snd_mixer_selem_has_capture_volume(element);
    case PlaybackSwitch:
        return snd_mixer_selem_has_playback_switch(element) || snd_mixer_selem_has_common_switch(element);
    case CaptureSwitch:
        return snd_mixer_selem_has_capture_switch(element);
    }
    // Reached only for a value outside the enum.
    return false;
}

// The element has a single value for all its channels.
bool OneValueForAll(snd_mixer_elem_t* element, Capability capability)
{
    switch (capability) {
    case PlaybackVolume:
        return snd_mixer_selem_is_playback_mono(element) || snd_mixer_selem_has_playback_volume_joined(element);
    case CaptureVolume:
        return snd_mixer_selem_is_capture_mono(element) || snd_mixer_selem_has_capture_volume_joined(element);
    case PlaybackSwitch:
        return snd_mixer_selem_is_playback_mono(element) || snd_mixer_selem_has_playback_switch_joined(element);
    case CaptureSwitch:
        return snd_mixer_selem_is_capture_mono(element) || snd_mixer_selem_has_capture_switch_joined(element);
    }
    // A capability outside the enum is treated as one value for all channels.
    return true;
}

bool HasChannel(snd_mixer_elem_t* element, Capability capability, snd_mixer_selem_channel_id_t channel)
{
    return IsPlayback(capability) ? snd_mixer_selem_has_playback_channel(element, channel)
                                  : snd_mixer_selem_has_capture_channel(element, channel);
}

int GetRaw(const Target& target, snd_mixer_selem_channel_id_t channel, long& raw)
{
    // Volumes come back in raw units; a switch is reduced to 0 or 1, and raw is 0 when the switch
    // call fails.
    int on = 0;
    int result = 0;
    switch (target.capability) {
    case PlaybackVolume: return snd_mixer_selem_get_playback_volume(target.element, channel, &raw);
    case CaptureVolume: return snd_mixer_selem_get_capture_volume(target.element, channel, &raw);
    case PlaybackSwitch: result = snd_mixer_selem_get_playback_switch(target.element, channel, &on); break;
    case CaptureSwitch: result = snd_mixer_selem_get_capture_switch(target.element, channel, &on); break;
    }
    raw = on != 0 ? 1 : 0;
    return result;
}

int SetRaw(const Target& target, long raw)
{
    // Any nonzero raw value switches on, so level 5 written to a switch field sets it on.
    const int on = raw != 0 ? 1 : 0;
    // An all-channels target sets every channel with one call, so a mono or joined element, or a
    // field standing for every channel, never ends with its channels apart.
    if (target.allChannels) {
        switch (target.capability) {
        case PlaybackVolume: return snd_mixer_selem_set_playback_volume_all(target.element, raw);
        case CaptureVolume: return snd_mixer_selem_set_capture_volume_all(target.element, raw);
        case PlaybackSwitch: return snd_mixer_selem_set_playback_switch_all(target.element, on);
        case CaptureSwitch: return snd_mixer_selem_set_capture_switch_all(target.element, on);
        }
    }
    switch (target.capability) {
    case PlaybackVolume: return snd_mixer_selem_set_playback_volume(target.element, target.channel, raw);
    case CaptureVolume: return snd_mixer_selem_set_capture_volume(target.element, target.channel, raw);
    case PlaybackSwitch: return snd_mixer_selem_set_playback_switch(target.element, target.channel, on);
    case CaptureSwitch: return snd_mixer_selem_set_capture_switch(target.element, target.channel, on);
    }
    // Reached only for a capability outside the enum.
    return -EINVAL;
}

int DbOfRaw(const Target& target, long raw, long& db)
{
    // Only playback volume uses the playback dB query; any other capability asks the capture one.
    // Callers reach this only with hasDb set, and only volume targets get hasDb.
    return target.capability == PlaybackVolume ? snd_mixer_selem_ask_playback_vol_dB(target.element, raw, &db)
                                               : snd_mixer_selem_ask_capture_vol_dB(target.element, raw, &db);
}

int RawOfDb(const Target& target, long db, int direction, long& raw)
{
    // A direction of -1 asks for the raw step at or below db, and 1 for the step at or above it.
    return target.capability == PlaybackVolume
               ? snd_mixer_selem_ask_playback_dB_vol(target.element, db, direction, &raw)
               : snd_mixer_selem_ask_capture_dB_vol(target.element, db, direction, &raw);
}

void ReadScale(Target& target)
{
    const bool playback = target.capability == PlaybackVolume;
    // Switches get a fixed 0..1 range and no dB scale, because their reads and writes go by on or
    // off.
    if (!target.IsVolume()) {
        target.rawMin = 0;
        target.rawMax = 1;
        return;
    }
    // A failing range call is not checked: the fields keep their defaults of 0, and a 0..0 range
    // then reads as 0 or full by comparison with rawMax.
    if (playback)
        snd_mixer_selem_get_playback_volume_range(target.element, &target.rawMin, &target.rawMax);
    else
        snd_mixer_selem_get_capture_volume_range(target.element, &target.rawMin, &target.rawMax);
    const int db = playback ? snd_mixer_selem_get_playback_dB_range(target.element, &target.dbMin, &target.dbMax)
                            : snd_mixer_selem_get_capture_dB_range(target.element, &target.dbMin, &target.dbMax);
    // dB is used only when the query succeeds and spans a positive range; otherwise reads and
    // writes fall back to the linear raw spread.
    target.hasDb = db == 0 && target.dbMax > target.dbMin;
}

// Where a raw volume sits on the level's slider.
double FractionOfRaw(const Target& target, long raw)
{
    long db = 0;
    // A failed dB query falls back to the raw spread rather than failing the read.
    if (target.hasDb && DbOfRaw(target, raw, db) == 0)
        return FractionForDb(db, target.dbMin, target.dbMax);
    if (target.rawMax <= target.rawMin)
        return raw >= target.rawMax ? 1.0 : 0.0;
    // With raw 0..31, raw 16 gives 16/31, about 0.516.
    return static_cast<double>(raw - target.rawMin) / static_cast<double>(target.rawMax - target.rawMin);
}

// The raw volume nearest to a level: on a dB scale, whichever of the steps
// either side of the level's dB value lies nearer on the slider.
long RawForVolumeLevel(const Target& target, unsigned level, unsigned maxLevel)
{
    // Without dB, the level is spread linearly over the raw range.
    if (!target.hasDb)
        return RawForLevel(level, maxLevel, target.rawMin, target.rawMax);
    const double wanted = FractionForLevel(level, maxLevel);
    const long db = DbForFraction(wanted, target.dbMin, target.dbMax);
    // The level's dB value seldom falls on a step, so the steps rounding down and up from it are
    // both found; each one is reset to its end of the range when ALSA cannot answer.
    long below = target.rawMin;
    long above = target.rawMax;
    if (RawOfDb(target, db, -1, below) != 0)
        below = target.rawMin;
    if (RawOfDb(target, db, 1, above) != 0)
        above = target.rawMax;
    // Both candidates are compared as slider fractions, the way a later read maps them back, so
    // the write reads back as the level asked for where possible; a tie goes to the step below.
    const double belowGap = std::fabs(FractionOfRaw(target, below) - wanted);
    const double aboveGap = std::fabs(FractionOfRaw(target, above) - wanted);
    // The clamp keeps the result inside the range that ReadScale read.
    return std::clamp(aboveGap < belowGap ? above : below, target.rawMin, target.rawMax);
}

// Folds one raw value into a running hash, so ReadField can tell that a channel's raw value
// changed even when the level it rounds to did not.
std::uint32_t MixFingerprint(std::uint32_t hash, long raw)
{
    // FNV-1a over the raw value's four low bytes.
    auto value = static_cast<std::uint32_t>(raw);
    for (int i = 0; i < 4; ++i) {
        hash ^= value & 0xFFu;
        hash *= 16777619u;
        value >>= 8;
    }
    return hash;
}

// The value every fingerprint starts from before any raw value is mixed in.
constexpr std::uint32_t kFingerprintSeed = 2166136261u;

// The card's device of each source role.
constexpr struct {
    // Only these seven roles are sources; Gain, Treble and Bass have no device bit in the
    // installed mask.
    Role role;
    unsigned device;
} kSourceDevices[] = {
    {Role::Voice, korvn::kDeviceVoice}, {Role::Midi, korvn::kDeviceMidi},     {Role::Cd, korvn::kDeviceCd},
    {Role::Line, korvn::kDeviceLine},   {Role::Mic, korvn::kDeviceMic},       {Role::Master, korvn::kDeviceMaster},
    {Role::Speaker, korvn::kDeviceSpeaker},
};

snd_mixer_elem_t* FindElement(snd_mixer_t* mixer, const std::vector<ElementName>& names, Capability capability)
{
    snd_mixer_selem_id_t* id = nullptr;
    // The id lives on the stack until FindElement returns, so one id is reused for every candidate
    // name.
    snd_mixer_selem_id_alloca(&id);
    for (const ElementName& name : names) {
        snd_mixer_selem_id_set_name(id, name.name.c_str());
        snd_mixer_selem_id_set_index(id, name.index);
        snd_mixer_elem_t* element = snd_mixer_find_selem(mixer, id);
        // An inactive element, or one without the capability, is passed over for the next name; an
        // empty list, or no name matching, yields null.
        if (element != nullptr && snd_mixer_selem_is_active(element) && HasCapability(element, capability))
            return element;
    }
    return nullptr;
}

Target TargetFor(snd_mixer_t* mixer, const ElementChoices& choices, const Binding& binding)
{
    Target target;
    target.capability = binding.capability;
    target.element = FindElement(mixer, choices[static_cast<unsigned>(binding.role)], binding.capability);
    // Without an element the target keeps its defaults and is not Present, so AlsaRegisters leaves
    // that field to the shadow file.
    if (target.element == nullptr)
        return target;
    // Any channel other than Right, All included, starts on front left.
    target.channel = binding.channel == Channel::Right ? SND_MIXER_SCHN_FRONT_RIGHT : SND_MIXER_SCHN_FRONT_LEFT;
    // Falls back to all channels when the element has a single value or lacks the channel asked
    // for, so a right-channel field on a mono element still reaches the mono value.
    target.allChannels = binding.channel == Channel::All || OneValueForAll(target.element, binding.capability) ||
                         !HasChannel(target.element, binding.capability, target.channel);
    ReadScale(target);
    return target;
}

}  // namespace

bool Target::Shares(const Target& other) const
{
    // Absent targets share with nothing; otherwise it must be the same capability of the same
    // element, with either target covering all channels or both naming one channel.
    return element != nullptr && element == other.element && capability == other.capability &&
           (allChannels || other.allChannels || channel == other.channel);
}

bool Target::Couples(const Target& other) const
{
    if (Shares(other))
        return true;
    // Exclusive capture switches of one capture group couple even on different elements, because
    // switching one source on switches the others off.
    return element != nullptr && other.element != nullptr && capability == CaptureSwitch &&
           other.capability == CaptureSwitch && snd_mixer_selem_has_capture_switch_exclusive(element) &&
           snd_mixer_selem_has_capture_switch_exclusive(other.element) &&
           snd_mixer_selem_get_capture_group(element) == snd_mixer_selem_get_capture_group(other.element);
}

int AlsaMixer::Open(const std::string& device, const ElementChoices& choices)
{
    // Opening starts by closing, so a reopen after TakeEvents fails drops the old targets and the
    // installed mask first.
    Close();
    snd_mixer_t* mixer = nullptr;
    int error = snd_mixer_open(&mixer, 0);
    if (error < 0)
        return error;
    // Attaching makes the control device non-blocking, so taking events
    // never waits.
    if ((error = snd_mixer_attach(mixer, device.c_str())) < 0 ||
        (error = snd_mixer_selem_register(mixer, nullptr, nullptr)) < 0 || (error = snd_mixer_load(mixer)) < 0) {
        // On any setup failure the handle is closed here and mixer_ stays null, so IsOpen is
        // false.
        snd_mixer_close(mixer);
        return error;
    }
    mixer_ = mixer;
    // targets_ is filled in AllBindings order, which is what the index given to TargetOf means.
    for (const Binding& binding : AllBindings())
        targets_.push_back(TargetFor(mixer, choices, binding));
    for (const auto& source : kSourceDevices) {
        // A source counts as installed when its role finds an element with a playback volume,
        // whatever capabilities its bindings use.
        if (FindElement(mixer, choices[static_cast<unsigned>(source.role)], PlaybackVolume) != nullptr)
            installed_ |= 1u << source.device;
    }
    // Watched from now on: the load itself announced every element.
    snd_mixer_set_callback_private(mixer, this);
    snd_mixer_set_callback(mixer, OnMixerEvent);
    for (snd_mixer_elem_t* element = snd_mixer_first_elem(mixer); element != nullptr;
         element = snd_mixer_elem_next(element)) {
        // Each element present now gets the element callback; an element added later shows only
        // through the mixer callback, which marks the mixer changed.
        snd_mixer_elem_set_callback_private(element, this);
        snd_mixer_elem_set_callback(element, OnElementEvent);
    }
    return 0;
}

int AlsaMixer::OnMixerEvent(snd_mixer_t* mixer, unsigned mask, snd_mixer_elem_t*)
{
    // An element added after opening makes TakeEvents fail, since no target was resolved against
    // it.
    if (mask & SND_CTL_EVENT_MASK_ADD)
        static_cast<AlsaMixer*>(snd_mixer_get_callback_private(mixer))->elementsChanged_ = true;
    return 0;
}

int AlsaMixer::OnElementEvent(snd_mixer_elem_t* element, unsigned mask)
{
    // Removal is the mask with every bit set.
    if (mask == SND_CTL_EVENT_MASK_REMOVE || (mask & SND_CTL_EVENT_MASK_INFO))
        static_cast<AlsaMixer*>(snd_mixer_elem_get_callback_private(element))->elementsChanged_ = true;
    return 0;
}

void AlsaMixer::Close()
{
    // Every member goes back to its default, so a closed mixer is not open, has no targets, and a
    // later Open starts clean.
    if (mixer_ != nullptr)
        snd_mixer_close(mixer_);
    mixer_ = nullptr;
    elementsChanged_ = false;
    targets_.clear();
    installed_ = 0;
}

bool AlsaMixer::TakeEvents()
{
    // Handling the events runs the callbacks, which is how elementsChanged_ gets set; it stays set
    // until Close, so every later call fails as well.
    return mixer_ != nullptr && snd_mixer_handle_events(mixer_) >= 0 && !elementsChanged_;
}

bool AlsaMixer::ReadField(const Target& target, unsigned maxValue, FieldReading& reading) const
{
    long raw = 0;
    std::uint32_t fingerprint = kFingerprintSeed;
    if (target.allChannels) {
        // The loudest channel, or any switched on.
        bool any = false;
        // Every channel id up to SND_MIXER_SCHN_LAST is tried and the ones the element lacks are
        // skipped; each present channel is hashed, so a change on any channel changes the
        // fingerprint, not just a change on the loudest.
        for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
            const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
            if (!HasChannel(target.element, target.capability, id))
                continue;
            long value = 0;
            if (GetRaw(target, id, value) < 0)
                return false;
            // The first channel found starts the maximum; for a switch, the maximum of 0 and 1
            // means any channel is on.
            raw = any ? std::max(raw, value) : value;
            any = true;
            fingerprint = MixFingerprint(fingerprint, value);
        }
        // An element with none of the channels fails the read rather than giving 0.
        if (!any)
            return false;
    } else {
        if (GetRaw(target, target.channel, raw) < 0)
            return false;
        fingerprint = MixFingerprint(fingerprint, raw);
    }
    reading.fingerprint = fingerprint;
    // Volumes go through the dB curve or the raw spread to the nearest level; a switch reads 1
    // when on, whatever maxValue is.
    reading.value = target.IsVolume() ? LevelForFraction(FractionOfRaw(target, raw), maxValue) : (raw != 0 ? 1 : 0);
    return true;
}

bool AlsaMixer::WriteField(const Target& target, unsigned maxValue, unsigned value) const
{
    // The reverse of ReadField: a volume level goes to its nearest raw step, and a switch value to
    // 0 or 1.
    const long raw = target.IsVolume() ? RawForVolumeLevel(target, value, maxValue) : (value != 0 ? 1 : 0);
    return SetRaw(target, raw) >= 0;
}

}  // namespace kvalsa
