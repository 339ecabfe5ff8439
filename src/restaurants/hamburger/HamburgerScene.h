#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "level/BaseGameScene.h"

namespace engine {
class ImageView;
class Node;
class Panel;
class Scene;
}  // namespace engine

class ColaMachine;
class FryGrillPot;
class FryingPan;
class KeepHot;
class Slaver;

// The level scene of the hamburger restaurant (shop 1). Its stations are plain nodes kept in typed members
// and called by name; the base's machine map stays empty. The raw-stock panel gives nine ingredients that
// are tapped (sent to their station) or dragged; touches, drops and the trash go between the stations, the
// customers, the plates and the keep-warm tray, gated by the shop's tutorial.
//
// Sources by concern: HamburgerScene.cpp (creation, set-up, start of play, pause, keys, routing),
// HamburgerSceneTouch.cpp (touch begin: the raw stock and the stations' pick-up),
// HamburgerSceneDrop.cpp (moves, drops, the trash, removal and fly-back), HamburgerSceneGuide.cpp (the
// tutorial's gates).
//
// Engine thread only.
class HamburgerScene : public BaseGameScene {
public:
    static constexpr const char* kClassName = "HamburgerScene";
    static constexpr int kRawStockCount = 9;

    // Null when the level cannot be built (the selected level has no row).
    static HamburgerScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    ~HamburgerScene() override;

    bool initwithfile(std::string layoutPath) override;
    void setUpApparatus() override;
    void registerEventDispatcher() override;
    void registerGuideEventDispatcher() override;
    // The base's keys, and a listener of this scene's own that ignores every key.
    void registerGameSceneSystemKeyBoard() override;
    void MachineAddMaterial(int equipmentId, int foodId) override;
    void pauseMachine() override;
    void resumeMachine() override;
    bool touchmovecheckTrash(const engine::Vec2& point, engine::ImageView* image) override;
    bool touchendcheckTrash(const engine::Vec2& point, engine::ImageView* image) override;
    bool touchendcheckCustomer(const engine::Vec2& point, engine::ImageView* image) override;
    // The dragged food leaves its source (served or thrown away).
    void touchimgremove() override;
    void touchimgfalling() override;
    bool touchbegin(int foodId) override;
    bool touchmoveTrash(int foodId) override;
    bool touchToTrash(int foodId) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Ignores every key; the base's back and developer keys are bound beside it.
    void GameSceneonKeyPressed(engine::KeyCode key, engine::Event* event);

    // Each takes the touch point in world space; true when the touch is consumed.
    bool touchOriginMaterial(const engine::Vec2& point);
    bool touchSlaver(const engine::Vec2& point);
    bool touchKeepHot(const engine::Vec2& point);
    bool touchFryPan(const engine::Vec2& point);
    bool touchFryGrillPot(const engine::Vec2& point);
    bool touchColaMachine(const engine::Vec2& point);
    // The dropped food to the plates or to the keep-warm tray; true when taken.
    bool touchendcheckSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckKeephot(const engine::Vec2& point, engine::ImageView* image);

protected:
    FryGrillPot* m_pfrygrillpot = nullptr;
    FryingPan* m_pfryingpan = nullptr;
    KeepHot* m_pkeephot = nullptr;
    Slaver* m_pslaver = nullptr;
    // Referenced by the scene, in creation order.
    std::vector<ColaMachine*> m_vcolamachine;
    // The raw-stock lists run parallel, position k for layout number k + 1; referenced (a node the layout
    // lacks is a null entry).
    std::vector<engine::ImageView*> m_vmaterialimg;
    std::vector<engine::ImageView*> m_vcoverimg;
    std::vector<engine::Node*> m_vmaterialpanel;

private:
    void createMachines();
    void createColaMachines(engine::Node* colaPanel);
    void setUpRawStock(engine::Node* rawStockPanel);
    void onTargetPromptClose();
    bool playing() const;
    // The shared pick-up of a station's item: the first item whose hit area holds the point. told names the
    // item to its station once the dragged picture is built.
    template <class Item, class Area, class Told>
    bool pickUpItem(const engine::Vec2& point, const std::vector<Item*>& items,
                    const std::vector<Area*>& areas, int type, Told told);
    bool pickUp(const engine::Vec2& point, engine::Node* item, int index, int type,
                const std::function<void()>& told);
    // The trash lid's picture, "dp9" open or "dp8" closed.
    void showTrash(bool open);
};
