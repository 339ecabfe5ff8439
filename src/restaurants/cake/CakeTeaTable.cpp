/*
 * Runs a tea maker on SelfRunningMachine by supplying its rules and the hooks that find, fill and
 * empty a place. During initProducer, findSlot adds one picture and one steam effect per open
 * place, so both lists share the slot as their index. Afterwards lockPlaces takes the length of
 * the picture list as the first closed place. The later hooks only switch visibility, tag and
 * steam.
 */
#include "restaurants/cake/CakeTeaTable.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

const int kTea = 1165;
const char* const kGuideKey = "Gt8_5_1";
constexpr int kLastLevel = 2;

ProducerRules teaRules() {
    ProducerRules rules;
    rules.layout = "Scene/CakeScene/CakeTeaTable/CakeTeaTable.csb";
    rules.foodId = kTea;
    rules.bar.clear();
    rules.makingLoop = "voice/Make_Tea";
    rules.pickSound = "voice/Cup_pickUp";
    rules.quickKey = kGuideKey;
    rules.tick = 0.2f;
    rules.realCountdown = true;
    rules.slotCollision = "Collision_Panel%d";
    rules.progressPictures = "load_Image%d";
    rules.progressCount = 14;
    rules.maxSlots = CakeTeaTable::kPlaces;
    rules.handsOnNextStage = true;
    return rules;
}

}  // namespace

CakeTeaTable* CakeTeaTable::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<CakeTeaTable>(
        [=](CakeTeaTable& maker) { return maker.init(shopId, chapterId, equipmentId); });
}

CakeTeaTable::CakeTeaTable() : SelfRunningMachine(teaRules()) {}

// The steam list is this class's own and is released here; m_vmaterialimage is not declared by
// this class, so it is left alone.
CakeTeaTable::~CakeTeaTable() {
    RetainedNodes::releaseAll(m_vparticle);
}

bool CakeTeaTable::init(int shopId, int chapterId, int equipmentId) {
    m_nfoodid = kTea;
    // The cups' picture is read by findSlot, which the core's set-up runs.
    m_nfoodlv = FoodPicture::foodLevel(shopId, kTea);
    if (!initProducer(shopId, chapterId, equipmentId)) return false;
    // Has to follow initProducer: before it the picture list is still unfilled, and open places
    // would be locked too.
    lockPlaces(this);
    return true;
}

std::string CakeTeaTable::cupPicture(int foodLevel) {
    int level = foodLevel;
    if (level < 0 || level > kLastLevel) {
        Log::warn("Level", "tea maker: tea level %d is outside its picture table, the last entry serves",
                  foodLevel);
        // Level -1 is served as 0 and level 5 as 2, while the log names the level asked for.
        level = level < 0 ? 0 : kLastLevel;
    }
    // Levels 0, 1 and 2 give cake83.png, cake84.png and cake85.png.
    return "AllRes/Picture/Material/8/cake" + std::to_string(83 + level) + ".png";
}

bool CakeTeaTable::findSlot(Node* root, int slot) {
    auto* picture = StationLayout::find<ImageView>(root, StationLayout::slotName("Material_Image%d", slot));
    auto* particle = StationLayout::find<ParticleSystem>(root, StationLayout::slotName("Particle%d", slot));
    auto* lock = StationLayout::find<ImageView>(root, StationLayout::slotName("Lock_Image%d", slot));
    // All three nodes are checked before either list grows, so a place that fails adds to neither
    // and the indexes stay in step.
    if (!picture || !particle || !lock) return false;
    lock->setVisible(false);
    particle->stopSystem();
    RetainedNodes::append(m_vparticle, particle);
    RetainedNodes::append(m_vmaterialimage, picture);
    // The cup's picture is set once and stays; only its showing and its tag change.
    picture->setUnifySizeEnabled(true);
    picture->loadTexture(cupPicture(m_nfoodlv));
    showEmpty(slot);
    return true;
}

void CakeTeaTable::lockPlaces(Node* root) {
    // With two places open the loop runs for place 2 alone; with three open it does nothing.
    for (int place = static_cast<int>(m_vmaterialimage.size()); place < kPlaces; ++place) {
        const std::string lockName = StationLayout::slotName("Lock_Image%d", place);
        if (auto* lock = StationLayout::find<ImageView>(root, lockName)) lock->setVisible(true);
        if (auto* cup =
                StationLayout::find<ImageView>(root, StationLayout::slotName("Material_Image%d", place))) {
            // showEmpty cannot serve here: a closed place has no entry in m_vmaterialimage for it
            // to index.
            cup->setVisible(false);
            cup->setTag(-1);
        }
        if (auto* steam =
                StationLayout::find<ParticleSystem>(root, StationLayout::slotName("Particle%d", place)))
            steam->stopSystem();
    }
}

void CakeTeaTable::showProduct(int slot) {
    // The slot must be one findSlot has accepted, as the picture list is indexed without a check.
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(true);
    picture->setTag(m_njumpid);
    if (static_cast<size_t>(slot) < m_vparticle.size()) m_vparticle[static_cast<size_t>(slot)]->resetSystem();
}

void CakeTeaTable::showEmpty(int slot) {
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(false);
    // The cup goes back from m_njumpid, the finished food, to the tea's own id.
    picture->setTag(m_nfoodid);
}
