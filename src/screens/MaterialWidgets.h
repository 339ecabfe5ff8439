#pragma once

namespace engine {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class Node;
class Panel;
class ParticleSystem;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The widgets of a material panel (the upgrade screen's and the restaurant menu's are laid out alike),
// found below the panel's root; a widget the layout lacks is logged and stays null.
struct MaterialWidgets {
    static constexpr const char* kItemLayout = "ShopMenu/MaterialMenu/MaterialItem.csb";

    // Finds them below panel (logged under the layout's key), gives the list its item model, the copy of
    // "Item_Button" of a freshly loaded item layout, and its scroll bar off, hides "Recommend_Image" and
    // captions "Recommend_Label".
    static MaterialWidgets find(engine::Node* panel, const char* layout);

    const char* m_strlayout = "";  // the panel layout's key, for the log of widgets it lacks
    engine::ListView* m_pmateriallist = nullptr;
    engine::ImageView* m_pexpbgimg = nullptr;
    engine::TextAtlas* m_pexpnumlabel = nullptr;
    engine::ImageView* m_precommendimg = nullptr;
    engine::ParticleSystem* m_pupgradeparticle = nullptr;
    engine::Node* m_pmaterialnode = nullptr;
    engine::ImageView* m_pupgradebgimg = nullptr;
    engine::LoadingBar* m_pupgradebar = nullptr;
    engine::TextAtlas* m_plefttimelabel = nullptr;
    engine::TextBMFont* m_pdescrilabel = nullptr;
    engine::Panel* m_pconsumepanel = nullptr;
    engine::ImageView* m_pdiamondimg = nullptr;
    engine::ImageView* m_pgoldimg = nullptr;
    engine::TextAtlas* m_pdiamondnumlabel = nullptr;
    engine::TextAtlas* m_pgoldnumlabel = nullptr;
    engine::Button* m_pupgradebtn = nullptr;
    engine::TextBMFont* m_pupgradelabel = nullptr;
    engine::ImageView* m_procketimg = nullptr;
    engine::Node* m_pattripercentpanel = nullptr;
    engine::Node* m_pattripanel = nullptr;
};
