#pragma once

#include <string>

namespace engine {

class Node;

// A readable dump of a node tree, one node per line, children indented in child order: class, name, tag,
// position, size, and the flags that differ from a fresh node (hidden, opacity, scale, rotation, z-order).
class SceneTree {
public:
    static std::string describe(const Node* root);
};

}  // namespace engine
