#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationNode.h"

// One item of a supply shelf: its node, its food, and what it shows by the food's owned level.
struct ShelfItem {
    std::string node;  // below the item panel: "Material_Image1", or a plain node "Material_Node3"
    int foodId = -1;
    // Sprite frames the item's image takes (its size follows the picture), or, with layoutLooks, layouts
    // added under the item node at the scale.
    std::vector<std::string> looks;
    std::vector<float> scales;
    // An image look keeps the scale the layout gives the item (scales unused).
    bool layoutScale = false;
    bool layoutLooks = false;
    std::string pickSound;  // played by a pick; empty: silent
    // The machine-map form's rules. leaves: the item leaves the shelf while its food is dragged (a bottle)
    // and is back when the food is used or has flown home; useSound plays whenever its food is used.
    bool leaves = false;
    std::string useSound;
    // A food given back is removed at once (an endless source) instead of flying home; giveBackSound plays
    // as it is given back, before any flight.
    bool givenBackGone = false;
    std::string giveBackSound;
    // With the shelf's cover pattern: the item has a cover (lock) of its own; without, it has none.
    bool covered = true;
    // Offered whatever the save holds, in the layout's own picture (no looks, no level read).
    bool always = false;
    // The machine-map form: a picture below the rules' shadow panel that the item stands on; it is shown
    // while the item is, and leaves and comes back with it. Empty: none.
    std::string shadow;
    // The machine-map form: the child of the item's look that leaves the shelf while the food is dragged
    // (a spoon), is back when the food is used and is where a food given back flies to; the item itself
    // stays. Empty: none.
    std::string leavingPart;

    // Item number from 1 as its image "Material_Image<number>", holding the food.
    static ShelfItem numbered(int number, int foodId);
};

// A shelf that keeps a stock of ready portions of one food instead of endless ingredients: as many as the
// "num" of its equipment's owned level, in the layout of that level.
struct ShelfStock {
    std::string layout;  // "%d": the owned level + 1, 0 when the equipment is not owned
    std::string item;    // "%d": the portion's number from 1, below the layout's root
    int foodId = -1;
    std::string collision = "Collision_Panel";  // one hit panel for every portion
    std::string pickSound;
};

// What one shelf states about itself; the building, offering and giving back are the same for all.
struct ShelfRules {
    std::string layout;
    std::string itemPanel = "OriginalMaterial_Panel";  // holds the item nodes and hit panels; empty: the root
    std::string coverPanel = "Cover_Panel";
    std::string collision = "Collision_Panel%d";  // "%d": the item's number from 1
    std::string collisionPanel;                   // holds the hit panels; empty: the item panel
    std::string cover = "Cover_Image%d";          // empty: the shelf has no covers
    // An unowned item is tagged -1 unless the shelf keeps its food id on the hidden item.
    bool keepsIdWhenUnowned = false;
    // A food the save has no row of is not owned (logged); otherwise the missing row is fatal.
    bool unownedWithoutSaveRow = false;
    // The machine-map form offers its items as the interface's image list (else its node list).
    bool answersImages = false;
    // An item not owned is built with its level-0 look, hidden; else it gets no look.
    bool lockedLooksBuilt = false;
    // Holds the items' shadows (the machine-map form); empty: the root.
    std::string shadowPanel;
    // Every item is on offer as the layout draws it, whatever the player owns: no level is read and no
    // look loaded (the event restaurants' shelves).
    bool alwaysOffered = false;
    // The pots' form: the picture offered is this node of the item's layout, or of emptyNode ("NullPot%d",
    // below the item node) when the food is not owned; the item node is emptied before its layout is added.
    std::string picture;
    std::string emptyNode;
    std::vector<ShelfItem> items;
    // A stock-keeping shelf states its stock instead of items and layout.
    ShelfStock stock;
};

// An endless source of ingredients: each item shows its food when the player owns it, in the picture of
// the owned level, else it is covered and never offered. Picking, serving and a fly-back never change the
// shelf; there is no tick and pausing does nothing. A member states its rules and keeps beside them what
// is its own (the pots' spoons).
// A stock-keeping shelf (the desserts) is the one exception: a portion that was used is gone for the
// level (hidden, tagged -1), and while a portion is carried the shelf's one hit panel is parked, so that no
// second one can be picked before the first is used or back.
// The family's two forms answer their scenes differently: SupplyShelf<engine::Node> (below) hands its lists
// by reference to a scene that calls it by name; SupplyShelf<BaseMachine> (MachineShelf.h) answers the
// machine interface of the machine map. Both are this core.
template <class Base>
class ShelfCore : public StationNode<Base> {
public:
    ~ShelfCore() override;

    void initData() {}
    void pauseMachine() {}
    void resumeMachine() {}

    // Whether the item can be picked: shown and tagged with its food.
    bool offers(int item) const;

protected:
    explicit ShelfCore(ShelfRules rules);

    bool initShelf(int shopId, int chapterId);
    // The stock form: the equipment's level, its layout and as many portions as its "num".
    bool initStock(int shopId, int chapterId, int equipmentId);
    // A pick: false when the item is not shown (silent); otherwise its pick sound, true.
    bool pickItem(int item);
    // A dropped picture of the item flies back to it; an item the shelf does not hold is logged.
    void flyBackToItem(engine::Node* dragged, int item);
    // The dragged picture flies to target (an item's node or a part of it), ends at its width and goes.
    void flyBackTo(engine::Node* dragged, engine::Node* target, std::function<void()> landed = {});

    // A portion is lifted (hidden, the hit panel parked, the pick sound), used up for the level (hidden,
    // tagged -1, the panel home) or given back (it flies home, shows again and the panel comes home).
    void liftPortion(int item);
    void usePortion(int item);
    void returnPortion(engine::Node* dragged, int item);

    const ShelfRules& rules() const { return m_rules; }

    // The pictures offered, with their hit panels, in item order; a picture's tag is its food.
    std::vector<engine::Node*> m_vmaterialimage;
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::Node*> m_vcoverimage;
    // The shelf's layout root (its child), null when the layout could not be loaded.
    engine::Node* m_playout = nullptr;
    // The stock form's equipment level ("time" is read, not used) and its one hit panel.
    int m_ntime = -1;
    int m_nnum = -1;
    engine::Node* m_pcollision = nullptr;
    engine::Vec2 m_collisionpos;

private:
    void buildItem(engine::Node* items, engine::Node* covers, engine::Node* boxes, int item);
    // The look of the owned level; the last one past the table (logged). Null when it cannot be shown.
    engine::Node* showLook(int item, engine::Node* node, int level);
    // The player's level of the item's food; -1 for a food without a save row when the rules say so.
    int ownedLevel(int foodId) const;

    ShelfRules m_rules;
};

template <class Base>
class SupplyShelf;

// The shelf a scene drives by name: the pictures it offers and their hit panels, by reference.
template <>
class SupplyShelf<engine::Node> : public ShelfCore<engine::Node> {
public:
    const std::vector<engine::Node*>& getOperateImgVec() const { return m_vmaterialimage; }
    const std::vector<engine::Node*>& getCollisionVec() const { return m_vcollision; }

protected:
    using ShelfCore::ShelfCore;
};
