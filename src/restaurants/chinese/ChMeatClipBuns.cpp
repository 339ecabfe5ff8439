/*
 * Runs a three-basket bun maker on SelfRunningMachine. findSlot collects a picture and a steam
 * effect per basket, both under the slot's index. The showProduct and showEmpty hooks then meet in
 * updateMaterialImg, which keeps a basket's tag and picture in agreement. The bun level is read
 * once in init and picks the pictures from then on.
 */
#include "restaurants/chinese/ChMeatClipBuns.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

const char* const kGuideKey = "Gt10_8_1";
const char* const kPictures = "AllRes/Picture/Material/10/chmaterial";
constexpr int kLastLevel = 2;

ProducerRules makerRules() {
    ProducerRules rules;
    // One layout for every level.
    rules.layout = "Scene/ChineseFood/ChMeatClipBuns/ChMeatClipBuns.csb";
    rules.foodId = ChMeatClipBuns::kFood;
    rules.bar = "LoadingBar1";
    rules.makingLoop = "voice/cooked_seafood";
    rules.pickSound = "voice/Takeup_Cake";
    rules.quickKey = kGuideKey;
    rules.fixedSlots = ChMeatClipBuns::kSlots;
    return rules;
}

}  // namespace

ChMeatClipBuns* ChMeatClipBuns::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<ChMeatClipBuns>(
        [=](ChMeatClipBuns& maker) { return maker.init(shopId, chapterId, equipmentId); });
}

ChMeatClipBuns::ChMeatClipBuns() : SelfRunningMachine(makerRules()) {}

ChMeatClipBuns::~ChMeatClipBuns() {
    RetainedNodes::releaseAll(m_vparticle);
}

bool ChMeatClipBuns::init(int shopId, int chapterId, int equipmentId) {
    // Read ahead of initProducer, so that a picture set during the set-up would already follow the
    // bun's level.
    m_nfoodlv = FoodPicture::foodLevel(shopId, kFood);
    if (!initProducer(shopId, chapterId, equipmentId)) return false;
    // Unlike the other makers, one the player does not own is not there at all.
    return m_nmateriallv >= 0;
}

// At level 1 an empty basket is 4 + 2 = 6 and a finished bun 7.
std::string ChMeatClipBuns::basketPicture(bool finished, int foodLevel) {
    int level = foodLevel;
    if (level < 0 || level > kLastLevel) {
        // Must come before the sum below: an unclamped level 3 would ask for picture 10 or 11,
        // outside the table.
        level = level < 0 ? 0 : kLastLevel;
        Log::warn("Level", "meat-bun maker: bun level %d is outside its picture table, level %d serves",
                  foodLevel, level);
    }
    // Empty baskets are the even pictures 4, 6, 8, finished buns the odd ones after them.
    return kPictures + std::to_string(4 + 2 * level + (finished ? 1 : 0)) + ".png";
}

bool ChMeatClipBuns::findSlot(Node* root, int slot) {
    auto* picture = StationLayout::find<ImageView>(root, StationLayout::slotName("Material_Image%d", slot));
    auto* steam = StationLayout::find<ParticleSystem>(root, StationLayout::slotName("Particle%d", slot));
    // A basket lacking either node is refused before anything is appended, which keeps the two
    // lists the same length.
    if (!picture || !steam) return false;
    steam->stopSystem();
    RetainedNodes::append(m_vmaterialimage, picture);
    RetainedNodes::append(m_vparticle, steam);
    // Shown or not as the layout has it, until the basket's first bun is done.
    picture->setTag(-1);
    return true;
}

void ChMeatClipBuns::updateMaterialImg(int slot, bool finished) {
    // This method is public, so an index outside the collected baskets is ignored instead of
    // reaching the lists.
    if (slot < 0 || static_cast<size_t>(slot) >= m_vmaterialimage.size()) return;
    const size_t at = static_cast<size_t>(slot);
    // Steam restarts only for a finished bun; emptying a basket does not touch it.
    if (finished && at < m_vparticle.size()) m_vparticle[at]->resetSystem();
    ImageView* picture = m_vmaterialimage[at];
    picture->setVisible(true);
    // The tag changes together with the picture: 1222 while a bun lies there, -1 once it is gone.
    picture->setTag(finished ? kFood : -1);
    picture->setUnifySizeEnabled(true);
    picture->loadTexture(basketPicture(finished, m_nfoodlv));
}
