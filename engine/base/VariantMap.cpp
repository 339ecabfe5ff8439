/*
 * Keeps text-keyed values in one block, with the entries first and, above kLinearMax, an
 * open-addressed table of entry positions behind them. Look-ups go through position() or
 * sharedPosition(), which answer m_size for a missing key. Whatever moves entries to other
 * positions or another block must refill the table before the next look-up. m_stored travels with
 * m_data, so the block is given back the way it was taken.
 */
#include "engine/base/VariantMap.h"

#include <cassert>

#include <cstring>
#include <new>

#include "engine/base/ValueStore.h"

namespace engine {

namespace {

// A table slot: 0 when free, else the key's hash in the high half and position + 1 in the low half.
constexpr uint64_t slot(uint32_t hash, uint32_t at) {
    // The + 1 keeps position 0 apart from a free slot even under hash 0, which gives 1.
    return (static_cast<uint64_t>(hash) << 32) | (static_cast<uint64_t>(at) + 1);
}

}  // namespace

VariantMap::VariantMap(std::initializer_list<value_type> init) {
    reserve(init.size());
    for (const value_type& v : init) emplace(v.first, v.second);
}

VariantMap::VariantMap(const VariantMap& other) {
    if (other.m_size == 0) return;
    // m_size is still 0, so this only takes the block and clears its table; the rebuild below
    // files the copied entries.
    regrow(other.m_size);
    for (uint32_t i = 0; i < other.m_size; ++i) new (m_data + i) Entry(other.m_data[i]);
    m_size = other.m_size;
    rebuildTable();
}

VariantMap::VariantMap(VariantMap&& other) noexcept
    : m_data(other.m_data), m_size(other.m_size), m_capacity(other.m_capacity), m_stored(other.m_stored) {
    other.m_data = nullptr;
    other.m_size = other.m_capacity = 0;
    other.m_stored = false;
}

VariantMap& VariantMap::operator=(const VariantMap& other) {
    if (this != &other) {
        VariantMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VariantMap& VariantMap::operator=(VariantMap&& other) noexcept {
    if (this != &other) {
        // Taken before the old entries go: other may live inside one of them.
        Entry* data = other.m_data;
        const uint32_t size = other.m_size, capacity = other.m_capacity;
        const bool stored = other.m_stored;
        other.m_data = nullptr;
        other.m_size = other.m_capacity = 0;
        other.m_stored = false;
        clear();
        m_data = data;
        m_size = size;
        m_capacity = capacity;
        m_stored = stored;
    }
    return *this;
}

VariantMap::~VariantMap() {
    clear();
}

void VariantMap::destroyAll() noexcept {
    for (uint32_t i = 0; i < m_size; ++i) m_data[i].~Entry();
    m_size = 0;
}

// Gives the block back too, so the capacity falls to 0. The members are reset first, so the map
// already reads as empty while its old values are destroyed.
void VariantMap::clear() {
    Entry* data = m_data;
    const uint32_t size = m_size;
    const bool stored = m_stored;
    m_data = nullptr;
    m_size = m_capacity = 0;
    m_stored = false;
    for (uint32_t i = 0; i < size; ++i) data[i].~Entry();
    giveValueBlock(data, stored);
}

// Capacity 12 needs no table; 13 gives 26 - 1 = 25, a five-bit number, so 32 slots.
uint32_t VariantMap::tableSizeFor(uint32_t capacity) {
    if (capacity <= kLinearMax) return 0;
    // The power of two at or above twice the capacity: at most half the slots are ever taken.
    return 1u << (32 - __builtin_clz(capacity * 2 - 1));
}

uint64_t* VariantMap::table() const {
    return reinterpret_cast<uint64_t*>(m_data + m_capacity);
}

void VariantMap::reserve(size_t n) {
    if (n > m_capacity) regrow(static_cast<uint32_t>(n));
}

// The capacity must be at least m_size. Each entry is rebuilt in the new block, bound to the same
// key text, with its value moved. m_capacity is set before the rebuild because the table's place
// and size follow from it.
void VariantMap::regrow(uint32_t capacity) {
    const size_t bytes = capacity * sizeof(Entry) + tableSizeFor(capacity) * sizeof(uint64_t);
    bool stored = false;
    auto* data = static_cast<Entry*>(takeValueBlock(bytes, stored));
    for (uint32_t i = 0; i < m_size; ++i) {
        new (data + i) Entry(std::move(m_data[i]));
        m_data[i].~Entry();
    }
    giveValueBlock(m_data, m_stored);
    m_data = data;
    m_stored = stored;
    m_capacity = capacity;
    rebuildTable();
}

// Linear probing that wraps: with 32 slots, a hash whose low five bits are 31 tries slot 31, then
// slot 0. The search ends because at least half the slots stay free.
void VariantMap::fileInTable(uint32_t at, uint32_t hash) {
    uint64_t* t = table();
    const uint32_t mask = tableSize() - 1;
    uint32_t i = hash & mask;
    while (t[i] != 0) i = (i + 1) & mask;
    t[i] = slot(hash, at);
}

void VariantMap::rebuildTable() {
    const uint32_t size = tableSize();
    if (size == 0) return;
    std::memset(table(), 0, size * sizeof(uint64_t));
    for (uint32_t i = 0; i < m_size; ++i) fileInTable(i, VariantKey::hashOf(m_data[i].first));
}

uint32_t VariantMap::position(std::string_view key) const {
    const uint32_t size = tableSize();
    if (size == 0) {
        for (uint32_t i = 0; i < m_size; ++i) {
            if (VariantKey::sameText(m_data[i].first, key)) return i;
        }
        return m_size;
    }
    const uint32_t hash = VariantKey::hashOf(key);
    const uint64_t* t = table();
    for (uint32_t i = hash & (size - 1);; i = (i + 1) & (size - 1)) {
        if (t[i] == 0) return m_size;
        if (static_cast<uint32_t>(t[i] >> 32) != hash) continue;
        const uint32_t at = static_cast<uint32_t>(t[i]) - 1;
        if (VariantKey::sameText(m_data[at].first, key)) return at;
    }
}

// Compares the address of the pooled text, not its letters, so the key must come from a
// VariantKey; an equal string stored elsewhere is not found.
uint32_t VariantMap::sharedPosition(const std::string* key, uint32_t hash) const {
    const uint32_t size = tableSize();
    if (size == 0) {
        for (uint32_t i = 0; i < m_size; ++i) {
            if (&m_data[i].first == key) return i;
        }
        return m_size;
    }
    const uint64_t* t = table();
    for (uint32_t i = hash & (size - 1);; i = (i + 1) & (size - 1)) {
        if (t[i] == 0) return m_size;
        const uint32_t at = static_cast<uint32_t>(t[i]) - 1;
        if (&m_data[at].first == key) return at;
    }
}

// The key must not be in the map yet. With eight entries in a capacity of eight, regrow makes room
// for 16 and files those eight in a new table; the ninth is filed here.
VariantMap::iterator VariantMap::add(const VariantKey& key, Variant value) {
    if (m_size == m_capacity) regrow(m_capacity < 4 ? 4 : m_capacity * 2);
    new (m_data + m_size) Entry(key.text(), std::move(value));
    if (tableSize() != 0) fileInTable(m_size, key.hash());
    return m_data + m_size++;
}

std::pair<VariantMap::iterator, bool> VariantMap::emplace(const VariantKey& key, Variant value) {
    const uint32_t at = position(key);
    if (at != m_size) return {m_data + at, false};
    return {add(key, std::move(value)), true};
}

Variant& VariantMap::at(std::string_view key) {
    const uint32_t i = position(key);
    if (i == m_size) throw KeyNotFound();
    return m_data[i].second;
}

const Variant& VariantMap::at(std::string_view key) const {
    const uint32_t i = position(key);
    if (i == m_size) throw KeyNotFound();
    return m_data[i].second;
}

Variant& VariantMap::operator[](std::string_view key) {
    const uint32_t i = position(key);
    if (i != m_size) return m_data[i].second;
    return add(VariantKey(key), Variant())->second;
}

Variant& VariantMap::operator[](const VariantKey& key) {
    const uint32_t i = position(key);
    if (i != m_size) return m_data[i].second;
    return add(key, Variant())->second;
}

size_t VariantMap::erase(std::string_view key) {
    const uint32_t i = position(key);
    if (i == m_size) return 0;
    erase(m_data + i);
    return 1;
}

VariantMap::iterator VariantMap::erase(const_iterator it) {
    // Later entries close the gap in order: removing position 1 of 4 moves 2 and 3 to 1 and 2. An
    // entry holds a reference and cannot be assigned, so each is destroyed and built again one
    // place down. The table's positions are stale after that, hence the full rebuild.
    const auto at = static_cast<uint32_t>(it - m_data);
    m_data[at].~Entry();
    for (uint32_t j = at + 1; j < m_size; ++j) {
        new (m_data + j - 1) Entry(std::move(m_data[j]));
        m_data[j].~Entry();
    }
    --m_size;
    rebuildTable();
    return m_data + at;
}

bool VariantMap::operator==(const VariantMap& other) const {
    if (m_size != other.m_size) return false;
    for (uint32_t i = 0; i < m_size; ++i) {
        const Entry& entry = m_data[i];
        // With equal sizes and no repeated keys, finding each entry of this map in the other is
        // enough.
        const uint32_t at = other.sharedPosition(&entry.first, VariantKey::hashOf(entry.first));
        if (at == other.m_size || !(other.m_data[at].second == entry.second)) return false;
    }
    return true;
}

}  // namespace engine
