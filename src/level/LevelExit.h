#pragma once

// How a level is left: the save store's next scene is set, and a loading scene (the one that shows a native
// advertisement when the host has one ready) replaces the running scene without a transition. Views still
// open go with the old scene; the loading empties the view stack.
class LevelExit {
public:
    LevelExit() = delete;

    // nextSceneId: a SCENEID (0 main map, 1 the current restaurant).
    static void toScene(int nextSceneId);
};
