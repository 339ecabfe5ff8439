#pragma once

#include <string>
#include <vector>

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The places of a pan's slots on the machine ("Machine_Image%d" in "Machine_Panel"), a usable or a not
// usable picture by slot, and the pan drawn in each slot ("Pan_%d" in "Pan_Panel"), shown only in a
// usable slot. A pan that holds its food carries the food picture and a soup picture ("Soup_Image%d",
// found below the pan, by the food's status): a drag lifts the whole pan, and a free slot shows it empty.
struct SlotPanNames {
    std::string placePanel = "Machine_Panel";
    std::string place = "Machine_Image%d";
    std::string panPanel = "Pan_Panel";
    std::string pan = "Pan_%d";
    std::string soup = "Soup_Image%d";
    std::vector<std::string> usablePlaces;
    std::vector<std::string> unusablePlaces;
    // Empty: the pan holds no soup and stays when its food is lifted.
    std::vector<std::string> soupPictures;

    bool empty() const { return usablePlaces.empty(); }
    bool holdsFood() const { return !soupPictures.empty(); }
};

class SlotPans {
public:
    explicit SlotPans(SlotPanNames names);
    SlotPans(SlotPans&&) = default;
    SlotPans(const SlotPans&) = delete;
    SlotPans& operator=(const SlotPans&) = delete;
    ~SlotPans();

    // The slot's place as not usable, its pan and soup hidden; false when a node is missing.
    bool build(engine::Node* root, int slot);
    void open(int slot);
    // The soup of a food's status; any other status leaves it as it is.
    void show(int slot, int status);
    void lifted(int slot);
    void landed(int slot);
    void emptied(int slot);

    engine::ImageView* place(int slot) const { return m_vplace[static_cast<size_t>(slot)]; }
    engine::Node* pan(int slot) const { return m_vpan[static_cast<size_t>(slot)]; }
    engine::ImageView* soup(int slot) const;

private:
    SlotPanNames m_names;
    std::vector<engine::ImageView*> m_vplace;
    std::vector<engine::Node*> m_vpan;
    std::vector<engine::ImageView*> m_vsoup;
};
