#pragma once

#include <string>
#include <vector>

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// An oven's doors: per slot a closed and an open door in "Cover_Panel", and the machine's picture, each
// picture by the equipment's level (no machine name or no pictures: the layout's stay). A slot that does
// not open shows neither door.
struct SlotDoorNames {
    std::string machine = "Machine_Image";
    std::string panel = "Cover_Panel";
    std::string closed = "Cover_Image%d";
    std::string open = "CoverOpen_Image%d";
    std::vector<std::string> machinePictures;
    std::vector<std::string> closedPictures;
    std::vector<std::string> openPictures;
    // Doors used with the layout's pictures alone (no machine name, no pictures).
    bool plain = false;

    bool empty() const { return machinePictures.empty() && !plain; }
};

class SlotDoors {
public:
    explicit SlotDoors(SlotDoorNames names);
    SlotDoors(SlotDoors&&) = default;
    SlotDoors(const SlotDoors&) = delete;
    SlotDoors& operator=(const SlotDoors&) = delete;
    ~SlotDoors();

    // The slot's doors with the level's pictures, hidden (the machine's picture with the first slot); false
    // when a node is missing.
    bool build(engine::Node* root, int slot, int level);
    void open(int slot);
    void close(int slot);

    engine::ImageView* closedDoor(int slot) const { return m_vclosed[static_cast<size_t>(slot)]; }
    engine::ImageView* openDoor(int slot) const { return m_vopen[static_cast<size_t>(slot)]; }

private:
    SlotDoorNames m_names;
    std::vector<engine::ImageView*> m_vclosed;
    std::vector<engine::ImageView*> m_vopen;
};
