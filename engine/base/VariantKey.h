#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

// A map key held once per process: every map that uses the text refers to the same immortal copy, so a key
// costs a reference per entry and two keys are the same exactly when they are the same object. The set of
// texts is the game's column and member names and the decimal ids of its indexes, so it stays small.
// Thread-safe.
class VariantKey {
public:
    explicit VariantKey(std::string_view text);

    const std::string& text() const { return *m_text; }
    uint32_t hash() const { return m_hash; }
    bool operator==(const VariantKey& other) const { return m_text == other.m_text; }
    bool operator!=(const VariantKey& other) const { return m_text != other.m_text; }

    // The hash every key of that text carries.
    static uint32_t hashOf(std::string_view text);
    // Byte for byte, eight at a time: keys are a few to a few dozen letters, where words beat a call into
    // the C library. Every byte read lies inside both texts (the last word may overlap the one before).
    static bool sameText(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8)
                if (word<uint64_t>(p + i) != word<uint64_t>(q + i)) return false;
            return word<uint64_t>(p + n - 8) == word<uint64_t>(q + n - 8);
        }
        if (n >= 4)
            return word<uint32_t>(p) == word<uint32_t>(q) &&
                   word<uint32_t>(p + n - 4) == word<uint32_t>(q + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (p[i] != q[i]) return false;
        return true;
    }

private:
    template <typename Word>
    static Word word(const char* at) {
        Word w;
        std::memcpy(&w, at, sizeof w);
        return w;
    }

    const std::string* m_text;
    uint32_t m_hash;
};

}  // namespace engine
