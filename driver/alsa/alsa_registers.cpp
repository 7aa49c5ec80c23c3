/*
 * Indexes each register's bindings that found a target, and its partner registers, then serves
 * reads and writes through the mixer and the shadow file. A read observes the register's bound
 * fields, collecting their bits, the mask of bound bits and a fingerprint. It returns the shadow's
 * remembered value while that fingerprint still matches, and otherwise the mixer's bits over the
 * shadow's unbound bits. A write reads the partners first, writes each field combined with the
 * fields it shares, takes events, and stores fresh fingerprints for the register and each partner.
 */
#include "alsa/alsa_registers.h"

#include <algorithm>

namespace kvalsa {

AlsaRegisters::AlsaRegisters(AlsaMixer& mixer) : mixer_(mixer)
{
    const auto bindings = AllBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // Targets without an element get no entry, so their bits stay unmapped and live only in
        // the shadow file.
        if (mixer_.TargetOf(i).Present())
            bindings_[bindings[i].reg].push_back(i);
    }
    // A register's partners are the other registers whose values a write to
    // it can change on the mixer.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        for (std::size_t j = 0; j < bindings.size(); ++j) {
            const std::uint8_t reg = bindings[i].reg;
            const std::uint8_t other = bindings[j].reg;
            // Bindings of the same register are skipped, and a partner is added once however many
            // of its bindings couple.
            if (reg == other || !mixer_.TargetOf(i).Couples(mixer_.TargetOf(j)))
                continue;
            auto& partners = partners_[reg];
            if (std::find(partners.begin(), partners.end(), other) == partners.end())
                partners.push_back(other);
        }
    }
}

bool AlsaRegisters::Observe(std::uint8_t reg, Observation& observation) const
{
    observation = {};
    for (const std::size_t index : bindings_[reg]) {
        const Binding& binding = AllBindings()[index];
        FieldReading reading;
        if (!mixer_.ReadField(mixer_.TargetOf(index), binding.MaxValue(), reading))
            return false;
        // Each field is shifted to its bit position; the fingerprint mixes the fields in binding
        // order, so the same raw values give the same number.
        observation.bits |= static_cast<std::uint8_t>(reading.value << binding.shift);
        observation.mapped |= binding.Mask();
        observation.fingerprint = observation.fingerprint * 31u + reading.fingerprint;
    }
    return true;
}

bool AlsaRegisters::Read(ShadowFile& shadow, std::uint8_t reg, std::uint8_t& value) const
{
    Observation now;
    ShadowRecord record{};
    if (!Observe(reg, now) || !shadow.Read(reg, record))
        return false;
    // The remembered value is used only while the mixer holds exactly the raw values seen right
    // after that write; a change by another program alters the fingerprint.
    if (record.written && record.fingerprint == now.fingerprint)
        value = record.value;
    else
        value = static_cast<std::uint8_t>((now.bits & now.mapped) | (record.value & ~now.mapped));
    return true;
}

unsigned AlsaRegisters::CombinedField(std::size_t binding, std::uint8_t reg, std::uint8_t value,
                                      const std::vector<std::pair<std::uint8_t, std::uint8_t>>& partners) const
{
    const Target& target = mixer_.TargetOf(binding);
    unsigned combined = AllBindings()[binding].FieldOf(value);
    auto consider = [&](std::uint8_t owner, std::uint8_t ownerValue) {
        for (const std::size_t other : bindings_[owner]) {
            if (mixer_.TargetOf(other).Shares(target))
                combined = std::max(combined, AllBindings()[other].FieldOf(ownerValue));
        }
    };
    consider(reg, value);
    for (const auto& [partner, partnerValue] : partners)
        consider(partner, partnerValue);
    return combined;
}

bool AlsaRegisters::Write(ShadowFile& shadow, std::uint8_t reg, std::uint8_t value)
{
    // The partners keep the values they read as now.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> partners;
    // A failing partner read stops the write before any field changes.
    for (const std::uint8_t partner : partners_[reg]) {
        std::uint8_t current = 0;
        if (!Read(shadow, partner, current))
            return false;
        partners.emplace_back(partner, current);
    }
    // Switches going off first: in an exclusive capture group, switching
    // one source on is what moves the selection.
    std::vector<std::pair<std::size_t, unsigned>> fields;
    for (const std::size_t index : bindings_[reg])
        fields.emplace_back(index, CombinedField(index, reg, value, partners));
    // The sort is stable, so bindings keep their order within the off group and within the on
    // group.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return (a.second != 0) < (b.second != 0); });
    for (const auto& [index, field] : fields) {
        if (!mixer_.WriteField(mixer_.TargetOf(index), AllBindings()[index].MaxValue(), field))
            return false;
    }
    // What the mixer made of the write: an exclusive capture source, say,
    // switches its other sources off, which shows only through events.
    if (!mixer_.TakeEvents())
        return false;
    auto remember = [&](std::uint8_t owner, std::uint8_t ownerValue) {
        Observation after;
        // The record keeps the value written, a written flag and the fingerprint seen after the
        // events, which Read later compares with.
        return Observe(owner, after) && shadow.Write(owner, ShadowRecord{ownerValue, 1, {0, 0}, after.fingerprint});
    };
    if (!remember(reg, value))
        return false;
    // Partners are stored with the value they read before the write, so they keep reading it back
    // until their mixer values change.
    for (const auto& [partner, partnerValue] : partners) {
        if (!remember(partner, partnerValue))
            return false;
    }
    return true;
}

}  // namespace kvalsa
