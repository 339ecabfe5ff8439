#pragma once

#include <string>

#include "support/MainMapTest.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace events_test {

// The Christmas views over the main map, opened by their layout paths as the map and the Christmas level
// open them, on the small test layouts (ViewLayouts.h). The network is there; the level table has the
// sample's three Christmas chapters.
class ChristmasViewsTest : public testing_support::MainMapTest {
protected:
    static constexpr const char* kCommon = "AllRes/Picture/Common/";
    static constexpr const char* kChristmas = "AllRes/Picture/Christmas/";
    static constexpr const char* kThanks = "AllRes/Picture/ThankGiving/";

    void SetUp() override;

    // The map entered with this many Christmas tries today.
    void enterWithTries(int tries);
    // The view opened with the values and grown in (0.3 s).
    engine::Node* open(const std::string& path, const ViewArgs& values = {});
    int tries() const;
    engine::Button* button(const std::string& name, const std::string& parent = "") const;
    // The running scene is the loading scene of that type (1 plain, 2 with the native advertisement).
    bool loadingOfType(int type) const;
    // The sound effects started since the test began whose file names hold the fragment, tap sounds alike.
    static int taps() { return soundsPlayed("voice/Tap_Button"); }
};

}  // namespace events_test
