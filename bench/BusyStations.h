#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "level/machines/PourTaps.h"

// How a busy level's machines are kept at work between the timed frames.

// The first burnt food in a pan taken out, touched first as a finger would unless touch is false.
template <class Pan>
void takeOutBurnt(Pan* pan, bool touch = true) {
    const engine::VariantList& foods = pan->getMeatData();
    for (size_t i = 0; i < foods.size(); ++i) {
        if (foods[i].asMap().at("Materialstatus").asInt() != 2) continue;
        if (touch) pan->touchMaterial(static_cast<int>(i));
        pan->removeMaterial(static_cast<int>(i));
        break;
    }
}

// Raw food put into a pan through the level until the pan takes no more, holds places or was offered it
// tries times.
template <class Level, class Pan>
void addRaw(Level* level, Pan* pan, int equipment, int raw, size_t places = SIZE_MAX, int tries = INT_MAX) {
    for (int tried = 0; tried < tries && pan->getMeatData().size() < places; ++tried) {
        const size_t before = pan->getMeatData().size();
        level->MachineAddMaterial(equipment, raw);
        if (pan->getMeatData().size() == before) break;
    }
}

// A burnt food taken out of a pan and the pan filled with raw food again.
template <class Level, class Pan>
void refill(Level* level, Pan* pan, int equipment, int raw, size_t places = SIZE_MAX, int tries = INT_MAX) {
    takeOutBurnt(pan);
    addRaw(level, pan, equipment, raw, places, tries);
}

// Every cup of the taps that is full served, so that it pours anew.
inline void serveFullCups(PourTaps* taps, int fullTag) {
    for (size_t cup = 0; cup < taps->getOperateAnivec()->size(); ++cup) {
        if (taps->getOperateAnivec()->at(cup)->getTag() != fullTag) continue;
        taps->touchMaterial(static_cast<int>(cup));
        taps->removeMaterial(static_cast<int>(cup));
    }
}

// Whether every slot holds a finished product.
inline bool allMade(const engine::VariantList& slots) {
    return std::all_of(slots.begin(), slots.end(),
                       [](const engine::Variant& slot) { return slot.asMap().at("status").asInt() == 2; });
}

// Every finished product of a slot machine taken.
template <class Machine>
void takeMade(Machine* machine) {
    const engine::VariantList& slots = machine->getSlotData();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].asMap().at("status").asInt() == 2) machine->removeMaterial(static_cast<int>(slot));
    }
}

// With every slot full and nothing being made, the first product taken (touched first unless touch is
// false), so that the maker makes again.
template <class Maker>
void takeOneWhenAllMade(Maker* maker, bool touch) {
    const engine::VariantList& slots = maker->getSlotData();
    if (slots.empty() || !allMade(slots)) return;
    if (touch) maker->touchMaterial(0);
    maker->removeMaterial(0);
}

// With no slot free, the first product taken, so that the machine makes another.
template <class Machine>
void takeOneWhenNoneFree(Machine* machine) {
    if (machine->getMachineFreeindex() >= 0) return;
    machine->touchMaterial(0);
    machine->removeMaterial(0);
}
