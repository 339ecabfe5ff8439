#pragma once

#include <cstdint>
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
    // Byte for byte: keys are a few letters, where a loop beats a call into the C library.
    static bool sameText(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

private:
    const std::string* m_text;
    uint32_t m_hash;
};

}  // namespace engine
