#pragma once

#include <string>
#include <vector>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

class NumberCount;

namespace engine {
class ParticleSystem;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The celebration of a new player level: [new level, gold, diamonds] and, when the level makes a restaurant
// available, that restaurant's id as a fourth value (-1 or absent: none). It has no buttons; opened with
// CloseType::Timed and the ribbon above it, it closes by itself after its reveal, never by the back key,
// and its close posts "Event_UICloseShowAd" then "Event_UpGradeClose".
class UpGradePrompt : public BaseView {
public:
    static constexpr const char* kLayout = "UpGradePrompt/UpGradePrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    // How every caller opens it for a new player level (level: that level minus one): the values from the
    // player-level table, [level + 1, "gold", "diamond"] and the row's "id" when it names a restaurant;
    // empty, logged, when the table has no row for the level.
    static ViewArgs valuesForLevel(int level);
    // Over the ribbon, closing by itself; null (nothing shown) for empty values.
    static engine::Node* show(const ViewArgs& values);
    static engine::Node* showForLevel(int level) { return show(valuesForLevel(level)); }
    // What every screen tells the host of a new level (level: that level minus one): the level, then the
    // level's gold and diamond rewards for its analytics when the table has a row for it.
    static void reportLevelUp(int level);
    ~UpGradePrompt() override;
    // Fewer than three values raise the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "UpGradePrompt"; }

    void setUpUIWithData();
    // Runs the reveal and gives its length: 2.9 s, 3.1 s with the restaurant line.
    float activeAction() override;
    float getActiveDuration() override { return 0.0f; }
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }
    void CloseCallBack() override;

    int getLevel() const { return m_nlevel; }
    int getGold() const { return m_ngold; }
    int getDiamond() const { return m_ndiamond; }
    int getUnlockShop() const { return m_nunlockshop; }

private:
    void findNodes();

    engine::Node* m_proot = nullptr;
    int m_nlevel = 0;
    int m_ngold = 0;
    int m_ndiamond = 0;
    int m_nunlockshop = -1;

    NumberCount* m_pgoldcount = nullptr;
    NumberCount* m_pdiamondcount = nullptr;
    std::vector<engine::Node*> m_vprizehead;  // retained: "Prize_Label", "PrizeBg_Image"
    std::vector<engine::Node*> m_vprizeimg;   // retained: "Prize_Image1", "Prize_Image2"
    engine::TextBMFont* m_ptitlelabel = nullptr;
    engine::TextBMFont* m_pdecrilabel = nullptr;
    engine::TextAtlas* m_plvnumlabel = nullptr;
    engine::Node* m_pparticlenode = nullptr;
    engine::ParticleSystem* m_pamassment = nullptr;
    engine::ParticleSystem* m_pexplode = nullptr;
    engine::TextAtlas* m_pgoldlabel = nullptr;
    engine::TextAtlas* m_pdiamondlabel = nullptr;
};
