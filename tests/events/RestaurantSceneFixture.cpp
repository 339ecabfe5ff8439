// The restaurants' level-scene fixture, built into this program too: the Christmas level is tested on it.
#include "restaurants/RestaurantSceneFixture.cpp"
