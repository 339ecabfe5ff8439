#pragma once

#include <string>

namespace engine {
class ImageView;
class Node;
class Panel;
class Text;
class TextBMFont;
}  // namespace engine

// The area of a view's advertisement layout ("Ad_Panel") that the host covers with its own native ad, and
// the nodes inside it that an ad of the game's own would fill.
class NativeAdArea {
public:
    // Finds the area and its nodes below root (a layout without one is logged), reports a click on it to the
    // host and hides it: what the layout holds there is never shown.
    void bind(engine::Node* root, const std::string& layout);
    // Asks the host for its native ad over the area's place on screen; nothing without an area.
    void show(int placement) const;
    // The same over any node's place on screen (the map's, the loading's and the achievements' ad panels).
    static void showOver(const engine::Node* area, int placement);
    // A picture downloaded after the view has closed finds no node.
    void forgetPictures();

    engine::Panel* panel() const { return m_ppanel; }
    engine::ImageView* image() const { return m_pimage; }
    engine::ImageView* logo() const { return m_plogo; }
    engine::Text* title() const { return m_ptitle; }
    engine::Text* describe() const { return m_pdescribe; }
    engine::TextBMFont* label() const { return m_plabel; }

private:
    engine::Panel* m_ppanel = nullptr;
    engine::ImageView* m_pimage = nullptr;
    engine::ImageView* m_plogo = nullptr;
    engine::Text* m_ptitle = nullptr;
    engine::Text* m_pdescribe = nullptr;
    engine::TextBMFont* m_plabel = nullptr;
};
