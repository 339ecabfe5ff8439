#pragma once

#include <vector>

#include "engine/base/Variant.h"
#include "level/Customer.h"

// What every bench reads of a level: its state, its customers and its coin piles.
template <class Scene>
struct LevelMembersOf : Scene {
    static int state(Scene* level) { return level->*(&LevelMembersOf::m_ngamestate); }
    static std::vector<Customer*>& customers(Scene* level) { return level->*(&LevelMembersOf::m_vcustomer); }
    static std::vector<engine::VariantMap>& piles(Scene* level) {
        return level->*(&LevelMembersOf::m_vmoneydata);
    }
};
