#include "data/TaskDate.h"

#include "data/DateUtils.h"

using namespace engine;

TaskDate TaskDate::ofNow() {
    const int64_t now = DateUtils::getCurrentTime();
    // The whole date of a day earlier, not just the day of the month less one (1 March, 1 January).
    const VariantMap date = now < DateUtils::getSpecialTime(6, 0, 0) ? DateUtils::getStandardTime(now - 86400)
                                                                     : DateUtils::getCurTime();
    return {date.at("year").asInt(), date.at("month").asInt(), date.at("day").asInt()};
}
