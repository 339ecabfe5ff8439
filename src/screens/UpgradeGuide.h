#pragma once

#include <functional>
#include <vector>

namespace engine {
class ListView;
}

// The shop-0 tutorials of the upgrade tabs that both restaurant menus run in restaurant 1: one that ends
// with decoration 10004's first upgrade (once chapter 11 is won) and two machine upgrades (2004, then
// 2003). The views differ only in the tutorials' numbers and keys.
struct UpgradeGuideRules {
    // While the tutorial stands at standsAt, only answer moves it on to next; another answer is refused.
    // The answer is a tab's number for the tab gates and a machine's id for the machine gates.
    struct Gate {
        const char* standsAt;
        int answer;
        const char* next;
    };
    struct Step {
        const char* standsAt;
        const char* next;
    };
    int decorationGuide;
    int firstMachineGuide;
    int secondMachineGuide;
    std::vector<Gate> tabGates;
    // Tapping the machine tab at one of these keys freezes the list under the tutorial's pointer.
    std::vector<Gate> machineGates;
    // Keys moved on as a machine's upgrade is about to be paid (also when the payment then fails).
    std::vector<Step> upgradeSteps;
};

class UpgradeGuide {
public:
    using KeyPoster = std::function<void(const char* key)>;

    UpgradeGuide(UpgradeGuideRules rules, KeyPoster post);

    // Starts the first tutorial whose conditions hold, with its first overlay; only in restaurant 1, at
    // most one. False when none starts.
    bool start(int shopId) const;
    // A tab tap; false when a running tutorial wants another tab.
    bool tabClicked(int tab) const;
    // After a tab switch.
    void tabShown(int tab, engine::ListView* list) const;
    // A machine selected in the list; false for another machine than the tutorial points at.
    bool machineClicked(int machineId, engine::ListView* list) const;
    void machineUpgrading() const;

private:
    UpgradeGuideRules m_rules;
    KeyPoster m_post;
};
