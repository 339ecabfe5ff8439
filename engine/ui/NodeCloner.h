#pragma once

namespace engine {

class Node;

// Deep copies of node trees for list items and widget clones. Widgets copy themselves (Widget::clone);
// the other engine nodes that layouts hold (plain nodes, sprites, labels, particles) are copied here.
class NodeCloner {
public:
    // Autoreleased; null (and a log line) for a node of a kind it cannot copy, whose subtree is then left
    // out.
    static Node* clone(const Node* node);
    // Name, tag, user object, geometry, visibility, opacity and colour, not the children.
    static void copyNodeProperties(const Node* from, Node* to);
    // Copies of every child of from, added to to in the same order.
    static void cloneChildren(const Node* from, Node* to);
};

}  // namespace engine
