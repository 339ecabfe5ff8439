#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Node.h"
#include "level/OrderBubble.h"

namespace engine {
class Event;
class ImageView;
class ProgressTimer;
class SkeletonAnimation;
}  // namespace engine

// The Christmas visitor: a special guest who walks in, asks in his bubble for one to three foods at a time
// and stays for "duration" seconds of the "ChristmasMan" group, shown on a clock that runs once his bubble
// has opened. Each food he asked for is ticked off; when all are served the level gives him a new list. When
// his time is up he closes the bubble, reports how many foods he received and walks out.
class ChristmasMan : public engine::Node {
public:
    // (visitor, foods received, 0, 0, 0) -> seconds before he walks out.
    using PayCallback = std::function<float(ChristmasMan*, int, int, int, int)>;
    using OrderCallback = std::function<void(ChristmasMan*)>;

    static constexpr const char* kLayout = "ChristmasMan/ChristmasMan.csb";
    static constexpr const char* kSkeleton = "shengdan/shengdan";
    static constexpr const char* kClockPicture = "AllRes/Picture/Common/S288.png";
    static constexpr const char* kCheckMark = OrderBubble::kCheckMark;
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kWalkSeconds = 1.0f;
    static constexpr float kNewOrderDelay = 0.5f;  // after the last food of a list
    static constexpr float kDropWidth = 354.0f;
    static constexpr float kDropHeight = 270.0f;
    static constexpr int kFastServed = 7;  // what the developer end of a visit counts

    // Autoreleased; null when the node cannot be made.
    static ChristmasMan* createWithId(int shopId, int chapterId, int roleId, engine::VariantList foods);
    bool initWithId(int shopId, int chapterId, int roleId, engine::VariantList foods);
    ~ChristmasMan() override;
    std::string getDescription() const override { return "ChristmasMan"; }

    void setPayCallback(PayCallback callback) { m_paycallback = std::move(callback); }
    void setUpDateFoodCallback(OrderCallback callback) { m_updatefoodcallback = std::move(callback); }

    // Walks to the point in kWalkSeconds, then opens his bubble.
    void activeWithDestination(const engine::Vec2& destination);
    // His drop area in world space: the origin of his figure's box, a fixed size.
    engine::Rect getRoleWorldRect() const;
    // Takes a food he asked for (true); refuses any other with the failure sound, and every food silently
    // while he is leaving.
    bool receiveFood(int foodId);
    // The old icons pop and go, the new list's icons come 0.3 s after them.
    void updateRoleDemondFood(engine::VariantList foods);
    float removepreDemondFood();
    void generateNewDemondFood(engine::VariantList foods);
    // The foods still asked for once his clock runs, else null.
    const engine::VariantList* getDemondFood() const;

    void popOutDemond();
    // Closes the bubble after delay; the seconds until it is closed.
    float popInDemond(float delay);
    void PlayWarning();
    void payAndLeave(bool forced, float delay);
    void updateRoleStatus(float dt);

    void pauseChristmasMan();
    void resumeChristmasMan();
    int getRoleId() const { return m_nroleid; }

    void registerEventDispatcher();
    void registerSystemKeyBoard();
    void onKeyPressed(engine::KeyCode key, engine::Event* event);

    int getServedCount() const { return m_nservednum; }
    bool isActive() const { return m_bactive; }
    bool isLeaving() const { return m_bleaving; }
    float getElapsed() const { return m_felapsed; }
    const engine::VariantList& getOrder() const { return m_vdemandfood; }
    // One per food of the list shown, in list order: its icon (null for a food without a picture) and
    // whether it has been ticked.
    struct FoodIcon {
        engine::ImageView* image = nullptr;  // retained
        float scale = 1.0f;
        int foodId = 0;
        bool served = false;
    };
    const std::vector<FoodIcon>& getFoodIcons() const { return m_vfoodicons; }

private:
    void arrive();
    void makeIcons(const engine::VariantList& foods, bool popping);
    void releaseIcons();
    void showCheckMark(const FoodIcon& icon);
    void startClock();
    void pay();
    float playTimeline(const char* animation, std::function<void()> lastFrame);
    std::vector<engine::ImageView*> shownIcons() const;

    engine::Node* m_prootnode = nullptr;
    engine::SkeletonAnimation* m_pskeleton = nullptr;
    engine::Node* m_pclocknode = nullptr;
    engine::ProgressTimer* m_pclocktimer = nullptr;
    engine::Node* m_pdemandbg = nullptr;
    engine::Node* m_pfoodpanel = nullptr;
    int m_nshopid = 0;
    int m_nchapterid = 0;
    int m_nroleid = 0;
    bool m_bactive = false;
    bool m_bleaving = false;
    float m_fduration = 0.0f;
    float m_felapsed = 0.0f;
    int m_nservednum = 0;
    bool m_bwarned3 = false;
    bool m_bwarned2 = false;
    bool m_bwarned1 = false;
    engine::VariantList m_vdemandfood;
    std::vector<FoodIcon> m_vfoodicons;
    PayCallback m_paycallback;
    OrderCallback m_updatefoodcallback;
};
