/*
 * Collects the nodes of a material panel into one struct of plain pointers, so that the panel's
 * code need not search the layout again. The search runs from the top down, and each container is
 * found before the widgets inside it because it is the starting point of their lookup. The list is
 * also given its item model, which comes from a separate layout. The struct owns none of the
 * nodes, so its pointers are good only while the panel's nodes exist.
 */
#include "screens/MaterialWidgets.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// T is deduced from the pointer passed in, so the declared type of a field decides which widget
// type is asked for. The pointer is also returned, which lets a caller test the result in an if.
template <typename T>
T* lookUp(T*& into, Node* below, const char* name, const char* layout) {
    into = UiManager::GetWidgetByName<T>(below, name, layout);
    return into;
}

}  // namespace

MaterialWidgets MaterialWidgets::find(Node* panel, const char* layout) {
    MaterialWidgets w;
    w.m_strlayout = layout;
    if (lookUp(w.m_pmateriallist, panel, "Material_ListView", layout)) {
        w.m_pmateriallist->setScrollBarEnabled(false);
        Node* item = LayoutLoader::createNode(kItemLayout);
        // Looked up under the item layout's own key, so that a missing button is logged against
        // that layout and not the panel's.
        if (auto* model = UiManager::GetWidgetByName<Button>(item, "Item_Button", kItemLayout))
            w.m_pmateriallist->setItemModel(model);
    }
    // Kept in a local because it serves only as the parent for later lookups.
    Node* background = nullptr;
    lookUp(background, panel, "Bg_Image", layout);
    lookUp(w.m_pexpbgimg, background, "ExpBg_Image", layout);
    lookUp(w.m_pexpnumlabel, w.m_pexpbgimg, "ExpNum_Label", layout);
    Node* materialBackground = nullptr;
    lookUp(materialBackground, background, "MaterialBg_Image", layout);
    lookUp(w.m_precommendimg, materialBackground, "Recommend_Image", layout);
    TextBMFont* recommendLabel = nullptr;
    lookUp(recommendLabel, materialBackground, "Recommend_Label", layout);
    // The strings must match the node names in the layout letter for letter, including spellings
    // such as "UpGrate" and "Attirbute"; correcting one here alone would lose the widget.
    lookUp(w.m_pupgradeparticle, materialBackground, "UpGrate_Particle", layout);
    lookUp(w.m_pmaterialnode, materialBackground, "Material_Node", layout);
    lookUp(w.m_pupgradebgimg, background, "UpGradeBg_Image", layout);
    lookUp(w.m_pupgradebar, w.m_pupgradebgimg, "UpGrade_LoadingBar", layout);
    lookUp(w.m_plefttimelabel, w.m_pupgradebgimg, "LeftTime_Label", layout);
    lookUp(w.m_pdescrilabel, background, "MaterialDescri_Label", layout);
    lookUp(w.m_pconsumepanel, background, "Consume_Panel", layout);
    lookUp(w.m_pdiamondimg, w.m_pconsumepanel, "Diamond_Image", layout);
    lookUp(w.m_pgoldimg, w.m_pconsumepanel, "Gold_Image", layout);
    lookUp(w.m_pdiamondnumlabel, w.m_pconsumepanel, "DiamondNum_Label", layout);
    lookUp(w.m_pgoldnumlabel, w.m_pconsumepanel, "GoldNum_Label", layout);
    lookUp(w.m_pupgradebtn, w.m_pconsumepanel, "UpGrate_Button", layout);
    lookUp(w.m_pupgradelabel, w.m_pupgradebtn, "UpGrate_Label", layout);
    lookUp(w.m_procketimg, w.m_pupgradebtn, "Rocket_Image", layout);
    lookUp(w.m_pattripercentpanel, background, "AttirbutePercent_Panel", layout);
    lookUp(w.m_pattripanel, background, "Attirbute_Panel", layout);
    // Starts hidden, so the mark stays unseen until other code shows it.
    if (w.m_precommendimg) w.m_precommendimg->setVisible(false);
    if (recommendLabel) UiManager::setBMFontValue(recommendLabel, "text994");
    return w;
}
