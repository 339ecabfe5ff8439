#pragma once

#include <string>

namespace engine {
class Node;
}

// The animation a view plays for as long as it is open ("Rotate" of a prize's shine): the time line of
// the view's layout file run on its root, the named animation looped.
class LoopedAnimation {
public:
    LoopedAnimation() = delete;

    // False, logged with the layout's key, when the file has no time line or no such animation; the view
    // then stands still.
    static bool play(engine::Node* root, const std::string& layoutFile, const std::string& animation);
};
