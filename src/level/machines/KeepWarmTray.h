#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class Panel;
class ParticleSystem;
}  // namespace engine

// What one keep-warm tray states about itself.
struct TrayRules {
    std::string layout;
    int slots = 3;
    // Tutorial steps that putting a food on the tray completes.
    std::vector<GuideStep> addSteps;
};

// A keep-warm tray: finished foods wait on its slots, glowing, for as long as the player likes. It is
// filled only by drops on its open slots, of the foods its equipment's "cids" list accepts. One record per
// occupied slot in filling order, with the slot pictures and panels of the records in two parallel lists.
// A plain node: its drop areas answer to the name the machine interface gives per-item hit boxes.
class KeepWarmTray : public StationNode<engine::Node> {
public:
    ~KeepWarmTray() override;

    // True when the slot (a position of the drop areas) took the food.
    bool addSlicedMeat(int shopId, int foodId, int slot);

    // The drop areas: the panels of the usable slots, in slot order.
    std::vector<engine::Panel*>& getCollisionVec() { return m_vopenpanel; }
    std::vector<engine::ImageView*>& getOperateImgVec() { return m_voperateimg; }
    std::vector<engine::Panel*>& getOperCollisionVec() { return m_voperatepanel; }
    const engine::VariantList& getMeatData() const { return m_vmeatdata; }

    void touchMaterial(int item);
    void removeSlicedMeat(int item);
    void fallingToFrypan(engine::ImageView* dragged, int item);

protected:
    explicit KeepWarmTray(TrayRules rules);

    bool initTray(int shopId, int chapterId, int equipmentId);

    int m_nslotnum = -1;
    std::vector<engine::ImageView*> m_vhotimg;
    std::vector<engine::ImageView*> m_vmeatimg;
    std::vector<engine::ParticleSystem*> m_vparticle;
    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::Vec2> m_vmeatpos;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::Panel*> m_vopenpanel;
    engine::VariantList m_vmeatdata;
    std::vector<engine::ImageView*> m_voperateimg;
    std::vector<engine::Panel*> m_voperatepanel;

private:
    bool findSlotNodes(engine::Node* root);
    bool accepts(int foodId) const;
    bool validItem(int item, const char* operation) const {
        return holdsItem(item, m_vmeatdata.size(), operation);
    }
    void showPicture(int shopId, int foodId, const engine::VariantMap& row, engine::ImageView* picture);
    void startGlow(int slot);
    void stopGlow(int slot);

    TrayRules m_rules;
};
