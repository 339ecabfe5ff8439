#include "level/machines/PictureTableLook.h"

#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"

using namespace engine;

namespace {

enum Status { kCooking = 0, kCooked = 1, kBurnt = 2 };

}  // namespace

PictureTableLook::PictureTableLook(TableLook look)
    : ImageSlotLook(look.names),
      m_look(std::move(look)),
      m_oil(m_look.oil),
      m_doors(m_look.doors),
      m_pans(m_look.pans) {}

PictureTableLook::~PictureTableLook() = default;

bool PictureTableLook::build(Node* root, int slot, const PanLookContext& context) {
    if (!ImageSlotLook::build(root, slot, context)) return false;
    m_nshopid = context.shopId;
    if (!m_look.oil.empty() && !m_oil.find(root, slot)) return false;
    if (!m_look.doors.empty() && !m_doors.build(root, slot, context.panLevel)) return false;
    if (!m_look.pans.empty() && !m_pans.build(root, slot)) return false;
    m_vlevel.push_back(0);
    return true;
}

void PictureTableLook::open(int slot) {
    if (!m_look.oil.empty()) m_oil.make(slot);
    if (!m_look.doors.empty()) m_doors.open(slot);
    if (!m_look.pans.empty()) m_pans.open(slot);
}

void PictureTableLook::filled(int slot, int foodId) {
    m_vlevel[static_cast<size_t>(slot)] = FoodPicture::ingredientLevel(m_nshopid, foodId);
    if (!m_look.doors.empty()) m_doors.close(slot);
    show(slot, kCooking);
}

void PictureTableLook::staged(int slot, int status) {
    if (!m_look.doors.empty()) m_doors.open(slot);
    show(slot, status);
}

void PictureTableLook::lifted(int slot, int status) {
    ImageView* picture = food(slot);
    m_pans.lifted(slot);
    if (m_look.hideLifted) {
        picture->setVisible(false);
        return;
    }
    if (status < 0 || static_cast<size_t>(status) >= m_look.lifted.size() ||
        m_look.lifted[static_cast<size_t>(status)].empty())
        return;
    showOil(slot, -1);
    picture->loadTexture(
        m_look.folder + PanLook::byLevel(m_look.lifted[static_cast<size_t>(status)], slot, "lifted picture"));
}

void PictureTableLook::landed(int slot, int status) {
    food(slot)->setVisible(true);
    show(slot, status);
    m_pans.landed(slot);
}

void PictureTableLook::emptied(int slot) {
    showOil(slot, -1);
    m_pans.emptied(slot);
    if (!m_look.doors.empty()) m_doors.open(slot);
}

std::string PictureTableLook::pictureOf(int status, int foodLevel, int slot) const {
    const auto& levels = PanLook::byLevel(m_look.stages, status, "stage picture");
    const std::vector<std::string>& cell = PanLook::byLevel(levels, foodLevel, "food level picture");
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
    picture->loadTexture(pictureOf(status, m_vlevel[static_cast<size_t>(slot)], slot));
    showOil(slot, status);
    m_pans.show(slot, status);
}

void PictureTableLook::showOil(int slot, int status) {
    if (m_look.oil.empty()) return;
    const SlotSkeletons::Shown shown = status == kBurnt ? SlotSkeletons::Shown::Second
                                       : status == kCooking || status == kCooked ? SlotSkeletons::Shown::First
                                                                                 : SlotSkeletons::Shown::None;
    m_oil.show(slot, shown);
}
