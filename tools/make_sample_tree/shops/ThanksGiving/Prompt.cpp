#include "Shop.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

// The event games' start prompt: a title and a description, both set by text key.
void describeThanksTargetPrompt(Shop& shop) {
    Layout layout;
    layout.key = "ThanksTargetPrompt/ThanksTargetPrompt.csb";
    layout.root = node("ThanksTargetPrompt")
                      .size(600, 300)
                      .children({LayoutNode("TextBMFont", "Title_Label")
                                     .set("font", Json("title.fnt"))
                                     .set("text", Json(""))
                                     .at(300, 220),
                                 LayoutNode("TextBMFont", "Descri_Label")
                                     .set("font", Json("describe.fnt"))
                                     .set("text", Json(""))
                                     .at(300, 120)});
    shop.layout(layout);
}

}  // namespace sample_tree
