#pragma once

#include <string>

#include "ui/ViewArgs.h"

namespace engine {
class Node;
}

enum class UiEffectType : int;

// What the toolkit shows without knowing its classes: the builder of every view by its catalogue key, of the
// effect shown above a view, and of the tutorial overlay, with the sound a view's buttons make. The toolkit
// stands below the views, so the game fills this once at launch, before anything is shown
// (AppDelegate::composeGame, with the list of every view in src/app/ViewCatalogue.cpp). Registering a key
// again replaces its builder. Engine thread only.
class ViewRegistry {
public:
    // The new view's layout root (autoreleased) with the view under it by BaseView's name, or null.
    using ViewBuilder = engine::Node* (*)(ViewArgs values);
    // The overlay of a guide step and sub-step (autoreleased), or null when it cannot be built.
    using GuideBuilder = engine::Node* (*)(int step, int subStep);
    using SoundPlayer = void (*)(const std::string& name);

    ViewRegistry() = delete;

    static void addView(const std::string& key, ViewBuilder builder);
    static void addEffect(UiEffectType type, ViewBuilder builder);
    static void setGuideOverlay(GuideBuilder builder);
    static void setSoundPlayer(SoundPlayer player);

    // Null for a key that is not registered; keys are exact.
    static ViewBuilder view(const std::string& key);
    static ViewBuilder effect(UiEffectType type);
    static GuideBuilder guideOverlay();
    // Plays the sound effect once; nothing (logged) before a player is registered.
    static void playSound(const std::string& name);
};
