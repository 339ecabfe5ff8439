#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/machines/StationGuide.h"

namespace engine {
class ImageView;
class Node;
class Panel;
class ParticleSystem;
class Ref;
}  // namespace engine

// What tells the two sides of the fryer apart: their equipment, record key, tutorial keys, effect, sound
// and the names of their layout nodes ("%d" is the basket or tray place plus one).
struct FryerSideRules {
    const char* foodKey;
    const char* oneSecondKey;
    GuideStep arrivalStep;
    const char* effectTimeline;
    const char* effectAnimation;
    const char* fryingSound;

    const char* panel;
    const char* coverHolder;
    // The parent of a basket's effect, food picture and particles: one per basket, or one for all.
    const char* basketHolder;
    const char* effect;
    const char* food;
    const char* particle;
    const char* cover;
    const char* tray;
    const char* trayPanel;
};

// One side of the fryer: two frying baskets counting whole seconds down, and two tray places where
// finished portions wait for the player. Basket records and tray records are kept in filling order; a tray
// record's position is the item index the scene names a portion by, with the tray pictures and panels in
// two parallel lists.
class FryerSide {
public:
    static constexpr int kBaskets = 2;

    explicit FryerSide(const FryerSideRules& rules) : m_rules(rules) {}
    ~FryerSide();
    FryerSide(const FryerSide&) = delete;
    FryerSide& operator=(const FryerSide&) = delete;

    // The station's shop and the player's level of the side's equipment, read once.
    void readLevel(int shopId, int equipmentId);
    // The side's nodes below the layout root; false (logged) when one is missing.
    bool findNodes(engine::Node* root);

    void addRaw(int shopId, int foodId);
    void tick(int seconds);
    void changeStage(int record, int nextFoodId);
    void addFinished(int shopId, int foodId);

    void touch(int item);
    void remove(int item);
    void fallBack(engine::ImageView* dragged, int item, engine::Ref* owner);

    void pauseSounds() const;
    void resumeSounds() const;

    int freeBasket() const;
    int freeTrayPlace() const;

    std::vector<engine::ImageView*>& trayPictures() { return m_vtrayimg; }
    std::vector<engine::Panel*>& trayPanels() { return m_vtraypanel; }
    const engine::VariantList& baskets() const { return m_vdata; }
    const engine::VariantList& trays() const { return m_vtraydata; }

private:
    bool holdsTrayItem(int item, const char* operation) const;
    // With an "img" entry at the player's level of the food's raw material, the picture shows it.
    static void showFoodPicture(engine::ImageView* picture, int shopId, int foodId,
                                const engine::VariantMap& row, const char* folder);
    void runEffect(int basket);
    int waitOf(const engine::VariantMap& row) const;

    const FryerSideRules& m_rules;
    int m_nshopid = 0;
    int m_nequipid = 0;
    int m_nlv = -1;
    // Seconds taken off every wait, and the usable baskets; -1 when not owned.
    int m_ntime = -1;
    int m_nnum = -1;
    engine::VariantList m_vdata;
    engine::VariantList m_vtraydata;
    std::vector<engine::Vec2> m_vfinishpos;
    std::vector<engine::Vec2> m_vfinishpanelpos;
    std::vector<engine::ImageView*> m_vtrayimg;
    std::vector<engine::Panel*> m_vtraypanel;
    std::vector<engine::Node*> m_veffect;
    std::vector<engine::ImageView*> m_vimg;
    std::vector<engine::ImageView*> m_vcover;
    std::vector<engine::ImageView*> m_vfinish;
    std::vector<engine::Panel*> m_vfinishpanel;
    std::vector<engine::ParticleSystem*> m_vparticle;
};
