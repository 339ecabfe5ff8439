/*
 * Fills the shared pause menu with two entries from thanks_games, a new Thanksgiving try first,
 * then corn.
 */
#include "events/thanksgiving/ThanksPauseView.h"

#include "events/thanksgiving/ThanksGames.h"

const EventPauseRules ThanksPauseView::kRules = {
    kLayout,
    "ThanksPauseView",
    {thanks_games::kThanksReplay, thanks_games::kCornFromThanks},
    true,
};

engine::Node* ThanksPauseView::createWithVec(ViewArgs values) {
    return create<ThanksPauseView>(kRules, values);
}
