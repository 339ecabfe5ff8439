#pragma once

#include <vector>

#include "engine/base/Variant.h"
#include "level/Customer.h"

// A customer of role 1 ordering the foods, walking to the level's seat as the spawner sends one: placed,
// paid and let go through the level's own callbacks, counted among its customers. Level is a scene of a
// test that opens the base's members. Null when the customer cannot be made.
template <class Level>
Customer* seatCustomer(Level* level, int shopId, const std::vector<int>& foods, int seat) {
    engine::VariantList order;
    for (int food : foods) order.emplace_back(food);
    Customer* customer = Customer::createWithId(shopId, level->m_nchapterid, 1, order);
    if (!customer) return nullptr;
    customer->setLocalZOrder(level->generateCustomerZorder());
    const engine::Vec2 at = level->m_vseatpos.at(static_cast<size_t>(seat));
    customer->setPosition(at);
    customer->setPayCallback([level](Customer* payer, int bill, int tip, int originCost, int maxTip) {
        return level->customerPayCallBack(payer, bill, tip, originCost, maxTip);
    });
    customer->setLeaveCallback([level](Customer* leaver) { level->customerLeaveCallBack(leaver); });
    level->m_ppersonpanel->addChild(customer);
    customer->setUserObject(seat);
    level->m_vcustomer.push_back(customer);
    customer->retain();
    customer->activeWithDestination(at);
    return customer;
}
