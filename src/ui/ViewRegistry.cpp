/*
 * Keeps the registered builders and the sound player in one shared state that each static method
 * of ViewRegistry goes through. The setters write into it and the lookups hand back plain function
 * pointers, so the caller tests the result for null and makes the call itself. Only playSound
 * calls the registered function on the caller's behalf.
 */
#include "ui/ViewRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Filled once at launch and never changed in play, so it is no service to reset between runs.
struct Registered {
    std::unordered_map<std::string, ViewRegistry::ViewBuilder> views;
    std::map<UiEffectType, ViewRegistry::ViewBuilder> effects;
    ViewRegistry::GuideBuilder guideOverlay = nullptr;
    ViewRegistry::SoundPlayer soundPlayer = nullptr;
};

// Built on the first call, so the maps exist however early a registration comes, even from another
// file's static initialiser.
Registered& registered() {
    static Registered state;
    return state;
}

}  // namespace

void ViewRegistry::addView(const std::string& key, ViewBuilder builder) {
    registered().views[key] = builder;
}

void ViewRegistry::addEffect(UiEffectType type, ViewBuilder builder) {
    registered().effects[type] = builder;
}

void ViewRegistry::setGuideOverlay(GuideBuilder builder) {
    registered().guideOverlay = builder;
}

void ViewRegistry::setSoundPlayer(SoundPlayer player) {
    registered().soundPlayer = player;
}

ViewRegistry::ViewBuilder ViewRegistry::view(const std::string& key) {
    const auto& views = registered().views;
    auto entry = views.find(key);
    // Looked up with find, so asking for an unknown key leaves no empty entry behind.
    return entry == views.end() ? nullptr : entry->second;
}

ViewRegistry::ViewBuilder ViewRegistry::effect(UiEffectType type) {
    const auto& effects = registered().effects;
    auto entry = effects.find(type);
    return entry == effects.end() ? nullptr : entry->second;
}

ViewRegistry::GuideBuilder ViewRegistry::guideOverlay() {
    return registered().guideOverlay;
}

void ViewRegistry::playSound(const std::string& name) {
    if (SoundPlayer player = registered().soundPlayer) {
        player(name);
        return;
    }
    Log::warn("Sound", "no sound player registered: %s not played", name.c_str());
}
