#pragma once

#include <string>
#include <vector>

#include "support/MainMapTest.h"

namespace engine {
class Node;
}  // namespace engine

namespace meta_test {

// The achievement list, the daily tasks and their reveal, the activity centre and the sprint view on the main
// map, opened as the map opens them:
// - Texts: the keys these views show (and "text300" to "text309", "text400" to "text409", the achievement
//   rows' of the suites) are bitmap-font texts that read as their keys ("text907" shows
//   "text907"); those that take numbers read as the key and the numbers ("text951" with 3 shows
//   "text951 3", "text935" with 2 and 3 shows "text935 2 3").
// - Pictures: the reward pictures and the reveal's are in the frame cache.
class ProgressViewTest : public testing_support::MainMapTest {
protected:
    void SetUp() override;

    // A node below root (the top view's when null); fails the test when missing.
    engine::Node* in(const std::string& name, engine::Node* root = nullptr) const;
    // The text of a label (bitmap font, atlas or plain text).
    std::string textOf(const std::string& name, engine::Node* root = nullptr) const;
    // The node and all its parents visible.
    static bool shown(const engine::Node* node);
    void tapOn(const engine::Node* node);
    // The plays of the sounds whose file holds the fragment and the stops of those sounds, in order: "play
    // 5", "stop 5" (audio ids).
    static std::vector<std::string> soundCalls(const std::string& fragment);
};

}  // namespace meta_test
