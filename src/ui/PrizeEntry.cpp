/*
 * Turns prize amounts into the map form a pop-up's arguments carry, and reads one such map back
 * with both keys checked first.
 */
#include "ui/PrizeEntry.h"

#include "data/ConfigValue.h"
#include "engine/base/Log.h"

using namespace engine;

Variant PrizeEntry::toVariant() const {
    VariantMap entry;
    entry["type"] = type;
    entry["num"] = num;
    return Variant(std::move(entry));
}

PrizeEntry PrizeEntry::fromVariant(const Variant& value, size_t position) {
    const VariantMap* entry = ConfigValue::asRow(value);
    // An entry that is no map fails at "type", so the look-ups below never meet a null pointer.
    for (const char* key : {"type", "num"}) {
        if (entry && entry->contains(key)) continue;
        Log::error("UI", "prize entry %zu: no \"%s\"", position, key);
        throw KeyNotFound();
    }
    return {entry->at("type").asInt(), entry->at("num").asInt()};
}

ViewArgs PrizeEntry::listOf(int gold, int diamonds) {
    ViewArgs prizes;
    // listOf(0, 5) gives the diamonds entry alone.
    if (gold >= 1) prizes.push_back(PrizeEntry{kGold, gold}.toVariant());
    if (diamonds >= 1) prizes.push_back(PrizeEntry{kDiamonds, diamonds}.toVariant());
    return prizes;
}
