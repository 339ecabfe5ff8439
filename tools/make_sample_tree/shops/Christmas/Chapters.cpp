#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"

namespace sample_tree {

// Three chapters, each ordering a dish of each roast; the event draws one of them.
void describeChristmasChapters(Shop& shop) {
    for (int lv = 1; lv <= 3; ++lv) {
        const int gold = 420 + 120 * (lv - 1);
        Json level = Json::object(
            {{"sid", shop.id()},
             {"lv", lv},
             {"id", 100 * shop.id() + lv},
             {"time", 90 + 10 * lv},
             {"gold", gold},
             {"piggem", 2},
             {"stargold", Json::numbers({gold * 3 / 5, gold * 4 / 5, gold})},
             {"adgold", 100 + 20 * lv},
             {"adtime", 20},
             {"rules",
              Json::array(
                  {Json::object({{"pn", 3 + lv}, {"wt", 2.0}, {"ti", 4.0}, {"stp", 2}, {"op", 0}, {"mx", 1}}),
                   Json::object(
                       {{"pn", 2 + lv}, {"wt", 3.0}, {"ti", 3.5}, {"stp", 3}, {"op", 5}, {"mx", 2}})})},
             {"req", Json::array({Json::object({{"id", 5020}}), Json::object({{"id", 5023}})})}});
        if (lv == 1)
            level.set("unlock", Json::numbers({1288, 1289, 1290, 1291, 1292, 1296, kChristmasPlates,
                                               kChristmasCandyMachine}));
        shop.row("level", level);
    }
}

}  // namespace sample_tree
