// The restaurants' station fixture, built into this program too: the Christmas machines are tested on it.
#include "restaurants/StationFixture.cpp"
