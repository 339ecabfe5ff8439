#pragma once

namespace engine {

class Node;

// Scenes and layers cover the whole design area and are placed by their lower-left corner.
void coverDesignArea(Node& node);

}  // namespace engine
