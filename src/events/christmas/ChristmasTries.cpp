/*
 * Reads the remaining tries from the shared activity data and passes entry on to GlobalData.
 */
#include "events/christmas/ChristmasTries.h"

#include "state/GlobalData.h"

namespace christmas_tries {

int left() {
    return GlobalData::shareGlobalData()->getActivityData().at("ChristmasGameLimitCount").asInt();
}

bool enter() {
    return GlobalData::shareGlobalData()->enterChristmasGame();
}

}  // namespace christmas_tries
