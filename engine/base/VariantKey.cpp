#include "engine/base/VariantKey.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct KeyPool {
    std::mutex lock;
    std::deque<std::string> texts;  // never moves an element, so references stay valid
    std::unordered_map<std::string_view, const std::string*> byText;
};

// Never destroyed: maps in static storage may still hold keys while the process ends.
KeyPool& pool() {
    static KeyPool* instance = new KeyPool;
    return *instance;
}

}  // namespace

uint32_t VariantKey::hashOf(std::string_view text) {
    // FNV-1a: keys are a few letters, where it beats anything wider.
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

VariantKey::VariantKey(std::string_view text) : m_hash(hashOf(text)) {
    // The thread's latest key of each hash slot: the same few texts are asked for again and again (the
    // columns of every row, an index's ids), and a held text never goes, so a slot needs no lock.
    thread_local const std::string* recent[256] = {};
    const std::string*& slot = recent[m_hash & 255u];
    if (slot && sameText(*slot, text)) {
        m_text = slot;
        return;
    }
    KeyPool& p = pool();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        auto found = p.byText.find(text);
        if (found != p.byText.end()) {
            m_text = found->second;
        } else {
            const std::string& stored = p.texts.emplace_back(text);
            p.byText.emplace(std::string_view(stored), &stored);
            m_text = &stored;
        }
    }
    slot = m_text;
}

}  // namespace engine
