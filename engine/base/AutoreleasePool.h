#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references given up by autorelease until the director drains it at the end of a frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    static void destroyInstance();  // drains first

    void addObject(Ref* object);
    // Releases everything added before the call; objects autoreleased while draining wait for the next one.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

}  // namespace engine
