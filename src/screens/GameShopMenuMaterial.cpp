#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "screens/GameShopMenuWidgets.h"

using namespace engine;

// The material panel: its widgets are found here; the list of a tab, the recommendations, the item
// states and the attribute panels are not built yet, so the tabs show an empty list and nothing is
// recommended.

namespace {

template <typename T>
T* materialWidget(Node* below, const std::string& name) {
    return game_shop_menu::widget<T>(below, name, GameShopMenu::kMaterialLayout);
}

}  // namespace

int GameShopMenu::generateRecommendUpGradeFoodid() {
    m_nrecommendfoodpos = 0;
    return -1;
}

int GameShopMenu::generateRecommendUpGradeEquipmentid() {
    m_nrecommendequippos = 0;
    return -1;
}

int GameShopMenu::generateRecommendUpGradeInteriorid() {
    m_nrecommendinteriorpos = 0;
    return -1;
}

void GameShopMenu::initThemeMaterial() {
    m_pmateriallist = materialWidget<ListView>(m_pmaterialpanel, "Material_ListView");
    if (m_pmateriallist) m_pmateriallist->setScrollBarEnabled(false);
    Node* background = materialWidget<Node>(m_pmaterialpanel, "Bg_Image");
    m_pexpbgimg = materialWidget<ImageView>(background, "ExpBg_Image");
    m_pexpnumlabel = materialWidget<TextAtlas>(m_pexpbgimg, "ExpNum_Label");
    Node* materialBackground = materialWidget<Node>(background, "MaterialBg_Image");
    m_precommendimg = materialWidget<ImageView>(materialBackground, "Recommend_Image");
    auto* recommendLabel = materialWidget<TextBMFont>(materialBackground, "Recommend_Label");
    m_pupgradeparticle = materialWidget<ParticleSystem>(materialBackground, "UpGrate_Particle");
    m_pmaterialnode = materialWidget<Node>(materialBackground, "Material_Node");
    m_pupgradebgimg = materialWidget<ImageView>(background, "UpGradeBg_Image");
    m_pupgradebar = materialWidget<LoadingBar>(m_pupgradebgimg, "UpGrade_LoadingBar");
    m_plefttimelabel = materialWidget<TextAtlas>(m_pupgradebgimg, "LeftTime_Label");
    m_pdescrilabel = materialWidget<TextBMFont>(background, "MaterialDescri_Label");
    m_pconsumepanel = materialWidget<Panel>(background, "Consume_Panel");
    m_pdiamondimg = materialWidget<ImageView>(m_pconsumepanel, "Diamond_Image");
    m_pgoldimg = materialWidget<ImageView>(m_pconsumepanel, "Gold_Image");
    m_pdiamondnumlabel = materialWidget<TextAtlas>(m_pconsumepanel, "DiamondNum_Label");
    m_pgoldnumlabel = materialWidget<TextAtlas>(m_pconsumepanel, "GoldNum_Label");
    m_pupgradebtn = materialWidget<Button>(m_pconsumepanel, "UpGrate_Button");
    m_pupgradelabel = materialWidget<TextBMFont>(m_pupgradebtn, "UpGrate_Label");
    m_procketimg = materialWidget<ImageView>(m_pupgradebtn, "Rocket_Image");
    m_pattripercentpanel = materialWidget<Node>(background, "AttirbutePercent_Panel");
    m_pattripanel = materialWidget<Node>(background, "Attirbute_Panel");
    if (m_precommendimg) m_precommendimg->setVisible(false);
    if (recommendLabel) UiManager::setBMFontValue(recommendLabel, "text994");
}

void GameShopMenu::updatemateriallistview() {}

void GameShopMenu::updateMaterialBtnStatus() {}

void GameShopMenu::updateHotDotData(const std::string& /*kind*/, int /*unused*/, int /*id*/) {}

void GameShopMenu::updateMaterialAttriStatus(MChangeType /*change*/) {}

void GameShopMenu::updateInteriorUpgradeUI() {}

void GameShopMenu::materialItemclicked(Ref* /*sender*/) {}
