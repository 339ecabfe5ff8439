/*
 * Ties the shared pause menu to the Christmas game, with a replay button that counts and spends
 * the same tries as the start prompt.
 */
#include "events/christmas/ChmPauseView.h"

#include "events/christmas/ChristmasTries.h"

// The empty second game has a null count, so the menu shows one game button. The last field makes
// toMainMap choose the entries that clear the selection.
const EventPauseRules ChmPauseView::kRules = {
    kLayout,
    "ChmPauseView",
    {{{"Replay_Button", "Replay_Image", "AllRes/Picture/Common/S19.png", "AllRes/Picture/Common/S293.png",
       "ThanksBg_Image", "AllRes/Picture/ThankGiving/Thg32.png", "AllRes/Picture/ThankGiving/Thg31.png",
       "ThanksNum_Label"},
      &christmas_tries::left,
      &christmas_tries::enter},
     {}},
    true,
};

engine::Node* ChmPauseView::createWithVec(ViewArgs values) {
    return create<ChmPauseView>(kRules, values);
}
