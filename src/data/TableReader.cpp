/*
 * Builds configuration values from a stream of JSON events, which parseInsitu gets from the reader
 * and convert produces by walking a parsed document. Finished values pile up on one flat stack,
 * m_members, while m_open records where each unfinished container begins on it. Closing a
 * container folds its part of the stack into one map or list, which becomes a member of the
 * container around it, or m_root if there is none. Key decides whether the value that follows is
 * kept, so it must come directly before that value.
 */
#include "data/TableReader.h"

#include <rapidjson/document.h>

#include <climits>
#include <cstring>
#include <string_view>

#include "data/ConfigTableKeys.h"
#include "engine/base/JsonReader.h"

using namespace engine;

namespace {

// The length and three letters tell the keys of one list apart nearly always; a clash costs one more probe.
uint32_t keyHash(std::string_view key) {
    const size_t n = key.size();
    if (n == 0) return 0;
    const auto at = [&key](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(key[i])); };
    return static_cast<uint32_t>(n) * 0x9E3779B1u ^ at(0) * 0x85EBCA77u ^ at(n - 1) * 0xC2B2AE3Du ^
           at(n / 2) * 0x27D4EB2Fu;
}

}  // namespace

TableReader::TableReader(const ConfigTableKeys* keys, int maxNesting) : m_maxNesting(maxNesting) {
    if (!keys) return;
    // At least four slots per key, so that probing always meets a free one and ends, and a power
    // of two, so that size - 1 serves as the mask: 10 keys get 64 slots.
    size_t size = 16;
    while (size < static_cast<size_t>(keys->count) * 4) size *= 2;
    m_keyTable.assign(size, 0);
    m_followedBy.assign(static_cast<size_t>(keys->count) + 1, -1);
    m_sharedKeys.reserve(static_cast<size_t>(keys->count));
    for (int i = 0; i < keys->count; ++i) {
        const std::string_view key(keys->keys[i]);
        m_sharedKeys.emplace_back(key);
        size_t slot = keyHash(key) & (size - 1);
        while (m_keyTable[slot] != 0) slot = (slot + 1) & (size - 1);
        m_keyTable[slot] = static_cast<uint32_t>(i) + 1;
    }
}

int16_t TableReader::keyIndex(const char* text, rapidjson::SizeType length) const {
    if (m_keyTable.empty() || length == 0) return -1;
    const std::string_view key(text, length);
    const size_t mask = m_keyTable.size() - 1;
    for (size_t slot = keyHash(key) & mask; m_keyTable[slot] != 0; slot = (slot + 1) & mask) {
        const uint32_t at = m_keyTable[slot] - 1;
        if (VariantKey::sameText(key, m_sharedKeys[at].text())) return static_cast<int16_t>(at);
    }
    return -1;
}

bool TableReader::parseInsitu(char* text) {
    if (engine::JsonReader::readInsitu(text, *this, m_error)) return true;
    m_parseError = true;
    m_tooDeep = m_tooDeep || m_error.tooDeep;
    // A failure can leave containers half built, so the stacks and the root are emptied and
    // value() holds nothing partial.
    m_open.clear();
    m_members.clear();
    m_root = Variant();
    return false;
}

void TableReader::convert(const rapidjson::Value& value) {
    // Walked with a stack of its own: a deep document must not run out of the thread's stack.
    struct Step {
        const rapidjson::Value* container;
        rapidjson::SizeType next;
    };
    std::vector<Step> steps;
    auto visit = [&](const rapidjson::Value& v) {
        if (v.IsObject() || v.IsArray()) {
            start(v.IsObject());
            // A container this reader drops is not walked.
            if (m_dropDepth > 0)
                end();
            else
                steps.push_back({&v, 0});
        } else if (v.IsString()) {
            String(v.GetString(), v.GetStringLength(), false);
        } else if (v.IsInt()) {
            Int(v.GetInt());
        } else if (v.IsDouble()) {
            Double(v.GetDouble());
        } else {
            Null();
        }
    };
    visit(value);
    while (!steps.empty()) {
        const rapidjson::Value& container = *steps.back().container;
        // The index moves on before the visit, because visit may push to steps and so move its
        // elements. The reference above stays good: it points into the document, not into steps.
        const rapidjson::SizeType at = steps.back().next++;
        if (container.IsObject()) {
            if (at == container.MemberCount()) {
                steps.pop_back();
                end();
                continue;
            }
            const auto& member = container.MemberBegin()[at];
            Key(member.name.GetString(), member.name.GetStringLength(), false);
            // The refused member's value is never visited, so the flag is cleared here; left set,
            // it would drop a later value instead.
            if (m_dropNext)
                m_dropNext = false;
            else
                visit(member.value);
        } else {
            if (at == container.Size()) {
                steps.pop_back();
                end();
                continue;
            }
            visit(container[at]);
        }
    }
}

bool TableReader::Uint(unsigned v) {
    return scalar(v <= INT_MAX ? Variant(static_cast<int>(v)) : Variant());
}

bool TableReader::Int64(int64_t v) {
    return scalar(v >= INT_MIN && v <= INT_MAX ? Variant(static_cast<int>(v)) : Variant());
}

bool TableReader::Uint64(uint64_t v) {
    return scalar(v <= INT_MAX ? Variant(static_cast<int>(v)) : Variant());
}

bool TableReader::String(const char* text, rapidjson::SizeType length, bool) {
    return scalar(Variant::fromText(std::string_view(text, strnlen(text, length))));
}

bool TableReader::Key(const char* text, rapidjson::SizeType length, bool) {
    if (m_dropDepth > 0) return true;
    Open& open = m_open.back();
    int16_t key = -1;
    if (!m_followedBy.empty()) {
        // The key that followed the same predecessor last time is compared first, which saves the
        // hash lookup. After one row with columns a, b, the next row finds b behind a at once; a
        // wrong guess is looked up and replaced, by -1 if the key is not in the list.
        int16_t& follower = m_followedBy[static_cast<size_t>(open.lastKey + 1)];
        key = follower;
        if (key < 0 || !VariantKey::sameText(std::string_view(text, length),
                                             m_sharedKeys[static_cast<size_t>(key)].text()))
            follower = key = keyIndex(text, length);
    }
    // After a key outside the list this is -1 again, so the next key uses the same guess as an
    // object's first key.
    open.lastKey = key;
    m_nextKey = key;
    m_dropNext = key < 0;
    if (key < 0) return true;
    // A repeated name: the first member wins. The first 64 keys of a list are marked in one set per object.
    if (key < 64) {
        const uint64_t bit = uint64_t{1} << key;
        m_dropNext = (open.seen & bit) != 0;
        open.seen |= bit;
        return true;
    }
    // Keys from position 64 on have no bit in the set, so the object's own members are searched.
    // Nothing else lies from open.first on, since nested containers are already folded into single
    // members.
    for (size_t i = open.first; i < m_members.size(); ++i) {
        if (m_members[i].key == key) {
            m_dropNext = true;
            break;
        }
    }
    return true;
}

bool TableReader::scalar(Variant&& value) {
    if (m_dropDepth > 0) return true;
    if (m_dropNext) {
        m_dropNext = false;
        return true;
    }
    place(std::move(value), m_nextKey);
    return true;
}

void TableReader::place(Variant&& value, int16_t key) {
    m_nextKey = -1;
    if (m_open.empty()) {
        m_root = std::move(value);
        return;
    }
    m_members.push_back({std::move(value), key});
}

bool TableReader::start(bool object) {
    // Levels are counted to find the end that matches: a refused key holding [[1]] takes the depth
    // through 1, 2, 1 and 0, and values are kept again after that.
    if (m_dropDepth > 0) {
        ++m_dropDepth;
        return true;
    }
    if (m_dropNext) {
        m_dropNext = false;
        m_dropDepth = 1;
        return true;
    }
    if (static_cast<int>(m_open.size()) >= m_maxNesting) {
        // It reads as an empty value where it stands; the flag spoils the whole result anyway.
        m_tooDeep = true;
        place(Variant(), m_nextKey);
        m_dropDepth = 1;
        return true;
    }
    // The container's own key waits here until end, because the keys read inside it overwrite
    // m_nextKey.
    m_open.push_back({static_cast<uint32_t>(m_members.size()), m_nextKey, -1, object, 0});
    m_nextKey = -1;
    return true;
}

bool TableReader::end() {
    if (m_dropDepth > 0) {
        --m_dropDepth;
        return true;
    }
    const Open open = m_open.back();
    m_open.pop_back();
    // The members are the tail of the stack: with first at 3 and 5 entries in all, the last 2
    // belong to this container.
    const size_t count = m_members.size() - open.first;
    // Filled where it will stay: an empty container moves for nothing, a full one would be moved twice.
    Variant container = open.object ? Variant(VariantMap()) : Variant(VariantList());
    if (open.object) {
        // Key has let each name through once at most, so the entries are appended without a check
        // for duplicates.
        VariantMap& map = container.asMap();
        map.reserve(count);
        for (size_t i = open.first; i < m_members.size(); ++i)
            map.appendNew(m_sharedKeys[static_cast<size_t>(m_members[i].key)], std::move(m_members[i].value));
    } else {
        VariantList& list = container.asList();
        list.reserve(count);
        for (size_t i = open.first; i < m_members.size(); ++i) list.push_back(std::move(m_members[i].value));
    }
    // The emptied entries must go before place pushes the finished container, which then stands
    // where its first member was.
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(open.first), m_members.end());
    place(std::move(container), open.key);
    return true;
}
