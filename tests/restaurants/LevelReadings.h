#pragma once

#include <vector>

class Customer;

// What a level test reads of a running level of Scene, the scene's own protected members; a test's reader
// derives from it and adds the scene's machines.
template <class Scene>
struct LevelReadings : Scene {
    static int state(Scene* level) { return level->*(&LevelReadings::m_ngamestate); }
    static int& paid(Scene* level) { return level->*(&LevelReadings::m_npaynum); }
    static int tips(Scene* level) { return level->*(&LevelReadings::m_ntipnum); }
    static int stars(Scene* level) { return level->*(&LevelReadings::m_nstar); }
    static int served(Scene* level) { return level->*(&LevelReadings::m_nservedfood); }
    static const std::vector<Customer*>& customers(Scene* level) {
        return level->*(&LevelReadings::m_vcustomer);
    }
};
