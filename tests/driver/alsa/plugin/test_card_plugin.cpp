// An ALSA control plugin that serves one of the test cards from a shared
// state file.  Configured as
//   ctl.NAME { type kvtest  state "/path/to/file"  layout "codec" }
// The file is created at the layout's initial values when missing.
#include "test_card_layouts.h"
#include "test_card_state.h"

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <span>
#include <string>

namespace kvtest_alsa {
namespace {

// Per-handle state of one opened card. ext is what alsa-lib calls back through, and its
// private_data points back here. controls is the layout, and state maps the shared file that every
// handle of the card reads and writes. seen and seenHidden hold the generations and
// removed-control mask this handle has already reported, so each handle gets its own events.
struct TestCard {
    snd_ctl_ext_t ext{};
    std::span<const TestControl> controls;
    TestCardState* state = nullptr;
    std::uint32_t seen[kMaxControls] = {};
    std::uint32_t seenHidden = 0;

    // A set bit in the shared hidden mask takes that control away.
    bool Shown(unsigned control) const { return ((state->hidden >> control) & 1u) == 0; }
};

TestCard& CardOf(snd_ctl_ext_t* ext) { return *static_cast<TestCard*>(ext->private_data); }

// Opens or creates the state file with mode 0600, sizes it to one TestCardState, and maps it
// shared so every process sees the same values. A new file comes zero-filled from ftruncate, fails
// the magic check, and is set to the layout's initial values; an existing file keeps its values.
// The descriptor is closed once mapped, since the mapping stays valid without it. Returns null on
// any failure.
TestCardState* MapState(const char* path, std::span<const TestControl> controls)
{
    const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    if (ftruncate(fd, sizeof(TestCardState)) != 0) {
        close(fd);
        return nullptr;
    }
    void* map = mmap(nullptr, sizeof(TestCardState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return nullptr;
    auto* state = static_cast<TestCardState*>(map);
    if (state->magic != kStateMagic)
        InitialiseState(*state, controls);
    return state;
}

// Order matters. An absent card answers -ENODEV for every control, then an unknown or hidden
// control answers -ENOENT, and only then does the control chosen to fail answer -EIO.
int Check(const TestCard& card, snd_ctl_ext_key_t key)
{
    if (!card.state->present)
        return -ENODEV;
    if (key >= card.controls.size() || !card.Shown(static_cast<unsigned>(key)))
        return -ENOENT;
    if (card.state->failControl == static_cast<std::int32_t>(key))
        return -EIO;
    return 0;
}

// Releases what the plugin's open took: the mapping, the event descriptor and the card itself.
void Close(snd_ctl_ext_t* ext)
{
    TestCard* card = &CardOf(ext);
    munmap(card->state, sizeof(TestCardState));
    close(ext->poll_fd);
    delete card;
}

// Counts only shown controls, so the list shrinks while a control is removed.
int ElemCount(snd_ctl_ext_t* ext)
{
    const TestCard& card = CardOf(ext);
    int count = 0;
    for (unsigned i = 0; i < card.controls.size(); ++i)
        count += card.Shown(i) ? 1 : 0;
    return count;
}

int ElemList(snd_ctl_ext_t* ext, unsigned offset, snd_ctl_elem_id_t* id)
{
    const TestCard& card = CardOf(ext);
    for (unsigned i = 0; i < card.controls.size(); ++i) {
        if (!card.Shown(i))
            continue;
        // The offset counts shown controls only: with control 1 hidden, offset 1 names control 2.
        if (offset-- == 0) {
            snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
            snd_ctl_elem_id_set_name(id, card.controls[i].name);
            return 0;
        }
    }
    // The offset is past the last shown control.
    return -EINVAL;
}

snd_ctl_ext_key_t FindElem(snd_ctl_ext_t* ext, const snd_ctl_elem_id_t* id)
{
    const TestCard& card = CardOf(ext);
    const char* name = snd_ctl_elem_id_get_name(id);
    for (unsigned i = 0; i < card.controls.size(); ++i) {
        // Controls are matched by name alone, and a hidden control is not found.
        if (card.Shown(i) && std::strcmp(card.controls[i].name, name) == 0)
            return i;
    }
    return SND_CTL_EXT_KEY_NOT_FOUND;
}

int GetAttribute(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, int* type, unsigned* access, unsigned* count)
{
    const TestCard& card = CardOf(ext);
    // There is no presence check, so a known control's attributes are given even while the card is
    // absent or the control is hidden.
    if (key >= card.controls.size())
        return -EINVAL;
    const TestControl& control = card.controls[key];
    switch (control.type) {
    case ControlType::Integer: *type = SND_CTL_ELEM_TYPE_INTEGER; break;
    case ControlType::Boolean: *type = SND_CTL_ELEM_TYPE_BOOLEAN; break;
    case ControlType::Enumerated: *type = SND_CTL_ELEM_TYPE_ENUMERATED; break;
    }
    *access = SND_CTL_EXT_ACCESS_READWRITE;
    // Only controls with a dB scale offer a TLV, which is read through ReadTlv.
    if (control.dbStep != 0)
        *access |= SND_CTL_EXT_ACCESS_TLV_READ | SND_CTL_EXT_ACCESS_TLV_CALLBACK;
    *count = control.channels;
    return 0;
}

int GetIntegerInfo(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* min, long* max, long* step)
{
    const TestControl& control = CardOf(ext).controls[key];
    *min = control.min;
    *max = control.max;
    *step = 1;
    return 0;
}

int GetEnumeratedInfo(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, unsigned* items)
{
    *items = CardOf(ext).controls[key].itemCount;
    return 0;
}

int GetEnumeratedName(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, unsigned item, char* name, size_t size)
{
    const TestControl& control = CardOf(ext).controls[key];
    if (item >= control.itemCount || size == 0)
        return -EINVAL;
    // Copies at most size − 1 characters and always terminates the name, so a long item name is
    // cut short.
    std::strncpy(name, control.items[item], size - 1);
    name[size - 1] = '\0';
    return 0;
}

// Shared by integer and enumerated reads; T is long or unsigned to match the callback's array.
// Check runs first, so absent, hidden and failing controls fail without touching the values.
template <class T>
int ReadValues(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, T* values)
{
    const TestCard& card = CardOf(ext);
    if (const int error = Check(card, key); error != 0)
        return error;
    for (unsigned c = 0; c < card.controls[key].channels; ++c)
        values[c] = static_cast<T>(card.state->values[key][c]);
    return 0;
}

template <class T>
int WriteValues(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, const T* values)
{
    TestCard& card = CardOf(ext);
    if (const int error = Check(card, key); error != 0)
        return error;
    const TestControl& control = card.controls[key];
    bool changed = false;
    // Each channel is range-checked before it is stored.
    for (unsigned c = 0; c < control.channels; ++c) {
        const long value = static_cast<long>(values[c]);
        if (value < control.min || value > control.max)
            return -EINVAL;
        changed |= card.state->values[key][c] != value;
        card.state->values[key][c] = static_cast<std::int32_t>(value);
    }
    // The generation moves only on a real change, so writing the same value raises no event in any
    // handle. It is bumped atomically because other processes map the same file.
    if (changed)
        __atomic_add_fetch(&card.state->generation[key], 1, __ATOMIC_SEQ_CST);
    // 1 tells alsa-lib the value changed, and 0 that it did not.
    return changed ? 1 : 0;
}

int ReadInteger(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* values) { return ReadValues(ext, key, values); }
int ReadEnumerated(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, unsigned* items) { return ReadValues(ext, key, items); }
int WriteInteger(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* values) { return WriteValues(ext, key, values); }
int WriteEnumerated(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, unsigned* items)
{
    return WriteValues(ext, key, items);
}

void SubscribeEvents(snd_ctl_ext_t* ext, int subscribe)
{
    TestCard& card = CardOf(ext);
    // Subscribing records the current generations and mask, so only changes made afterwards become
    // events. Unsubscribing has nothing to undo.
    if (subscribe) {
        for (unsigned i = 0; i < kMaxControls; ++i)
            card.seen[i] = __atomic_load_n(&card.state->generation[i], __ATOMIC_SEQ_CST);
        card.seenHidden = card.state->hidden;
    }
}

void SetEventId(const TestCard& card, unsigned control, snd_ctl_elem_id_t* id)
{
    snd_ctl_elem_id_clear(id);
    snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_id_set_name(id, card.controls[control].name);
}

// One event per call, as the kernel queues them: a control that went or
// came back since this handle last looked, else a value event for every
// control whose generation moved.
int ReadEvent(snd_ctl_ext_t* ext, snd_ctl_elem_id_t* id, unsigned* mask)
{
    TestCard& card = CardOf(ext);
    // An absent card fails event reads too.
    if (!card.state->present)
        return -ENODEV;
    const std::uint32_t hidden = card.state->hidden;
    for (unsigned i = 0; i < card.controls.size(); ++i) {
        const std::uint32_t bit = 1u << i;
        if ((hidden & bit) == (card.seenHidden & bit))
            continue;
        // Flipping the seen bit reports each removal or return once, and before any value event.
        card.seenHidden ^= bit;
        SetEventId(card, i, id);
        *mask = (hidden & bit) != 0 ? SND_CTL_EVENT_MASK_REMOVE : SND_CTL_EVENT_MASK_ADD;
        return 1;
    }
    for (unsigned i = 0; i < card.controls.size(); ++i) {
        const std::uint32_t now = __atomic_load_n(&card.state->generation[i], __ATOMIC_SEQ_CST);
        if (now == card.seen[i])
            continue;
        // The generation is taken as seen even for a hidden control, so its value changes raise no
        // later event.
        card.seen[i] = now;
        if (!card.Shown(i))
            continue;
        SetEventId(card, i, id);
        *mask = SND_CTL_EVENT_MASK_VALUE;
        return 1;
    }
    // -EAGAIN means no event is pending.
    return -EAGAIN;
}

int ReadTlv(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, int opFlag, unsigned /*numid*/, unsigned* tlv,
            unsigned size)
{
    const TestCard& card = CardOf(ext);
    // Only reads (opFlag 0) of controls with a dB scale are served.
    if (opFlag != 0 || key >= card.controls.size() || card.controls[key].dbStep == 0)
        return -ENXIO;
    if (size < 4 * sizeof(unsigned))
        return -ENOMEM;
    const TestControl& control = card.controls[key];
    // A DB_SCALE TLV: its type, the payload length in bytes, the minimum in hundredths of a dB,
    // and the step with the mute flag clear. Master's -9450 and 150 cover raw 0..63 as -94.5..0
    // dB.
    tlv[0] = SND_CTL_TLVT_DB_SCALE;
    tlv[1] = 2 * sizeof(unsigned);
    // Cast through int so a negative minimum keeps its two's complement bits.
    tlv[2] = static_cast<unsigned>(static_cast<int>(control.dbMin));
    tlv[3] = static_cast<unsigned>(control.dbStep);
    return 0;
}

// Boolean controls use the integer callbacks. Value types the layouts do not use, and the poll
// callbacks, are left null.
constexpr snd_ctl_ext_callback_t kCallbacks = {
    .close = Close,
    .elem_count = ElemCount,
    .elem_list = ElemList,
    .find_elem = FindElem,
    .free_key = nullptr,
    .get_attribute = GetAttribute,
    .get_integer_info = GetIntegerInfo,
    .get_integer64_info = nullptr,
    .get_enumerated_info = GetEnumeratedInfo,
    .get_enumerated_name = GetEnumeratedName,
    .read_integer = ReadInteger,
    .read_integer64 = nullptr,
    .read_enumerated = ReadEnumerated,
    .read_bytes = nullptr,
    .read_iec958 = nullptr,
    .write_integer = WriteInteger,
    .write_integer64 = nullptr,
    .write_enumerated = WriteEnumerated,
    .write_bytes = nullptr,
    .write_iec958 = nullptr,
    .subscribe_events = SubscribeEvents,
    .read_event = ReadEvent,
    .poll_descriptors_count = nullptr,
    .poll_descriptors = nullptr,
    .poll_revents = nullptr,
};

// Returns the first child of conf with that id whose value is a string, or null. The string
// belongs to the configuration tree.
const char* StringField(snd_config_t* conf, const char* key)
{
    snd_config_iterator_t i, next;
    snd_config_for_each(i, next, conf) {
        snd_config_t* node = snd_config_iterator_entry(i);
        const char* id = nullptr;
        const char* value = nullptr;
        if (snd_config_get_id(node, &id) == 0 && std::strcmp(id, key) == 0 &&
            snd_config_get_string(node, &value) == 0)
            return value;
    }
    return nullptr;
}

}  // namespace
}  // namespace kvtest_alsa

// The plugin's entry point. The state field names the shared file and is required; layout is
// optional, and any value but master gives the codec. A card marked absent refuses to open with
// -ENODEV, as an unplugged card would. Every failure path releases what was taken.
extern "C" SND_CTL_PLUGIN_DEFINE_FUNC(kvtest)
{
    using namespace kvtest_alsa;
    (void)root;
    const char* path = StringField(conf, "state");
    if (path == nullptr)
        return -EINVAL;
    // nothrow new, so a failed allocation becomes -ENOMEM instead of an exception crossing the C
    // interface.
    auto* card = new (std::nothrow) TestCard;
    if (card == nullptr)
        return -ENOMEM;
    const char* layout = StringField(conf, "layout");
    card->controls = LayoutNamed(layout);
    card->state = MapState(path, card->controls);
    if (card->state == nullptr || !card->state->present) {
        if (card->state != nullptr)
            munmap(card->state, sizeof(TestCardState));
        delete card;
        return -ENODEV;
    }
    snd_ctl_ext_t& ext = card->ext;
    ext.version = SND_CTL_EXT_VERSION;
    ext.card_idx = 0;
    // ext was value-initialised, so copying at most size − 1 characters leaves each name
    // terminated.
    std::strncpy(ext.id, "KvTest", sizeof ext.id - 1);
    std::strncpy(ext.driver, "kvtest", sizeof ext.driver - 1);
    std::strncpy(ext.name, "Korvan test card", sizeof ext.name - 1);
    std::strncpy(ext.longname, "Korvan test card (shared state file)", sizeof ext.longname - 1);
    std::strncpy(ext.mixername, layout != nullptr ? layout : "codec", sizeof ext.mixername - 1);
    // Nothing is ever signalled: readers take events when they ask for them.
    ext.poll_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    ext.callback = &kCallbacks;
    ext.private_data = card;
    ext.tlv.c = ReadTlv;
    // On success alsa-lib owns the handle and calls Close when the handle is closed; on failure
    // everything is released here.
    const int error = snd_ctl_ext_create(&ext, name, mode);
    if (error < 0) {
        close(ext.poll_fd);
        munmap(card->state, sizeof(TestCardState));
        delete card;
        return error;
    }
    *handlep = ext.handle;
    return 0;
}
// Exports the entry under the symbol name alsa-lib looks up for plugin type kvtest.
SND_CTL_PLUGIN_SYMBOL(kvtest)
