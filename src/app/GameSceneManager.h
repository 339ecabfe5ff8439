#pragma once

namespace engine {
class Scene;
}

// The kind of scene a loading builds, held in the save store's nextSceneId. Any other value builds the
// main map.
enum SCENEID : int {
    kSceneMainMap = 0,
    kSceneRestaurant = 1,  // the restaurant of the save store's curShopId
    kSceneThanksGiving = 2,
    kSceneCorn = 3,
    kSceneChristmas = 4,
};

// The scene factory: every scene a loading can lead to. The scenes come back new and not running; the
// caller replaces the running scene with them.
class GameSceneManager {
public:
    GameSceneManager() = delete;

    // The scene of the save store's nextSceneId; the argument is not read (callers pass the same value). A
    // restaurant level that cannot be built (no row for the selection, no scene for the shop) gives the main
    // map, logged.
    static engine::Scene* getSceneById(SCENEID id);
    // The restaurant of a shop id, 1 to 12. Null when the level cannot be built, and for any other id
    // (logged): no scene of one restaurant is built for another's level.
    static engine::Scene* getGameSceneById(int shopId);
};
