#pragma once

// Two-phase creation that also survives an init that throws: the newly made object (null when it could
// not be made) is freed before the error goes on to the caller. Null when init gives false; else
// autoreleased.
template <class T, class Init>
T* guardedCreate(T* object, Init&& init) {
    if (!object) return nullptr;
    bool built = false;
    try {
        built = init(*object);
    } catch (...) {
        delete object;
        throw;
    }
    if (!built) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}
