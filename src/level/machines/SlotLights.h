#pragma once

#include <string>
#include <vector>

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// An oven's lamp and glow per slot: the lamp shows the idle picture from the build on, while a food bakes
// and once it burns, and the done picture once it is baked or taken out; the glow blinks only while a raw
// food bakes. "%d" in a picture takes the shop. The slot's effect node is hidden and not used.
struct SlotLightNames {
    std::string lamp = "Light_Image%d";
    std::string glow = "BakeLight_Image%d";
    std::string effect = "Effect_Node%d";
    std::string idlePicture;
    std::string donePicture;
    // Only the glow: the slot has no lamp and no effect node.
    bool glowOnly = false;

    bool empty() const { return idlePicture.empty() && !glowOnly; }
};

class SlotLights {
public:
    explicit SlotLights(SlotLightNames names);
    SlotLights(SlotLights&&) = default;
    SlotLights(const SlotLights&) = delete;
    SlotLights& operator=(const SlotLights&) = delete;
    ~SlotLights();

    // The slot's lamp (idle) and hidden glow and effect, or only the glow; false when a node is missing.
    bool build(engine::Node* root, int slot, int shopId);
    // A raw food arrived: the glow blinks, the lamp idle.
    void baking(int slot);
    // Baked or taken out: the glow off at full opacity, the lamp done.
    void done(int slot);
    // Burnt: the lamp idle again.
    void burnt(int slot);

    // Null without lamps.
    engine::ImageView* lamp(int slot) const {
        return m_vlamp.empty() ? nullptr : m_vlamp[static_cast<size_t>(slot)];
    }
    engine::ImageView* glow(int slot) const { return m_vglow[static_cast<size_t>(slot)]; }

private:
    SlotLightNames m_names;
    std::string m_idle;
    std::string m_done;
    std::vector<engine::ImageView*> m_vlamp;
    std::vector<engine::ImageView*> m_vglow;
};
