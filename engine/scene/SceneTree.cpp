/*
 * Turns a node tree into text by a depth-first walk that appends to one string, so a parent's line
 * stands before those of its children. A null root gives an empty string.
 */
#include "engine/scene/SceneTree.h"

#include <cstdio>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// %g drops trailing zeros and keeps six significant digits: 480.0f gives 480, 0.5f gives 0.5 and
// 1234567.0f gives 1.23457e+06.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

void describeNode(const Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getDescription();
    if (!node->getName().empty()) out += " \"" + node->getName() + "\"";
    if (node->getTag() != Node::INVALID_TAG) out += " tag=" + std::to_string(node->getTag());
    out += " pos=(" + number(node->getPositionX()) + "," + number(node->getPositionY()) + ")";
    out +=
        " size=(" + number(node->getContentSize().width) + "," + number(node->getContentSize().height) + ")";
    if (node->getLocalZOrder() != 0) out += " z=" + std::to_string(node->getLocalZOrder());
    if (!node->isVisible()) out += " hidden";
    if (node->getOpacity() != 255) out += " opacity=" + std::to_string(node->getOpacity());
    if (node->getScaleX() != 1.0f || node->getScaleY() != 1.0f)
        out += " scale=(" + number(node->getScaleX()) + "," + number(node->getScaleY()) + ")";
    if (node->getRotation() != 0.0f) out += " rotation=" + number(node->getRotation());
    out += "\n";
    // The parent's line is ended before the recursion, which goes as deep as the tree does; a node
    // at depth 2 starts with four spaces.
    for (const Node* child : node->getChildren()) describeNode(child, depth + 1, out);
}
}  // namespace

std::string SceneTree::describe(const Node* root) {
    std::string out;
    if (root) describeNode(root, 0, out);
    return out;
}

}  // namespace engine
