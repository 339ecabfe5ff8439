#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/SingletonRegistry.h"

namespace engine {

namespace {
AutoreleasePool* s_pool = nullptr;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    if (!s_pool) {
        s_pool = new AutoreleasePool();
        SingletonRegistry::add("AutoreleasePool", &AutoreleasePool::destroyInstance);
    }
    return s_pool;
}

void AutoreleasePool::destroyInstance() {
    if (!s_pool) return;
    // Releasing may autorelease more; drain until nothing is left so no object outlives the pool.
    while (!s_pool->m_objects.empty()) s_pool->clear();
    delete s_pool;
    s_pool = nullptr;
}

void AutoreleasePool::addObject(Ref* object) {
    m_objects.push_back(object);
}

void AutoreleasePool::clear() {
    std::vector<Ref*> batch;
    batch.swap(m_objects);
    for (Ref* object : batch) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace engine
