/*
 * Fills a layer with one layout's node tree; a missing layout is logged but still counts as
 * success, so only a failing Layer::init gives false.
 */
#include "level/StandInScene.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

using namespace engine;

bool StandInLayer::initWithLayout(const std::string& className, const std::string& layoutPath) {
    if (!Layer::init()) return false;
    m_className = className;
    m_layoutPath = layoutPath;
    m_rootNode = LayoutLoader::createNode(layoutPath);
    if (m_rootNode) {
        addChild(m_rootNode);
    } else {
        Log::error("Assets", "%s: layout %s not found, the scene is empty", className.c_str(),
                   layoutPath.c_str());
    }
    return true;
}
