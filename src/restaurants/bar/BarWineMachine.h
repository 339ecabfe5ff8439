#pragma once

#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/StationNode.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Node;
class ParticleSystem;
}  // namespace engine

// The bar's cocktail mixer (equipment 2055, drag kind 43): three mix cups, the first "num" of them open.
// A cup keeps the list of what was dropped into it, starting with the empty cup 1163, by the list plates'
// acceptance rules (garnishes, liquors and ice; one liquor of 1159/1160, one left fruit of 1156/1157, no
// food twice) and shows each addition at once. While the list is a drink its Make button is lit; Make
// closes and shakes the cup for the level's "time" in seconds, counted by the 0.1 s tick with the elapsed
// time it is handed, and the drink then stands in the cup's place until it is used. A filling cup can be
// carried away whole (the scene drags it as the cocktail 4555) and comes back empty once used. Not owned,
// every cup is locked.
class BarWineMachine : public StationNode<BaseMachine> {
public:
    static constexpr int kCups = 3;
    static constexpr int kEmptyCup = 1163;
    static constexpr int kCocktail = 4555;
    static constexpr float kInterval = 0.1f;

    static BarWineMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BarWineMachine"; }

    ~BarWineMachine() override;

    // The drop of an ingredient into a cup: whether it takes it, and taking it (false leaves it unchanged).
    bool isUsefullMaterial(int shopId, int foodId, int cup);
    bool addMaterial(int shopId, int foodId, int cup);
    // The cup's Make button was pressed: false, nothing changed, when the tutorial refuses it.
    bool activeMachine(int cup);
    // The cup's own list; an empty one for a cup it does not have.
    const engine::VariantList& getMaterialVec(int cup) const;
    // A filling cup is carried away whole, and flies back when dropped nowhere.
    void touchSpecialMaterial(int cup);
    void fallingSpecialToMachine(engine::ImageView* image, int cup);

    void touchMaterial(int cup) override;
    void removeMaterial(int cup) override;
    void fallingToMachine(engine::ImageView* image, int cup) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vfoodimg; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    void pauseMachine() override;
    void resumeMachine() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void resetMixCup(int cup);
    void initData();
    // The 0.1 s tick.
    void updateProcess(float dt);
    // The cup's drink is done and shows.
    void updateMaterialstatus(int cup);
    void PlayMixCupMakeAnim(int cup);
    bool addmaterialGuideEvent(int cup, int foodId);
    bool activeMachineGuideEvent(int cup);
    void FinishMakeFoodGuideEvent(int cup);

    const engine::VariantList& getCupData() const { return m_vcupdata; }
    // The bar's percent of a mix of total seconds with left to go; a mix of no length shows none.
    static float percentMixed(float total, float left);

private:
    // The ten pictures inside a mix cup, in their layout order.
    enum Child {
        kCup,
        kVodka1,
        kVodka2,
        kWhisky1,
        kWhisky2,
        kDrinks,
        kFruitL,
        kFruitR,
        kIce,
        kCover,
        kChildren
    };

    bool validCup(int cup, const char* operation) const {
        return holdsItem(cup, m_vcupdata.size(), operation);
    }
    engine::VariantMap& record(int cup) { return m_vcupdata[static_cast<size_t>(cup)].asMap(); }
    engine::ImageView* child(int cup, Child which) const {
        return m_vchildren[static_cast<size_t>(which)][static_cast<size_t>(cup)];
    }
    // What the food shows in the cup.
    void showIn(int cup, int foodId);
    // The cup's item becomes picture, alone on its food node.
    void showItem(int cup, engine::ImageView* picture);
    void panelHome(int cup);
    void startTick();

    std::vector<engine::Button*> m_vmakebutton;
    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::LoadingBar*> m_vloadingbar;
    std::vector<engine::Node*> m_vmixcup;
    std::vector<engine::Node*> m_vfoodnode;
    std::vector<engine::ParticleSystem*> m_vparticle;
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::ImageView*> m_vfoodimg;
    std::vector<engine::ImageView*> m_vchildren[kChildren];
    float m_ftime = -1.0f;
    int m_nnum = -1;
    engine::VariantList m_vcupdata;
    engine::Vec2 m_fruitLHome, m_fruitLIn, m_fruitRHome, m_fruitRIn, m_coverHome, m_coverLifted,
        m_coverClosed;
    std::vector<engine::VariantList> m_vmaterial;
    const engine::VariantList m_none{};
};
