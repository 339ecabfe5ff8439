/*
 * Loads the layout tree, keeping the loader's include out of the template header.
 */
#include "screens/ViewBuilder.h"

#include "engine/layout/LayoutLoader.h"

engine::Node* ViewBuilder::loadRoot(const std::string& layoutPath) {
    return engine::LayoutLoader::createNode(layoutPath);
}
