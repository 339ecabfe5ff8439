#include "events/christmas/ChristmasMan.h"

#include <algorithm>
#include <utility>

#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "ui/CommonMethod.h"

using namespace engine;

ChristmasMan* ChristmasMan::createWithId(int shopId, int chapterId, int roleId, VariantList order) {
    return createAndInitWith<ChristmasMan>([&](ChristmasMan& visitor) {
        if (!visitor.init()) return false;
        visitor.m_nshopid = shopId;
        visitor.m_nchapterid = chapterId;
        visitor.m_nroleid = roleId;
        visitor.m_vorder = std::move(order);
        const VariantList* rows = DataManager::shareDataManager()->getMainConfigItemData("ChristmasMan");
        if (rows && !rows->empty() && rows->front().asMap().contains("duration"))
            visitor.m_fduration = rows->front().asMap().at("duration").asFloat();
        return true;
    });
}

void ChristmasMan::activeWithDestination(const Vec2& destination) {
    runAction(Sequence::create(MoveTo::create(kWalkSeconds, destination), CallFunc::create([this] {
                                   if (m_fduration >= 0.0f)
                                       scheduleOnce([this](float) { timeUp(); }, m_fduration, "timeUp");
                               })));
}

void ChristmasMan::timeUp() {
    m_bleaving = true;
    const float delay = m_paycallback ? m_paycallback(this, m_nserved, 0, 0, 0) : 0.0f;
    runAction(Sequence::create(DelayTime::create(delay), RemoveSelf::create()));
}

Rect ChristmasMan::getRoleWorldRect() const {
    return Rect(CommonMethod::getWorldBoundingBox(this).origin, Size(kDropWidth, kDropHeight));
}

bool ChristmasMan::receiveFood(int foodId) {
    if (m_bleaving) return false;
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
