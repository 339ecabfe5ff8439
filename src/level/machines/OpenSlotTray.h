#pragma once

#include <string>
#include <vector>

#include "level/machines/TrayMachine.h"

// A keep-warm tray of a machine map whose open slots alone exist (the first "num" of the layout's, the
// others not there at all), the item index being the slot: a food of the shop with a "did", in "cids"
// when the equipment has that list, lands on a slot tagged -1 (one whose food is being dragged is still
// taken), shown by its "img" entry in the material folder, its particle restarted. "voice/In_Plate" at a
// landing and when a food given back lands, "voice/Food_Click" when one is lifted. Members name the
// tray's picture on "Machine_Image" and their tutorial rows.
class OpenSlotTray : public TrayMachine {
public:
    virtual bool init(int shopId, int chapterId, int equipmentId);
    void initData() {}

    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vfoodimg; }

    // What these trays share, on their layout.
    static TrayRules sharedRules(const std::string& layout);

protected:
    explicit OpenSlotTray(TrayRules rules);

    // The tray's picture, once the player's level of it is known.
    virtual std::string trayPicture() const = 0;

private:
    // The slot pictures as images; the tray's lists hold them.
    std::vector<engine::ImageView*> m_vfoodimg;
};
