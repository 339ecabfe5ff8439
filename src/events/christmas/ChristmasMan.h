#pragma once

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

// The Christmas visitor as a level deals with him: a special customer who walks to his place, waits for the
// dishes of his order, asks for a new order once it is served, and pays with the number of dishes he had when
// his time ("ChristmasMan" "duration", counted from his arrival) is up, then leaves. Only what a level calls
// is here: he has no figure and no order bubble yet. Without a "duration" he stays.
class ChristmasMan : public engine::Node {
public:
    // (visitor, dishes received, 0, 0, 0) -> seconds before he walks out.
    using PayCallback = std::function<float(ChristmasMan*, int, int, int, int)>;
    using OrderCallback = std::function<void(ChristmasMan*)>;

    static constexpr float kWalkSeconds = 1.0f;
    static constexpr float kNewOrderDelay = 0.5f;  // after the last dish of an order
    static constexpr float kDropWidth = 354.0f;
    static constexpr float kDropHeight = 270.0f;

    // Autoreleased; the order lists the food ids he waits for.
    static ChristmasMan* createWithId(int shopId, int chapterId, int roleId, engine::VariantList order);
    std::string getDescription() const override { return "ChristmasMan"; }

    void setPayCallback(PayCallback callback) { m_paycallback = std::move(callback); }
    void setUpDateFoodCallback(OrderCallback callback) { m_ordercallback = std::move(callback); }
    // Walks to the point in kWalkSeconds.
    void activeWithDestination(const engine::Vec2& destination);
    // His drop target in world space.
    engine::Rect getRoleWorldRect() const;
    // Takes a dish of his order (true) or refuses it: with the failure sound when he does not await it,
    // silently while he is leaving.
    bool receiveFood(int foodId);
    void updateRoleDemondFood(engine::VariantList order);
    // His walk and his scheduled calls stop and go on.
    void pauseChristmasMan();
    void resumeChristmasMan();

    int getServedCount() const { return m_nserved; }
    bool isLeaving() const { return m_bleaving; }
    const engine::VariantList& getOrder() const { return m_vorder; }

private:
    // Pays, refuses dishes from now on, and goes after the delay the level answers.
    void timeUp();

    int m_nshopid = 0;
    int m_nchapterid = 0;
    int m_nroleid = 0;
    int m_nserved = 0;
    float m_fduration = -1.0f;  // seconds at his place; below 0 none
    bool m_bleaving = false;
    engine::VariantList m_vorder;
    PayCallback m_paycallback;
    OrderCallback m_ordercallback;
};
