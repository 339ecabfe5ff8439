#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseGameScene.h"
#include "level/machines/StationGuide.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

class BaseMachine;
template <class Base>
class PlateStation;

// The scene template of the restaurants whose machines are plain nodes that the scene keeps in typed
// members and drives by name (every restaurant scene after the hamburger's). A restaurant fills m_tables in
// its constructor; the template runs them:
//
// - machines: how each machine is made and where it hangs (under a layout node, or on the operation panel
//   at a place and z-order of its own), in creation order; a row may instead be a set-up of the scene's own.
//   A machine that is not owned (when its row names an equipment), that cannot be built, or whose layout
//   node is missing, is absent: its member stays null and every table below skips it.
// - routes: MachineAddMaterial's equipment ids and the machine call each one's food goes to.
// - selfRunning: started when play begins, between the tutorial's set-up and state 5.
// - touchOrder: the handlers a touch is offered to, in order, until one takes it; a pick row becomes a
//   handler through pick(), a tap on a machine is a handler of the scene's own.
// - targets: the scene's own drop targets, asked after the customers and before the trash.
// - removal / giveBack: by drag kind, what tells the source that its food was used (served, put on a
//   target, thrown away) and what flies the dragged picture back to it. A kind without a removal row tells
//   nobody; giveBack answers false when its machine is absent, and the scene then removes the picture.
// - goneWhenNotTaken: the kinds whose picture the scene removes after the give-back (endless sources).
// - lid: the trash lid's open and closed frames in "AllRes/Picture/Gameshop/<shop>/".
// - trashOpen: while false the trash takes nothing (empty: always open); penalty: what a food thrown away
//   costs (empty: half its cost, rounded down).
// - pickGate: the tutorial's hold on picks (rows of any item); unlistedPicks: what it answers at a key that
//   no row lists while a tutorial is pending.
// - trashGate: at a key it lists, only its food opens the lid and goes in, and throwing it posts the row's
//   key; at any other key of a pending tutorial nothing does; without a tutorial everything does.
// - pause / resume: after the base's, in order.
//
// The machine-map form, for the restaurants whose machines implement BaseMachine (the pasta restaurant on):
// - a machine row made with mapped() is registered in the machine map under its drag kind; touches reach it
//   through the base's touchMachineBegin (touchMapped: the kind's keepOffset and anchor), removal and
//   give-back through the base's touchimgremove / touchimgfalling. A machine absent from the map is skipped
//   by every step: touches pass on, its targets refuse, nothing is removed or given back.
// - wholePick: a row of plates or cups picked whole by the scene itself: the states, which items are
//   skipped (by what they hold, hidden or not), the food the pick stands for, the dragged picture's base
//   and contents, the machine's call at the pick and a hook after it. A tap posts the food as
//   touchMachineBegin does.
// - listTarget: a machine of the map as a drop target, one box per index: the first box under the point
//   whose index can use the food (every index, without a usefulness test: a tray) decides through add, and
//   no other is tried; a machine may refuse the foods dragged from itself.
// - pickLift false: m_picklift is (0, 0) from the set-up on, so the base's picks and every move leave the
//   picture where the finger and the offset put it.
// - playsWithVisitor: state 3 (the Christmas visitor) counts as play for whole picks, the list targets and
//   the trash; with visitorFirst a drop is offered to the visitor before the customers.
// - tutorialChapter: the one tutorial of a level whose chapter is drawn (the event restaurants).
//
// Rules the template keeps for every scene:
// - The first customer whose drop area holds the point decides; with refusalEndsDrop a refused food goes
//   back to its source, otherwise it goes on to the scene's targets and the trash.
// - A tapped food with "wt" posts "Event_AddFood" with its own id; one without posts "Event_FinishFoodJump"
//   with the number its row names (its id or its "upid", -1 when it has none).
// - With pickLift the dragged picture stands m_picklift above its place at the pick and on every move.
// - The lid follows the finger on every move and is closed after every drop.
// - The trash costs the food's penalty: from the bills, the rest from the tips, neither below 0, shown at
//   the lid's world position.
// - Nothing is picked or dropped outside play (state 5).
//
// Sources by concern: StationScene.cpp (set-up, start of play, routing, pause, keys), StationSceneTouch.cpp
// (the pick handler), StationSceneDrop.cpp (moves, drops, trash, removal, give-back, tutorial hooks),
// StationSceneMap.cpp (the machine-map form: touches through the map, whole picks, list targets).
//
// Engine thread only. The machines are owned by their layout nodes; the members only point at them.
class StationScene : public BaseGameScene {
public:
    // What makes an item of a pick row a candidate; an item the machine does not have is never one.
    enum class ItemTest {
        Shown,   // the item is visible (shelves)
        Tagged,  // the item's tag is not -1
    };
    // Where the dragged picture starts and which offset it keeps.
    enum class PickForm {
        Shelf,    // at the touch point, no offset
        Machine,  // over its item (or spoon), keeping the finger's offset from it
        Pourer,   // as Machine, and a drag at once: neither the tutorial gate nor the food row is asked
    };
    // The node the pick-up animation grows from.
    enum class PickReference {
        Item,
        None,
        Spoon,  // the item's child "Spoon_Image", which is also where a machine-form picture starts
    };
    // What "Event_FinishFoodJump" carries for a tapped food without "wt".
    enum class TapNumber { TappedId, NextStage };

    // The items a pick row offers now: each item's hit box, or one box shared by every item. An absent
    // machine offers nothing.
    struct Offer {
        std::vector<engine::Node*> items;
        std::vector<engine::Node*> boxes;
        engine::Node* sharedBox = nullptr;
    };

    // One pick handler: the item picked is the first candidate whose box holds the point, and the drag's
    // index is its position in the offer.
    struct PickRow {
        std::function<Offer()> offer;
        ItemTest test = ItemTest::Tagged;
        bool gate = false;  // touchbegin is asked while a tutorial is pending
        PickForm form = PickForm::Machine;
        std::function<void(int item)> dragStart;  // told once the dragged picture is built; empty: none
        bool toldAtTap = false;                   // dragStart is also told just before a tap's post
        bool anchorBottom = false;                // the dragged picture's anchor is (0.5, 0)
        PickReference reference = PickReference::Item;
        TapNumber tap = TapNumber::TappedId;
        int kind = -1;
    };

    struct Machine {
        // The layout node it hangs under; null: the operation panel itself.
        const char* node = nullptr;
        // Where node is looked up: null, below the operation panel; else below this node of the layout root.
        const char* panel = nullptr;
        int equipment = 0;  // made only while the player owns it; 0: always made
        // The machine, or null when it cannot be built; make keeps it in the scene's member.
        std::function<engine::Node*()> create;
        std::function<void(engine::Node*)> keep;
        // Without a node: its place and z-order on the operation panel.
        engine::Vec2 position;
        int zOrder = 0;
        // In place of all the above: the scene's own set-up of machines it makes and places itself (a number
        // of them by level, in panels of the layout), run in the row's turn.
        std::function<void()> setUp;
        int mapKind = -1;  // registered in the machine map under this drag kind; -1: driven by name
    };

    // A plate or cup picked whole by the scene (the machine-map form).
    struct WholePick {
        int kind = -1;  // the machine's key in the map, the drag's kind
        // What item i holds; the dragged picture shows it.
        std::function<engine::VariantList(int item)> contents;
        // An item holding this is not picked (a plate with only its base).
        std::function<bool(const engine::VariantList& contents)> skip;
        bool shownOnly = true;  // a hidden item is not picked
        // The food the pick stands for (gate, row, tap, the picture's tag); empty: the item's tag.
        std::function<int(int item)> food;
        // The layout the dragged picture is drawn from, showing only what the item holds.
        std::function<int(int item)> pictureBase;
        // The machine is told of the pick; empty: its touchMaterial.
        std::function<void(int item)> touch;
        std::function<void(int item)> afterPick;  // empty: nothing
    };

    // A machine of the map as a drop target, one hit box per index (getCollisionVec).
    struct ListTarget {
        int kind = -1;
        // Whether index can use the food at all; empty: every index (a tray).
        std::function<bool(int foodId, int index)> useful;
        // Takes the food or refuses it.
        std::function<bool(int foodId, int index)> add;
        bool refusesOwnDrags = false;  // a food dragged from this machine is never offered back to it
    };

    struct Route {
        int equipment;
        std::function<void(int foodId)> add;
    };

    struct Lid {
        std::string open;
        std::string closed;
        bool unifySize = false;  // the lid takes each frame's size
    };

    struct Tables {
        std::string music;
        std::vector<Machine> machines;
        std::vector<Route> routes;
        std::vector<std::function<void()>> selfRunning;
        std::vector<StationTouch> touchOrder;
        std::vector<DropTarget> targets;
        std::map<int, std::function<void(int index)>> removal;
        std::map<int, std::function<bool(engine::ImageView* dragged, int index)>> giveBack;
        std::set<int> goneWhenNotTaken;
        Lid lid;
        std::function<bool()> trashOpen;
        std::function<int(int foodId)> penalty;
        GuideGate pickGate;
        bool unlistedPicks = true;
        GuideGate trashGate;
        std::vector<std::function<void()>> pause;
        std::vector<std::function<void()>> resume;
        bool refusalEndsDrop = true;
        bool pickLift = true;
        bool playsWithVisitor = false;
        bool visitorFirst = false;
        // The chapter whose tutorial runs at the start of play, whatever chapter is played; 0: the level's.
        int tutorialChapter = 0;
    };

    bool initwithfile(std::string layoutPath) override;
    void setUpApparatus() override;
    void registerEventDispatcher() override;
    void registerGuideEventDispatcher() override;
    // The base's keys, and a listener of this scene's own that ignores every key.
    void registerGameSceneSystemKeyBoard() override;
    void MachineAddMaterial(int equipmentId, int foodId) override;
    void pauseMachine() override;
    void resumeMachine() override;
    std::string getTrashImageopenName() override;
    std::string getTrashImagecloseName() override;
    bool touchendcheckTrash(const engine::Vec2& point, engine::ImageView* image) override;
    bool touchendcheckCustomer(const engine::Vec2& point, engine::ImageView* image) override;
    void touchimgremove() override;
    void touchimgfalling() override;
    bool touchbegin(int foodId) override;
    bool touchmoveTrash(int foodId) override;
    bool touchToTrash(int foodId) override;
    int trashPenalty(int foodId) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Ignores every key; the base's back and developer keys are bound beside it.
    void GameSceneonKeyPressed(engine::KeyCode key, engine::Event* event);

protected:
    StationScene() = default;

    // The pick handler of a row, for the touch order.
    StationTouch pick(PickRow row);
    // The row's pick at a point (world space): true when the touch was used.
    bool pickAt(const PickRow& row, const engine::Vec2& point);
    // The drop on a row of plates: the first plate that can use the food and whose hit box holds the point
    // decides; once the plate took it, a drag of one of the leaving kinds is removed from its source.
    bool dropOnPlates(PlateStation<engine::Node>* plates, const engine::Vec2& point, engine::ImageView* image,
                      const std::set<int>& leaving);
    bool playing() const {
        return m_ngamestate == kGameStatePlaying ||
               (m_tables.playsWithVisitor && m_ngamestate == kGameStateChristmasMan);
    }
    bool removedWhenNotTaken(int kind) const override;

    // The items of a machine's list, or its single item, as nodes (none for a null item).
    template <class T>
    static std::vector<engine::Node*> nodes(const std::vector<T*>& list) {
        return std::vector<engine::Node*>(list.begin(), list.end());
    }
    static std::vector<engine::Node*> one(engine::Node* item);

    // A machine row keeping the machine in member, which stays null while the machine is absent.
    template <class T>
    static Machine machine(T*& member, const char* node, const char* panel, int equipment,
                           std::function<T*()> create) {
        Machine row;
        row.node = node;
        row.panel = panel;
        row.equipment = equipment;
        row.create = [create] { return static_cast<engine::Node*>(create()); };
        row.keep = [&member](engine::Node* made) { member = static_cast<T*>(made); };
        return row;
    }

    // A machine row standing the machine on the operation panel itself, at a place and z-order of its own.
    template <class T>
    static Machine placed(T*& member, const engine::Vec2& position, int zOrder, std::function<T*()> create) {
        Machine row = machine<T>(member, nullptr, nullptr, 0, std::move(create));
        row.position = position;
        row.zOrder = zOrder;
        return row;
    }
    // A machine row that is the scene's own set-up.
    static Machine setUpRow(std::function<void()> setUp);
    // A machine-map row: under the operation panel, made whenever its create gives a machine, registered
    // under kind.
    template <class T>
    static Machine mapped(T*& member, const char* node, int kind, std::function<T*()> create) {
        Machine row = machine<T>(member, node, nullptr, 0, std::move(create));
        row.mapKind = kind;
        return row;
    }
    // The machine the map holds under kind; null when it is absent.
    BaseMachine* mappedMachine(int kind) const;
    // touchMachineBegin on the map's machine of kind: false while it is absent.
    bool touchMapped(const engine::Vec2& point, int kind, bool keepOffset,
                     const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));
    // The whole pick at a point (world space): true when the touch was used.
    bool touchSpecialMachineBegin(const engine::Vec2& point, const WholePick& pick);
    // The drop on a list target: true when it took the food (its source told first).
    bool dropOnList(const ListTarget& target, const engine::Vec2& point, engine::ImageView* image);
    // A row of list plates as the drop target of kind: each plate's own usefulness test and add, asked of
    // whatever plates points at when the drop comes.
    template <class Plates>
    ListTarget plateTarget(Plates* const& plates, int kind) {
        ListTarget target;
        target.kind = kind;
        target.useful = [this, &plates](int foodId, int plate) {
            return plates->isUsefullMaterial(m_nshopid, foodId, plate);
        };
        target.add = [this, &plates](int foodId, int plate) {
            return plates->addMaterial(m_nshopid, foodId, plate);
        };
        return target;
    }

    Tables m_tables;

private:
    void createMachine(const Machine& row, engine::Node* operateBg);
    bool owned(int equipmentId) const;
    void onTargetPromptClose();
    bool startDrag(const PickRow& row, const engine::Vec2& point, engine::Node* item, int index, int foodId);
    // The picked food's picture tagged, bounced from reference, over at (world space) on the drag panel, and
    // the drag's record.
    void holdDragged(engine::ImageView* image, const engine::Vec2& at, const engine::Node* reference,
                     int foodId, int index, int kind);
};
