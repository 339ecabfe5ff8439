#pragma once

#include <string>
#include <vector>

#include "level/machines/ImageSlotLook.h"

// What an oil place shows besides its food: the food picture's panel and names, the pan pictures by the
// level of the equipment that heats the pan, and the oil pictures by the food's status (raw, cooked,
// burnt; "%d" takes the shop id).
struct OilLook {
    std::string foodPanel;
    std::string food;
    std::vector<std::string> panPictures;
    std::vector<std::string> oilPictures;
};

// A cooking pan's place that fries its food in oil (the shrimp and corn pans): a picture slot whose steam
// is in "Particle_Panel", over an oil picture ("Oil_Image%d" in "Oil_Panel") that shows the status while a
// food is in the place and not lifted, on a pan picture ("Pan_Image%d" in "Pan_Panel") once the place is
// open. See CookingPanOf for what a look supplies.
class OilPlaceLook : public ImageSlotLook {
public:
    explicit OilPlaceLook(OilLook look);
    OilPlaceLook(OilPlaceLook&&) = default;
    ~OilPlaceLook();

    bool build(engine::Node* root, int slot, const PanLookContext& context);
    void open(int slot);
    void showStatus(int slot, int status);
    void lifted(int slot, int status);
    void emptied(int slot);

private:
    OilLook m_look;
    int m_nshopid = 0;
    int m_npanlevel = -1;
    std::vector<engine::ImageView*> m_vpan;
    std::vector<engine::ImageView*> m_voil;
};
