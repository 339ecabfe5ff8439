#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Variant.h"
#include "engine/base/VariantKey.h"

namespace engine {

// A text-keyed map whose strict look-up raises KeyNotFound; operator[] inserts an empty value.
//
// The entries sit in one block in the order they were added, each a shared key and a value. A map of a few
// entries is searched in order; a larger one also keeps a hash table in the same block. Iteration order
// carries no meaning. Adding or removing an entry may move the values (a container held by a value stays
// where it is); never keep a reference to a value across a change of the map.
class VariantMap {
public:
    using key_type = std::string;
    using mapped_type = Variant;
    // What goes in: a key and a value of their own.
    using value_type = std::pair<const std::string, Variant>;
    // What lives in the map and what its iterators reach: the shared key and the value.
    using Entry = std::pair<const std::string&, Variant>;
    using iterator = Entry*;
    using const_iterator = const Entry*;
    using size_type = size_t;

    VariantMap() noexcept = default;
    VariantMap(std::initializer_list<value_type> init);
    VariantMap(const VariantMap& other);
    VariantMap(VariantMap&& other) noexcept;
    VariantMap& operator=(const VariantMap& other);
    VariantMap& operator=(VariantMap&& other) noexcept;
    ~VariantMap();

    Variant& at(std::string_view key);
    const Variant& at(std::string_view key) const;
    Variant& operator[](std::string_view key);
    Variant& operator[](const VariantKey& key);

    iterator find(std::string_view key) { return m_data + position(key); }
    const_iterator find(std::string_view key) const { return m_data + position(key); }
    iterator find(const VariantKey& key) { return m_data + position(key); }
    const_iterator find(const VariantKey& key) const { return m_data + position(key); }
    size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
    bool contains(std::string_view key) const { return position(key) != m_size; }
    size_t erase(std::string_view key);
    iterator erase(const_iterator it);
    std::pair<iterator, bool> insert(const value_type& v) { return emplace(VariantKey(v.first), v.second); }
    // A key that is there already keeps its value.
    std::pair<iterator, bool> emplace(const VariantKey& key, Variant value);
    // Adds an entry under a key the map does not hold yet, without looking: for builders that know their
    // keys are distinct (a table row's columns, a record whose repeated keys were already dropped).
    void appendNew(const VariantKey& key, Variant&& value) {
        assert(position(key) == m_size && "appendNew under a key the map holds");
        // Inline, without a by-value copy of the value: a table's reader adds every column of every row here.
        if (m_size == m_capacity) regrow(m_capacity < 4 ? 4 : m_capacity * 2);
        new (m_data + m_size) Entry(key.text(), std::move(value));
        if (m_capacity > kLinearMax) fileInTable(m_size, key.hash());
        ++m_size;
    }
    template <typename K, typename... Args,
              typename = std::enable_if_t<std::is_convertible_v<const K&, std::string_view>>>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        const std::string_view text(key);
        const uint32_t at = position(text);
        if (at != m_size) return {m_data + at, false};
        return {add(VariantKey(text), Variant(std::forward<Args>(args)...)), true};
    }
    void clear();
    void reserve(size_t n);
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }
    const_iterator cbegin() const { return m_data; }
    const_iterator cend() const { return m_data + m_size; }

    // The same keys with equal values, whatever the order.
    bool operator==(const VariantMap& other) const;
    bool operator!=(const VariantMap& other) const { return !(*this == other); }

private:
    // Maps up to this size are searched in order, without a hash table.
    static constexpr uint32_t kLinearMax = 12;

    // Positions run from 0; m_size when the key is not there.
    uint32_t position(std::string_view key) const;
    uint32_t position(const VariantKey& key) const { return sharedPosition(&key.text(), key.hash()); }
    uint32_t sharedPosition(const std::string* key, uint32_t hash) const;
    iterator add(const VariantKey& key, Variant value);
    void regrow(uint32_t capacity);
    uint64_t* table() const;
    uint32_t tableSize() const { return tableSizeFor(m_capacity); }
    static uint32_t tableSizeFor(uint32_t capacity);
    void fileInTable(uint32_t at, uint32_t hash);
    void rebuildTable();
    void destroyAll() noexcept;

    Entry* m_data = nullptr;
    uint32_t m_size = 0;
    uint32_t m_capacity = 0;
    bool m_stored = false;  // m_data came from a value store
};

}  // namespace engine
