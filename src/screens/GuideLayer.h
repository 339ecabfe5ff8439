#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

// The tutorial overlay of one sub-step of a guide row; only UiManager::ShowGuidebyStep shows it (as
// "guidelayer") and UiManager::CloseGuide removes it. It dims the screen but for the sub-step's rectangle,
// shows a dialogue (type 0), a tapping hand (type 1) or a drag hint (type 2), and decides which touches reach
// the game: a dialogue takes them all and is completed by a tap, click and drag steps let the rectangle
// through and the game completes them. A step without a guide row is an empty overlay, a sub-step outside
// the row's list is none at all.
class GuideLayer : public engine::Layer {
public:
    static constexpr const char* kSheet = "AllRes/Picture/Guide/Guide.plist";
    static constexpr const char* kFramePicture = "AllRes/Picture/Guide/S277.png";
    static constexpr const char* kVerticalArrow = "AllRes/Picture/Guide/S197.png";
    static constexpr const char* kHorizontalArrow = "AllRes/Picture/Guide/S198.png";
    static constexpr const char* kDialogueLayout = "Guide/Guide.csb";
    static constexpr const char* kHandLayout = "Guide/GuideClick.csb";

    // Null when initWithStep refuses.
    static GuideLayer* createWithStep(int step, int subStep);
    bool initWithStep(int step, int subStep);
    std::string getDescription() const override { return "GuideLayer"; }

    void ShowGuideWithDialogue();
    void ShowGuideWithClicked();
    void ShowGuideWithDrag();
    // The four panels around the rectangle that swallow the touches landing on them.
    void addtouchpanel();
    // The dark mask with the rectangle cut out.
    void addcliper();
    // The drag hint: an arrow from the start to the end point and a hand travelling along it.
    void addArrowAndFinger();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Kept for the screens that may lock or unlock a shown step; nothing calls them yet.
    void changeShieldStatus(bool locked) { m_block = locked; }
    void registerEventDispatcher() {}
    void setUpUIWithData() {}
    void movetoDesCallback(engine::Node* node);

    const engine::VariantMap* getGuideData() const { return m_pguidedata; }
    const engine::VariantMap* getSubStep() const { return m_psubstep; }
    int getType() const { return m_ntype; }
    bool isLocked() const { return m_block; }
    const engine::Rect& getRect() const { return m_rect; }

private:
    // The highlight frame around the rectangle, when the sub-step gives all four of its keys (read into
    // m_rect); false when it gives none or only some.
    bool addFrame();
    // The dark mask: cut at m_rect when holed, else over the whole screen.
    void addMask(bool holed);

    const engine::VariantMap* m_pguidedata = nullptr;  // the guide row; null when the table has none
    const engine::VariantMap* m_psubstep = nullptr;
    int m_ntype = -1;      // 0 dialogue, 1 click, 2 drag
    bool m_block = false;  // the sub-step is completed only by the game, never by a touch here
    engine::Rect m_rect;   // design coordinates; all 0 without a rectangle
};
