#include "events/christmas/ChristmasMan.h"

#include <algorithm>
#include <utility>

#include "app/AudioManager.h"
#include "engine/actions/MoveBy.h"
#include "ui/CommonMethod.h"

using namespace engine;

ChristmasMan* ChristmasMan::createWithId(int shopId, int chapterId, int roleId, VariantList order) {
    return createAndInitWith<ChristmasMan>([&](ChristmasMan& visitor) {
        if (!visitor.init()) return false;
        visitor.m_nshopid = shopId;
        visitor.m_nchapterid = chapterId;
        visitor.m_nroleid = roleId;
        visitor.m_vorder = std::move(order);
        return true;
    });
}

void ChristmasMan::activeWithDestination(const Vec2& destination) {
    runAction(MoveTo::create(kWalkSeconds, destination));
}

Rect ChristmasMan::getRoleWorldRect() const {
    return Rect(CommonMethod::getWorldBoundingBox(this).origin, Size(kDropWidth, kDropHeight));
}

bool ChristmasMan::receiveFood(int foodId) {
    auto wanted = std::find_if(m_vorder.begin(), m_vorder.end(),
                               [foodId](const Variant& id) { return id.asInt() == foodId; });
    if (wanted == m_vorder.end()) {
        AudioManager::shareManager()->PlayVoiceEffect("voice/Get_Food_Fail", false);
        return false;
    }
    ++m_nserved;
    m_vorder.erase(wanted);
    AudioManager::shareManager()->PlayVoiceEffect("voice/Get_Food", false);
    if (m_vorder.empty()) {
        scheduleOnce(
            [this](float) {
                if (m_ordercallback) m_ordercallback(this);
            },
            kNewOrderDelay, "newOrder");
    }
    return true;
}

void ChristmasMan::updateRoleDemondFood(VariantList order) {
    m_vorder = std::move(order);
}

void ChristmasMan::pauseChristmasMan() {
    pause();
}

void ChristmasMan::resumeChristmasMan() {
    resume();
}
