#include "level/machines/KeepWarmTray.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

// One pulse of the glow under a held food: down to this opacity and back, each half in this time.
constexpr uint8_t kGlowLow = 100;
constexpr float kGlowHalf = 0.3f;

}  // namespace

KeepWarmTray::KeepWarmTray(TrayRules rules) : m_rules(std::move(rules)) {}

KeepWarmTray::~KeepWarmTray() {
    RetainedNodes::releaseAll(m_vhotimg, m_vmeatimg, m_vparticle, m_vlockimg, m_vopenpanel, m_voperateimg,
                              m_voperatepanel);
}

bool KeepWarmTray::initTray(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level);
    m_nslotnum = level.num;
    if (!findSlotNodes(root)) return false;
    m_vmeatdata.clear();
    return true;
}

bool KeepWarmTray::findSlotNodes(Node* root) {
    if (!root) return false;
    for (int slot = 0; slot < m_rules.slots; ++slot) {
        auto* glow = StationLayout::find<ImageView>(root, StationLayout::slotName("Hot_Image%d", slot));
        auto* picture = StationLayout::find<ImageView>(root, StationLayout::slotName("Meat_Image%d", slot));
        auto* lock = StationLayout::find<ImageView>(root, StationLayout::slotName("Lock_Image%d", slot));
        auto* panel = StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", slot));
        auto* particle =
            StationLayout::find<ParticleSystem>(picture, StationLayout::slotName("Particle_%d", slot));
        if (!glow || !picture || !lock || !panel || !particle) return false;
        glow->setVisible(false);
        particle->stopSystem();
        RetainedNodes::append(m_vhotimg, glow);
        RetainedNodes::append(m_vmeatimg, picture);
        RetainedNodes::append(m_vparticle, particle);
        RetainedNodes::append(m_vlockimg, lock);
        m_vmeatpos.push_back(picture->getPosition());
        m_vcollisionpos.push_back(panel->getPosition());
        picture->setVisible(false);
        lock->setVisible(true);
        if (slot < m_nslotnum) {
            RetainedNodes::append(m_vopenpanel, panel);
            lock->setVisible(false);
        }
    }
    return true;
}

bool KeepWarmTray::addSlicedMeat(int shopId, int foodId, int slot) {
    if (m_nmateriallv < 0) return false;
    const VariantMap* row = DataManager::shareDataManager()->getFoodData(shopId, foodId);
    if (!row) return false;
    if (shopId != m_nshopid) return false;
    if (!row->contains("did")) return false;
    if (!accepts(foodId)) return false;
    if (slot < 0 || slot >= static_cast<int>(m_vopenpanel.size())) {
        Log::warn("Level", "tray %d: no open slot %d (%zu open)", m_nequipmentid, slot, m_vopenpanel.size());
        return false;
    }
    ImageView* picture = m_vmeatimg[slot];
    if (picture->isVisible()) return false;

    picture->setVisible(true);
    picture->setTag(foodId);
    showPicture(shopId, foodId, *row, picture);
    startGlow(slot);
    m_vparticle[slot]->resetSystem();
    RetainedNodes::append(m_voperateimg, picture);
    RetainedNodes::append(m_voperatepanel, m_vopenpanel[slot]);
    m_vmeatdata.emplace_back(VariantMap{{"index", slot}, {"meatid", foodId}});
    if (const GuideStep* step = StationGuide::current(m_rules.addSteps)) StationGuide::post(step->posts);
    return true;
}

bool KeepWarmTray::accepts(int foodId) const {
    const VariantMap* equipment =
        DataManager::shareDataManager()->getEquipmentData(m_nshopid, m_nequipmentid);
    if (!equipment) return true;
    // Without a list every food with a station is welcome; an empty list takes nothing.
    auto cids = equipment->find("cids");
    if (cids == equipment->end()) return true;
    for (const Variant& id : cids->second.asList()) {
        if (id.asInt() == foodId) return true;
    }
    return false;
}

void KeepWarmTray::showPicture(int shopId, int foodId, const VariantMap& row, ImageView* picture) {
    auto entries = row.find("img");
    if (entries == row.end()) return;
    const VariantList& list = entries->second.asList();
    // A single picture serves every ingredient level; an empty list keeps the slot's picture.
    const VariantMap* entry = nullptr;
    if (list.size() == 1)
        entry = &list.front().asMap();
    else if (!list.empty())
        entry = FoodPicture::entryAt(list, FoodPicture::ingredientLevel(shopId, foodId));
    if (entry) FoodPicture::show(picture, shopId, *entry);
}

void KeepWarmTray::startGlow(int slot) {
    ImageView* glow = m_vhotimg[slot];
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(kGlowHalf, kGlowLow), FadeTo::create(kGlowHalf, 255))));
}

void KeepWarmTray::stopGlow(int slot) {
    m_vhotimg[slot]->setVisible(false);
    m_vhotimg[slot]->stopAllActions();
}

void KeepWarmTray::touchMaterial(int item) {
    if (!validItem(item, "touchMaterial")) return;
    const int slot = m_vmeatdata[static_cast<size_t>(item)].asMap().at("index").asInt();
    MachineParking::park(m_vmeatimg[slot]);
    MachineParking::park(m_vopenpanel[slot]);
    stopGlow(slot);
    m_vparticle[slot]->stopSystem();
}

void KeepWarmTray::removeSlicedMeat(int item) {
    if (!validItem(item, "removeSlicedMeat")) return;
    const int slot = m_vmeatdata[static_cast<size_t>(item)].asMap().at("index").asInt();
    MachineParking::goHome(m_vmeatimg[slot], m_vmeatpos[slot]);
    m_vmeatimg[slot]->setVisible(false);
    MachineParking::goHome(m_vopenpanel[slot], m_vcollisionpos[slot]);
    stopGlow(slot);
    m_vparticle[slot]->stopSystem();
    const size_t at = static_cast<size_t>(item);
    RetainedNodes::erase(m_voperateimg, at);
    m_vmeatdata.erase(m_vmeatdata.begin() + item);
    RetainedNodes::erase(m_voperatepanel, at);
}

void KeepWarmTray::fallingToFrypan(ImageView* dragged, int item) {
    if (!validItem(item, "fallingToFrypan")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    const int slot = m_vmeatdata[static_cast<size_t>(item)].asMap().at("index").asInt();
    ImageView* picture = m_vmeatimg[slot];
    FlyBack::start(dragged, picture->getParent(), m_vmeatpos[slot], picture, this, [this, slot] {
        MachineParking::goHome(m_vmeatimg[slot], m_vmeatpos[slot]);
        MachineParking::goHome(m_vopenpanel[slot], m_vcollisionpos[slot]);
        startGlow(slot);
        m_vparticle[slot]->resetSystem();
    });
}
