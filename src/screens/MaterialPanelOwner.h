#pragma once

namespace engine {
class Node;
}

// What a material panel needs of the view that shows it: the restaurant, the open tab, each tab's
// selection, recommendation and jump flag, and the view's own answers to what the panel does.
class MaterialPanelOwner {
public:
    // The view's members of one material tab.
    struct Tab {
        int& selection;       // the selected item's id, -1 none
        int& recommendation;  // the recommended item's id, -1 none
        int& position;        // the recommendation's position in the shown list
        bool jump;            // each refresh of the list scrolls to the recommendation
    };

    virtual int materialShopId() const = 0;
    // 1 foods, 2 machines, 3 decorations; any other number: no material tab is open.
    virtual int materialTheme() const = 0;
    virtual Tab materialTab(int theme) = 0;
    // A "newopen" flag or a level changed: the tabs' new-item dots are computed again.
    virtual void materialTabsChanged() = 0;
    // Starts the endless wobble of a new item's mark.
    virtual void materialWobble(engine::Node* mark) = 0;
    // The save store refused a purchase and has posted "Event_GoChargeTip".
    virtual void materialPaymentRefused() = 0;
    // A machine was selected by a tap; a machine's upgrade is about to be paid.
    virtual void materialMachineSelected(int id) = 0;
    virtual void materialMachineUpgrading() = 0;
    // Moves the tutorial on to key, posted through the view's own dispatcher.
    virtual void materialGuideKey(const char* key) = 0;

protected:
    ~MaterialPanelOwner() = default;
};
