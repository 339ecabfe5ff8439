/*
 * Shows a cooking slot's food as a picture looked up in nested tables by stage, food level and
 * slot, and drives the optional oil, door, pan and light parts beside it. build runs once per slot
 * and appends that slot's entry to the level and table lists, so slots have to be built in order
 * from 0. filled stores the food's level and table for the slot; later stage changes go through
 * show, which reads them back to pick the picture. A part the look leaves empty is not built.
 */
#include "level/machines/PictureTableLook.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

// The values index the stage tables directly, so their order has to match raw, cooked, burnt. show
// treats a status outside 0 to 2 as nothing to show.
enum Status { kCooking = 0, kCooked = 1, kBurnt = 2 };

}  // namespace

TableLook::Stages TableLook::stagePictures(const char* raw, const char* cooked, const char* burnt) {
    Stages stages;
    // Each stage gets three food levels, each a cell of one name. stages[1][2] is therefore
    // {cooked}, and the single name makes pictureOf ignore the slot.
    for (const char* name : {raw, cooked, burnt}) stages.push_back({{name}, {name}, {name}});
    return stages;
}

// The base takes its names before the look is moved from. The parts are built from m_look, not
// from the emptied parameter, which works because m_look is declared before them and so is
// initialised first.
PictureTableLook::PictureTableLook(TableLook look)
    : ImageSlotLook(look.names),
      m_look(std::move(look)),
      m_oil(m_look.oil),
      m_doors(m_look.doors),
      m_pans(m_look.pans),
      m_lights(m_look.lights) {}

// Gives back the references build took on the filled images. After a move the old object's list is
// empty, so nothing is released twice.
PictureTableLook::~PictureTableLook() {
    RetainedNodes::releaseAll(m_vfilled);
}

// False means that something the look names is not in the layout. The filled, level and table
// lists grow only after the last check that can fail, so a failed slot leaves them as they were.
bool PictureTableLook::build(Node* root, int slot, const PanLookContext& context) {
    if (!ImageSlotLook::build(root, slot, context)) return false;
    m_nshopid = context.shopId;
    if (!m_look.oil.empty() && !m_oil.find(root, slot)) return false;
    if (!m_look.doors.empty() && !m_doors.build(root, slot, context.panLevel)) return false;
    if (!m_look.pans.empty() && !m_pans.build(root, slot)) return false;
    for (const std::string& name : m_look.openSlotNodes) {
        Node* node = StationLayout::find<Node>(root, StationLayout::slotName(name.c_str(), slot));
        if (!node) return false;
        node->setVisible(false);
    }
    if (!m_look.lights.empty() && !m_lights.build(root, slot, context.shopId)) return false;
    if (!m_look.filledImage.empty()) {
        auto* image =
            StationLayout::find<ImageView>(root, StationLayout::slotName(m_look.filledImage.c_str(), slot));
        if (!image) return false;
        image->setVisible(false);
        RetainedNodes::append(m_vfilled, image);
    }
    // Placeholders that keep one entry per slot; filled overwrites both when a food arrives.
    m_vlevel.push_back(0);
    m_vtable.push_back(0);
    m_root = root;
    return true;
}

// Relies on a successful build, which stored the root and proved that each of these nodes exists
// in the slot.
void PictureTableLook::open(int slot) {
    for (const std::string& name : m_look.openSlotNodes)
        StationLayout::find<Node>(m_root, StationLayout::slotName(name.c_str(), slot))->setVisible(true);
    if (!m_look.oil.empty()) m_oil.make(slot);
    if (!m_look.doors.empty()) m_doors.open(slot);
    if (!m_look.pans.empty()) m_pans.open(slot);
}

// Level and table have to be stored before show, which picks the picture from them. Both stay
// fixed until the next food arrives in the slot.
void PictureTableLook::filled(int slot, int foodId) {
    m_vlevel[static_cast<size_t>(slot)] = FoodPicture::ingredientLevel(m_nshopid, foodId);
    m_vtable[static_cast<size_t>(slot)] = tableOf(foodId);
    if (!m_look.doors.empty()) m_doors.close(slot);
    if (!m_look.lights.empty()) m_lights.baking(slot);
    show(slot, kCooking);
    showFilled(slot, true);
}

void PictureTableLook::staged(int slot, int status) {
    if (!m_look.doors.empty()) m_doors.open(slot);
    if (!m_look.lights.empty()) {
        if (status == kBurnt)
            m_lights.burnt(slot);
        else
            m_lights.done(slot);
    }
    show(slot, status);
}

// A drag has three outcomes: hideLifted hides everything, a lifted picture replaces the food's and
// hides the oil, and a stage without one changes neither. With lifted = {{}, {"a"}}, status 1
// loads "a", while 0 (an empty entry) and 2 (past the end) keep the picture.
void PictureTableLook::lifted(int slot, int status) {
    ImageView* picture = food(slot);
    m_pans.lifted(slot);
    if (m_look.hideLifted) {
        picture->setVisible(false);
        showOil(slot, -1);
        showFilled(slot, false);
        return;
    }
    if (status < 0 || static_cast<size_t>(status) >= m_look.lifted.size() ||
        m_look.lifted[static_cast<size_t>(status)].empty())
        return;
    showOil(slot, -1);
    picture->loadTexture(
        m_look.folder + PanLook::byLevel(m_look.lifted[static_cast<size_t>(status)], slot, "lifted picture"));
}

// Undoes every form of lifted: the picture may have been hidden or swapped, so it is made visible
// and show reloads the picture of its stage along with the oil.
void PictureTableLook::landed(int slot, int status) {
    food(slot)->setVisible(true);
    showFilled(slot, true);
    show(slot, status);
    m_pans.landed(slot);
}

void PictureTableLook::emptied(int slot) {
    showOil(slot, -1);
    showFilled(slot, false);
    m_pans.emptied(slot);
    if (!m_look.doors.empty()) m_doors.open(slot);
    if (!m_look.lights.empty()) m_lights.done(slot);
}

// Returns a position in byOrigin, not an origin id: with origins 5 and 9 listed, a food of origin
// 9 gives 1. The first match wins.
int PictureTableLook::tableOf(int foodId) const {
    if (m_look.byOrigin.empty()) return 0;
    const int origin = DataManager::shareDataManager()->getOriginMaterialId(m_nshopid, foodId);
    for (size_t table = 0; table < m_look.byOrigin.size(); ++table)
        if (m_look.byOrigin[table].first == origin) return static_cast<int>(table);
    Log::warn("Level", "food %d: no pictures for its origin %d, the slot keeps its picture", foodId, origin);
    return -1;
}

// With tables by origin, table has to be a real position; the -1 of tableOf must be filtered out
// before, as show does.
std::string PictureTableLook::pictureOf(int status, int foodLevel, int slot, int table) const {
    const TableLook::Stages& stages =
        m_look.byOrigin.empty() ? m_look.stages : m_look.byOrigin[static_cast<size_t>(table)].second;
    const auto& levels = PanLook::byLevel(stages, status, "stage picture");
    const std::vector<std::string>& cell = PanLook::byLevel(levels, foodLevel, "food level picture");
    // A cell of one name is used for every slot; a longer one is indexed by slot.
    return m_look.folder + (cell.size() == 1 ? cell.front() : PanLook::byLevel(cell, slot, "slot picture"));
}

void PictureTableLook::show(int slot, int status) {
    ImageView* picture = food(slot);
    if (status < kCooking || status > kBurnt) {
        picture->setVisible(false);
        showOil(slot, -1);
        return;
    }
    if (m_look.unifySize) picture->setUnifySizeEnabled(true);
    const int table = m_vtable[static_cast<size_t>(slot)];
    // Table -1 skips only the loading: the old picture stays, while oil and pans below still
    // follow the stage.
    if (table >= 0) picture->loadTexture(pictureOf(status, m_vlevel[static_cast<size_t>(slot)], slot, table));
    showOil(slot, status);
    m_pans.show(slot, status);
}

void PictureTableLook::showFilled(int slot, bool shown) {
    // A look without filledImage leaves the list empty, which is why the entry is tested before
    // use.
    if (ImageView* image = filledImage(slot)) image->setVisible(shown);
}

void PictureTableLook::showOil(int slot, int status) {
    if (m_look.oil.empty()) return;
    const bool burntOil = !m_look.oil.second.file.empty();
    // Status 2 picks the second skeleton only if the look names a file for it, else the first one
    // keeps showing. Callers pass -1 to hide both.
    const SlotSkeletons::Shown shown = status == kBurnt && burntOil             ? SlotSkeletons::Shown::Second
                                       : status >= kCooking && status <= kBurnt ? SlotSkeletons::Shown::First
                                                                                : SlotSkeletons::Shown::None;
    m_oil.show(slot, shown);
}
