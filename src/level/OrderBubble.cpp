/*
 * Helpers without state of their own: the caller passes in the nodes, the scale and the warning
 * flags. Two of them give figures for setting out food pictures, two run actions on a node of the
 * caller's, and the warning expects to be called again and again as patience falls.
 */
#include "level/OrderBubble.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

constexpr float kMarkSeconds = 0.2f;

// Positions by the order's size.
const std::vector<std::vector<Vec2>> kPlaces = {
    {{59.0f, 120.0f}},
    {{59.0f, 154.0f}, {59.0f, 72.0f}},
    {{59.0f, 180.0f}, {59.0f, 110.0f}, {59.0f, 40.0f}},
};

}  // namespace

const Vec2& OrderBubble::place(std::size_t count, std::size_t i) {
    // count is held to 1 to 3 and i to the last place of the chosen row: count 5 with i 4 gives
    // (59, 40), and count 0 is treated as 1.
    const std::vector<Vec2>& places = kPlaces[std::min(std::max<std::size_t>(count, 1), kPlaces.size()) - 1];
    return places[std::min(i, places.size() - 1)];
}

float OrderBubble::menuScale(int shopId, int foodId) {
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(shopId, foodId);
    if (!food) return 1.0f;
    auto scales = food->find("scale");
    if (scales == food->end() || !scales->second.asMap().contains("menu")) return 1.0f;
    return scales->second.asMap().at("menu").asFloat();
}

void OrderBubble::addCheckMark(ImageView* picture, float scale, const char* who) {
    if (!SpriteFrameCache::getInstance()->hasSpriteFrame(kCheckMark)) {
        Log::error("Assets", "%s: no picture %s, no check mark", who, kCheckMark);
        return;
    }
    ImageView* mark = ImageView::create(kCheckMark);
    if (!mark) return;
    const Size& size = picture->getContentSize();
    mark->setAnchorPoint(Vec2(0.5f, 0.5f));
    mark->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    mark->setOpacity(30);
    // The mark is a child and inherits the picture's scale, so dividing cancels it: on a picture
    // at 0.5 the mark runs from 3.2 to 1.6, seen as 1.6 to 0.8. scale must not be 0.
    mark->setScale(1.6f / scale);
    picture->addChild(mark);
    mark->runAction(EaseCircleIn::create(
        Spawn::create(FadeIn::create(kMarkSeconds), ScaleTo::create(kMarkSeconds, 0.8f / scale))));
}

float OrderBubble::playTimeline(Node* root, const char* layout, const char* animation,
                                std::function<void()> lastFrame) {
    ActionTimeline* timeline = root ? LayoutLoader::createTimeline(layout) : nullptr;
    if (!timeline || !timeline->isAnimationInfoExists(animation)) {
        Log::error("Assets", "%s: no time line \"%s\"", layout, animation);
        // Runs before this function returns, so a caller waiting for the animation's end still
        // goes on.
        if (lastFrame) lastFrame();
        return 0.0f;
    }
    root->runAction(timeline);
    if (lastFrame) timeline->setLastFrameCallFunc(std::move(lastFrame));
    timeline->play(animation, false);
    return timeline->getAnimationDuration(animation);
}

void OrderBubble::warn(float left, bool& warned3, bool& warned2, bool& warned1) {
    bool* warned = nullptr;
    // Each band excludes its lower end and includes its upper: 2.0 belongs to the second, 0 to
    // none. A tick that jumps from 3.2 to 1.9 plays just the second warning.
    if (left > 2.0f && left <= 3.0f) {
        warned = &warned3;
    } else if (left > 1.0f && left <= 2.0f) {
        warned = &warned2;
    } else if (left > 0.0f && left <= 1.0f) {
        warned = &warned1;
    }
    if (!warned || *warned) return;
    *warned = true;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Npc_Warning", false);
}
