/*
 * Ties the shared start prompt to the Christmas game by giving it a rules table whose functions
 * count and spend the tries.
 */
#include "events/christmas/ChmGamePrompt.h"

#include <utility>

#include "events/christmas/ChristmasTries.h"

// Filled by position, in the order EventStartPromptRules declares its fields. The final false is
// backButton, so the prompt looks up no "MainScene_Button".
const EventStartPromptRules ChmGamePrompt::kRules = {
    kLayout,
    "ChmGamePrompt",
    "text850",
    "text868",
    {"Start_Button", "Start_Image", "AllRes/Picture/Common/S18.png", "AllRes/Picture/Common/S173.png",
     "ChmBg_Image", "AllRes/Picture/Christmas/Chm57.png", "AllRes/Picture/Christmas/Chm98.png",
     "ChmNum_Label"},
    &christmas_tries::left,
    &christmas_tries::enter,
    false,
};

engine::Node* ChmGamePrompt::createWithVec(ViewArgs values) {
    return create<ChmGamePrompt>(kRules, std::move(values));
}
