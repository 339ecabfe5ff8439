/*
 * Looks up the builder registered for a layout path or effect type and runs it; when none is
 * registered the caller gets null, nothing built.
 */
#include <string>
#include <utility>

#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

using namespace engine;

Node* UiManager::createUi(const std::string& path, ViewArgs values) {
    ViewRegistry::ViewBuilder builder = ViewRegistry::view(path);
    if (!builder) return nullptr;
    return builder(std::move(values));
}

Node* UiManager::createEffectUi(UiEffectType effectType, const ViewArgs& values) {
    ViewRegistry::ViewBuilder builder = ViewRegistry::effect(effectType);
    return builder ? builder(values) : nullptr;
}
