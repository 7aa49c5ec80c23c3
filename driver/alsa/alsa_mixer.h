// The ALSA mixer of one device, seen through the register fields it can
// serve: opens it, finds the element of every role, and reads and writes a
// field as a level (volumes) or a bit (switches).
#ifndef KV_DRIVER_ALSA_MIXER_H
#define KV_DRIVER_ALSA_MIXER_H

#include "alsa/alsa_bindings.h"
#include "alsa/alsa_elements.h"

#include <alsa/asoundlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kvalsa {

// Where one field lives on the mixer: an element's capability on one
// channel, or on all of them when the element has one value for all (mono
// or joined) or the field stands for every channel.
struct Target {
    snd_mixer_elem_t* element = nullptr;  // null: no counterpart
    Capability capability = Capability::PlaybackVolume;
    bool allChannels = false;
    snd_mixer_selem_channel_id_t channel = SND_MIXER_SCHN_FRONT_LEFT;
    long rawMin = 0;
    long rawMax = 0;
    bool hasDb = false;
    long dbMin = 0;
    long dbMax = 0;

    bool Present() const { return element != nullptr; }
    bool IsVolume() const
    {
        return capability == Capability::PlaybackVolume || capability == Capability::CaptureVolume;
    }
    // The two fields hold one value on the card.
    bool Shares(const Target& other) const;
    // Setting one may change the other: they share a value, or they are
    // sources of one exclusive capture group.
    bool Couples(const Target& other) const;
};

// What a field's target holds now: the field's value and a fingerprint of
// the raw values behind it.
struct FieldReading {
    unsigned value = 0;
    std::uint32_t fingerprint = 0;
};

class AlsaMixer {
public:
    AlsaMixer() = default;
    AlsaMixer(const AlsaMixer&) = delete;
    AlsaMixer& operator=(const AlsaMixer&) = delete;
    ~AlsaMixer() { Close(); }

    // Opens the device's mixer and resolves one target per binding of
    // AllBindings(), in its order.  Returns an ALSA error code, 0 on success.
    int Open(const std::string& device, const ElementChoices& choices);
    void Close();
    bool IsOpen() const { return mixer_ != nullptr; }

    // Takes the events the card queued since the last call, so that the
    // values read next are current.  False when the device is gone, or when
    // its elements changed (added, removed, new ranges): the targets found
    // at opening no longer hold, and the mixer must be opened again.
    bool TakeEvents();

    // Bit n set: the source of the card's device n has a playback volume.
    std::uint32_t InstalledSources() const { return installed_; }

    const Target& TargetOf(std::size_t binding) const { return targets_[binding]; }
    bool ReadField(const Target& target, unsigned maxValue, FieldReading& reading) const;
    bool WriteField(const Target& target, unsigned maxValue, unsigned value) const;

private:
    static int OnMixerEvent(snd_mixer_t* mixer, unsigned mask, snd_mixer_elem_t* element);
    static int OnElementEvent(snd_mixer_elem_t* element, unsigned mask);

    snd_mixer_t* mixer_ = nullptr;
    bool elementsChanged_ = false;
    std::vector<Target> targets_;
    std::uint32_t installed_ = 0;
};

}  // namespace kvalsa

#endif
