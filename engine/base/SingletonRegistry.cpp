#include "engine/base/SingletonRegistry.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::string name;
    SingletonRegistry::Reset reset;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

void SingletonRegistry::add(const std::string& name, Reset reset) {
    for (auto& entry : entries()) {
        if (entry.name == name) {
            entry.reset = std::move(reset);
            return;
        }
    }
    entries().push_back({name, std::move(reset)});
}

bool SingletonRegistry::contains(const std::string& name) {
    for (const auto& entry : entries())
        if (entry.name == name) return true;
    return false;
}

void SingletonRegistry::resetAll() {
    // A reset may register a new service (by touching another singleton); index from the end each time.
    for (size_t i = entries().size(); i > 0; --i) {
        Reset reset = entries()[i - 1].reset;
        if (reset) reset();
    }
}

}  // namespace engine
