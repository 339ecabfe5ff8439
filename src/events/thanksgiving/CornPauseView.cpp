/*
 * Supplies the corn game's layout, name and two onward games to the shared pause view, which does
 * the building.
 */
#include "events/thanksgiving/CornPauseView.h"

#include "events/thanksgiving/ThanksGames.h"

const EventPauseRules CornPauseView::kRules = {
    kLayout,
    "CornPauseView",
    {thanks_games::kCornReplay, thanks_games::kThanksFromCorn},
    false,
};

engine::Node* CornPauseView::createWithVec(ViewArgs values) {
    return create<CornPauseView>(kRules, values);
}
