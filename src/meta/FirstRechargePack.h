#pragma once

#include <string>

#include "meta/RechargePack.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class TextBMFont;
}  // namespace engine

// The first-purchase gift: [1 when the arrival chain pushed it, 1 when the map's button opened it]; both
// values are required. It sells nothing: before any purchase ("Maxrecharge" below 1) its button opens the
// charge shop on the diamond tab; once the player has paid, or a purchase is granted while it is open, the
// button collects the gift of the first "FirstRechargePack" row, marks the offer done ("NewActivitystatus" 0)
// and shows the gift in the prize pop-up, after which the pack closes. Every opening, collection (from a
// button that was a collect button at opening) and closing is reported to the host's analytics with thirteen
// values.
class FirstRechargePack : public RechargePack {
public:
    static constexpr const char* kLayout = "FirstRechargePack/FirstRechargePack.csb";
    static constexpr const char* kGroup = "FirstRechargePack";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, int openType, int fromButton);
    std::string getDescription() const override { return "FirstRechargePack"; }
    void registerEventDispatcher() override;
    // Reports the closing, then tells the map (the arrival chain goes on when it pushed the pack).
    void CloseCallBack() override;

    // The analytics report: kind 0 opening, 1 collection, 2 closing.
    void analysisdata(int kind);
    void setUpUIWithData();

    bool isReceived() const { return m_breceived; }

private:
    // The button as a collect button, pulsing; report: whether the collection is reported.
    void armCollect(bool report);
    void collect(bool report);

    int m_nopentype = 0;
    int m_nfrombutton = 0;
    engine::Button* m_prechargebtn = nullptr;
    engine::TextBMFont* m_prechargelabel = nullptr;
    bool m_breceived = false;
};
