#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Variant;
class VariantMap;

// Raised by the strict look-up; the text is what the game's fatal error path prints.
class KeyNotFound : public std::out_of_range {
public:
    KeyNotFound() : std::out_of_range("unordered_map::at: key not found") {}
};

using VariantList = std::vector<Variant>;

// An int-keyed map whose strict look-up raises KeyNotFound; operator[] inserts an empty value.
template <typename Key>
class BasicVariantMap {
public:
    using Storage = std::unordered_map<Key, Variant>;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;
    using value_type = typename Storage::value_type;

    BasicVariantMap() = default;
    BasicVariantMap(std::initializer_list<value_type> init) : m_map(init) {}

    Variant& at(const Key& key);
    const Variant& at(const Key& key) const;
    Variant& operator[](const Key& key) { return m_map[key]; }

    iterator find(const Key& key) { return m_map.find(key); }
    const_iterator find(const Key& key) const { return m_map.find(key); }
    size_t count(const Key& key) const { return m_map.count(key); }
    bool contains(const Key& key) const { return m_map.find(key) != m_map.end(); }
    size_t erase(const Key& key) { return m_map.erase(key); }
    iterator erase(const_iterator it) { return m_map.erase(it); }
    std::pair<iterator, bool> insert(const value_type& v) { return m_map.insert(v); }
    template <typename... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return m_map.emplace(std::forward<Args>(args)...);
    }
    void clear() { m_map.clear(); }
    void reserve(size_t n) { m_map.reserve(n); }
    size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }

    iterator begin() { return m_map.begin(); }
    iterator end() { return m_map.end(); }
    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }

    bool operator==(const BasicVariantMap& other) const { return m_map == other.m_map; }
    bool operator!=(const BasicVariantMap& other) const { return !(*this == other); }

private:
    Storage m_map;
};

using VariantIntMap = BasicVariantMap<int>;

// The game's dynamic value: none, int, float, double, bool, text, list, text-keyed map, int-keyed map.
// Conversions follow the C library (text to int like atoi); an empty value reads 0, "" or false.
//
// Sixteen bytes: texts up to 14 bytes live inside the value, longer ones in one block of their own;
// containers are held by pointer, so a list or map keeps its address when the value holding it moves.
class Variant {
public:
    enum class Type { None, Int, Float, Double, Bool, String, List, Map, IntMap };

    Variant() = default;
    Variant(int v) : Variant(kInt) { m_num.i = v; }
    Variant(unsigned int v) : Variant(static_cast<int>(v)) {}
    Variant(float v) : Variant(kFloat) { m_num.f = v; }
    Variant(double v) : Variant(kDouble) { m_num.d = v; }
    Variant(bool v) : Variant(kBool) { m_num.b = v; }
    Variant(const char* v) { setText(v ? std::string_view(v) : std::string_view()); }
    Variant(const std::string& v) { setText(v); }
    Variant(VariantList v);
    Variant(VariantMap v);
    Variant(VariantIntMap v);

    // Text of exactly these bytes.
    static Variant fromText(std::string_view text) {
        Variant v;
        v.setText(text);
        return v;
    }

    Variant(const Variant& other) { copyFrom(other); }
    Variant(Variant&& other) noexcept {
        std::memcpy(static_cast<void*>(this), &other, sizeof(Variant));
        other.m_kind = kNone;
    }
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept {
        if (this != &other) {
            // Taken before the release: other may live inside what this value holds.
            unsigned char taken[sizeof(Variant)];
            std::memcpy(taken, static_cast<const void*>(&other), sizeof(Variant));
            other.m_kind = kNone;
            release();
            std::memcpy(static_cast<void*>(this), taken, sizeof(Variant));
        }
        return *this;
    }
    ~Variant() {
        if (m_kind >= kLongText) release();
    }

    Type getType() const;
    bool isNull() const { return m_kind == kNone; }

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // Container access: a value of another kind reads as an empty container (the const forms) or is turned
    // into an empty container of the asked kind (the mutable forms), as the game's change-in-place code
    // needs.
    const VariantList& asList() const;
    VariantList& asList();
    const VariantMap& asMap() const;
    VariantMap& asMap();
    const VariantIntMap& asIntMap() const;
    VariantIntMap& asIntMap();

    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

    // A short readable form for logs and test failures.
    std::string describe() const;

private:
    enum Kind : uint8_t { kNone, kInt, kFloat, kDouble, kBool, kShortText, kLongText, kList, kMap, kIntMap };
    static constexpr size_t kShortTextMax = 14;
    struct LongText;

    explicit Variant(Kind kind) : m_kind(kind) {}
    void setText(std::string_view text);
    std::string_view text() const;
    void copyFrom(const Variant& other);
    void release() noexcept;
    // A container's own block, from the thread's value store or the heap; unmake gives it back.
    template <typename T, typename... Args>
    T* make(Args&&... args);
    template <typename T>
    void unmake(T* held) noexcept;
    bool fromStore() const { return m_shortLength != 0; }
    void setFromStore(bool stored) { m_shortLength = stored ? 1 : 0; }

    // Byte 0 the kind; a short text has its length in byte 1 and its bytes from byte 2 on, anything else its
    // payload in the last eight bytes. For a long text or a container, byte 1 is 1 when its block came from a
    // value store (which takes it back as a whole), 0 when from the heap.
    Kind m_kind = kNone;
    uint8_t m_shortLength = 0;
    char m_shortHead[6] = {};
    union {
        int i;
        float f;
        double d;
        bool b;
        LongText* text;
        VariantList* list;
        VariantMap* map;
        VariantIntMap* intMap;
        char shortTail[8];
    } m_num{};
};

template <typename Key>
Variant& BasicVariantMap<Key>::at(const Key& key) {
    auto it = m_map.find(key);
    if (it == m_map.end()) throw KeyNotFound();
    return it->second;
}

template <typename Key>
const Variant& BasicVariantMap<Key>::at(const Key& key) const {
    auto it = m_map.find(key);
    if (it == m_map.end()) throw KeyNotFound();
    return it->second;
}

}  // namespace engine

#include "engine/base/VariantMap.h"
