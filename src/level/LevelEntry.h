#pragma once

// How a level is entered from a level list (the restaurant menu's, the upgrade screen's chapter list): the
// save store's selection is set and a loading scene leads to the restaurant.
class LevelEntry {
public:
    LevelEntry() = delete;

    // The selection a level list makes: shop and chapter ids, the shop's position in the "shops" group and
    // the chapter's in its restaurant's chapter list (-1 when not there), the entry page "lvpage" and the
    // restaurant as the next scene. False when the restaurant has no such chapter (set all the same).
    static bool selectLevel(int shopId, int chapterId);
    // Selects the level and replaces the running scene with a loading scene (the one with a native ad when
    // the host has one ready). False, logged, with nothing changed, for a chapter the restaurant does not
    // have.
    static bool startLevel(int shopId, int chapterId);
};
