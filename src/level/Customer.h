#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class ImageView;
class ProgressTimer;
class SkeletonAnimation;
}  // namespace engine

// One guest of a restaurant level. It walks to its seat, shows its order in a bubble and from then on loses
// patience and tip on a tick of its own; served dishes add to its bill and give patience back. When the
// order is complete or patience runs out it closes the bubble, pays through the scene's pay callback, says
// goodbye through the leave callback and walks out, removing itself at the exit. On arrival, on a served
// dish, on payment and at half patience it reports the tutorial step it completes.
//
// The role row decides the look (a skeleton), the patience, the tip and the speed. Engine thread only; the
// scene graph owns the node pointers below, the customer holds a reference on each order picture.
class Customer : public engine::Node {
public:
    // (customer, bill, tip, first-level cost of the pictured order, maximum tip) -> seconds to stay.
    using PayCallback = std::function<float(Customer*, int, int, int, int)>;
    using LeaveCallback = std::function<void(Customer*)>;

    static constexpr const char* kLayout = "Customer/Customer.csb";
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kFastTickSeconds = 0.02f;  // a tutorial step runs patience five times as fast
    static constexpr int kSpecialFood = 1079;         // every customer takes it, ordered or not
    static constexpr int kMostOrderFoods = 3;         // the foods an order's bubble has places for

    // Autoreleased; null, logged, when the role has no row or its skeleton or the layout cannot be read. A
    // missing required key of the role row is fatal.
    static Customer* createWithId(int shopId, int chapterId, int roleId, engine::VariantList foods);
    ~Customer() override;
    std::string getDescription() const override { return "Customer"; }

    bool initWithId(int shopId, int chapterId, int roleId, engine::VariantList foods);
    // The level's extras, set right after creation.
    void setAdditionAttri(int addWait, int addTipTime, int addMaxTip);
    void setPayCallback(PayCallback callback) { m_fnpaycallback = std::move(callback); }
    void setLeaveCallback(LeaveCallback callback) { m_fnleavecallback = std::move(callback); }
    // Walks to the seat at the role's speed; only the horizontal distance counts.
    void activeWithDestination(const engine::Vec2& seat);
    // The drop target: from the skeleton's world origin, 238 x 270 whatever the skeleton's size.
    engine::Rect getcustomerWorldRect() const;
    // True when the food was taken.
    bool receiveFood(int foodId);
    // The unserved foods while the order is open; null while walking in, opening, paying or leaving.
    const engine::VariantList* getDemondFood() const;
    // Closes the order and leaves: pays, then (unless forced) says goodbye and walks out bobbing.
    void payAndLeave(bool forced, float delay);
    // The customer's own walk, leaving sequence and tick; its children keep moving.
    void pauseCustomer();
    void resumeCustomer();
    int getRoleId() const { return m_nroleid; }
    void registerEventDispatcher();

    // ---- Steps, public as the level's code has them ----
    // Every tick adds 0.1 s of patience used, whatever the tick's interval.
    void updateRoleStatus(float dt);
    void PlayWarning();
    void popOutDemond();
    // Closes the bubble after delay; the seconds until it is closed.
    float popInDemond(float delay);
    bool receiveSpecialFood(int foodId);
    void adjustStatisticsFood();
    void TimeToGuideEvent();
    void MoveToDesGuideEvent();
    void receiveFoodGuideEvent();
    void payGuideEvent();
    // Nothing calls these two.
    void MixCustomerAnimation();
    bool guideRefuseGetFood();

    // ---- What the customer stands at, for the level and for tests ----
    bool isWaiting() const { return m_bwaiting; }
    bool isAngry() const { return m_bangry; }
    int getTip() const { return m_ntip; }
    int getBill() const { return m_nbill; }
    int getOriginCost() const { return m_norigincost; }
    float getElapsed() const { return m_felapsed; }
    engine::ProgressTimer* getPatienceRing() const { return m_ppatiencering; }
    engine::ProgressTimer* getFlashRing() const { return m_pflashring; }
    engine::SkeletonAnimation* getSkeleton() const { return m_pskeleton; }
    const std::string& getAnimation() const { return m_stranimation; }

private:
    // An ordered food's picture in the bubble and its scale there; no picture for a food without one.
    struct OrderPicture {
        engine::ImageView* image = nullptr;
        float scale = 1.0f;
    };

    Customer() = default;

    float totalPatience() const { return m_fwait + m_faddwait; }
    float tipTime() const { return m_ftiptime + m_faddtiptime; }
    int maxTip() const;
    float walkSeconds(float fromX, float toX) const;
    // Share of patience left in percent; 0 when the role has no patience at all.
    float patienceLeftPercent() const;
    void setUpOrderPictures();
    void arrive();
    void startWaiting();
    // Statistics, bill, patience back and the ring flash of a served food.
    void countServedFood(int foodId);
    void giveBackPatience(int foodId);
    void showCheckMark(const OrderPicture& picture);
    // The pictures still in the bubble, in order.
    std::vector<OrderPicture> shownPictures() const;
    void tillStep(bool forced);
    // The role's "play" list, needed from arrival on: fewer than two entries is fatal.
    const engine::VariantMap& playEntry(size_t position) const;

    engine::Node* m_prootnode = nullptr;
    engine::SkeletonAnimation* m_pskeleton = nullptr;
    engine::Node* m_pclocknode = nullptr;
    engine::ProgressTimer* m_ppatiencering = nullptr;  // null when its picture is missing
    engine::ProgressTimer* m_pflashring = nullptr;     // null when its picture is missing
    engine::ImageView* m_pdemandbg = nullptr;
    engine::Node* m_pfoodpanel = nullptr;
    int m_nshopid = 0;
    int m_nchapterid = 0;
    int m_nroleid = 0;
    bool m_bwaiting = false;
    bool m_bangry = false;
    float m_fwait = 0.0f;     // seconds
    float m_ftiptime = 0.0f;  // seconds
    int m_nmaxtip = 0;
    float m_faddwait = 0.0f;     // seconds
    float m_faddtiptime = 0.0f;  // seconds
    int m_naddmaxtip = 0;
    int m_nspeed = 0;         // points per second
    float m_felapsed = 0.0f;  // seconds of patience used
    int m_ntip = 0;
    int m_nbill = 0;
    int m_norigincost = 0;
    int m_nsex = 0;
    bool m_bwarned3 = false;
    bool m_bwarned2 = false;
    bool m_bwarned1 = false;
    std::string m_stranimation;
    engine::VariantList m_vdemandfood;
    const engine::VariantList* m_vplaylist = nullptr;  // the role row's, not owned
    // Parallel to m_vdemandfood: each unserved food's picture (null when it has none), referenced.
    std::vector<OrderPicture> m_vfoodimg;
    PayCallback m_fnpaycallback;
    LeaveCallback m_fnleavecallback;
};
