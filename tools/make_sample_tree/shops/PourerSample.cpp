/*
 * Describes a machine that pours a drink into a cup: its layouts, pictures, cup skeletons, sounds,
 * equipment row and foods. describePourer runs the whole set from one PourerSample and hands the
 * food part on to describePouredDrink. That function and describeCupSkeleton take plain values, so
 * a machine with another layout can use them alone. Everything ends up in the Shop that is passed
 * in.
 */
#include "shops/PourerSample.h"

#include "Shop.h"

namespace sample_tree {

namespace {

// number counts from 1 and only picks the machine picture; the node positions are the same for
// each of a pourer's layouts.
Layout pourerLayout(const std::string& key, int number, const PourerSample& pourer,
                    const std::string& gameshop, const std::string& material) {
    Layout layout;
    layout.key = key;
    LayoutNode root = node(pourer.rootName).size(130, 170);
    // The picture is placed by its middle, (65, 85), so it fills the 130 by 170 root exactly.
    root.child(
        image("Machine_Image", gameshop + slotName(pourer.machinePicture, number)).size(130, 170).at(65, 85));
    root.child(node("Flow_Node").at(55, 150));
    root.child(node(pourer.cupNode).at(55, 10));
    root.child(image("Dot_Image", material + pourer.lampPouring).at(112, 20));
    if (pourer.smoke)
        root.child(
            particle("Smoke_Particle", "Particle/MilkTeaSmoke.plist", -1).set("active", false).at(55, 120));
    root.child(panel("Collision_Panel", 80, 130).at(15, 10));
    layout.root = root;
    return layout;
}

}  // namespace

void describePourer(Shop& shop, const PourerSample& pourer) {
    const std::string s = std::to_string(shop.id());
    const std::string gameshop = "AllRes/Picture/Gameshop/" + s + "/";
    const std::string material = "AllRes/Picture/Material/" + s + "/";
    // The loop counts from 1 because the number goes into the picture's name, hence the n - 1 when
    // reading the key.
    for (size_t n = 1; n <= pourer.layouts.size(); ++n) {
        const int number = static_cast<int>(n);
        shop.layout(pourerLayout(pourer.layouts[n - 1], number, pourer, gameshop, material));
        shop.picture(gameshop + slotName(pourer.machinePicture, number), 130, 170);
    }
    shop.picture(material + pourer.lampPouring, 24, 24);
    // The layout shows only the pouring lamp, so the full one has to be registered here as well.
    shop.picture(material + pourer.lampFull, 24, 24);

    // Each level's "play" lasts half a second longer than the one before: with the default 2.5 the
    // three skeletons get 2.5, 3.0 and 3.5 seconds.
    for (int level = 1; level <= 3; ++level)
        describeCupSkeleton(shop, "AllRes/Spine/" + slotName(pourer.skeleton, level) + ".json", pourer.bounds,
                            pourer.pourSeconds + 0.5 * (level - 1), false);
    shop.sound(pourer.pourSound, pourer.pourSoundSeconds);
    if (!pourer.fullSound.empty()) shop.sound(pourer.fullSound, pourer.fullSoundSeconds);

    shop.equipment({pourer.equipment,
                    pourer.equipmentName,
                    pourer.equipmentText,
                    pourer.equipmentChinese,
                    {{0, 1, 0, 0, 0}, {1, 2, 800, 3, 20}, {2, 3, 1600, 6, 40}}});

    // The values are matched by position, so they must follow PouredDrink's field order, where the
    // Chinese name comes before the text number.
    describePouredDrink(shop, {pourer.food, pourer.wait, pourer.equipment, pourer.drink, pourer.drinkName,
                               pourer.drinkChinese, pourer.drinkText, pourer.drinkPictures, pourer.prices});
}

void describePouredDrink(Shop& shop, const PouredDrink& drink) {
    // The poured food is what the player upgrades: its level picks the cup's skeleton, its prices are the
    // drink's.
    Json img = Json::array();
    Json prices = Json::array();
    for (const std::string& picture : drink.pictures) img.push(Json::object({{"pic", picture}}));
    // Prices set the number of levels in "lv", pictures the number in "img"; nothing here makes
    // the two lengths agree, so the caller has to. At level 2 the upgrade has 100, 4 and 20.
    for (size_t level = 0; level < drink.prices.size(); ++level) {
        const int step = static_cast<int>(level);
        prices.push(Json::object(
            {{"sg", 50 * step}, {"sd", 2 * step}, {"exp", 10 * step}, {"sp", drink.prices[level]}}));
    }
    // "upid" ties the poured food to its drink, and both use the same name text. Its "ct" is 0,
    // while the drink is registered with 2.
    shop.row("food", Json::object({{"sid", shop.id()},
                                   {"ID", drink.food},
                                   {"name", drink.name + " poured"},
                                   {"key", "text" + std::to_string(drink.text)},
                                   {"plv", 1},
                                   {"did", drink.station},
                                   {"ct", 0},
                                   {"wt", drink.wait},
                                   {"img", img},
                                   {"lv", prices},
                                   {"upid", drink.drink}}));
    shop.ingredient({drink.drink, drink.name, drink.text, drink.chinese, drink.station, 2, drink.pictures,
                     drink.prices, 60, 90});
}

// Taking bounds as a reference to an array of four makes the compiler reject any other length,
// which the copy loop relies on.
void describeCupSkeleton(Shop& shop, const std::string& file, const double (&bounds)[4], double pourSeconds,
                         bool emptyCup) {
    Shop::Skeleton cup;
    cup.file = file;
    for (int i = 0; i < 4; ++i) cup.bounds[i] = bounds[i];
    cup.animations = {{"play", pourSeconds}, {"daiji", 1.0}, {"play1", 0.5}};
    if (emptyCup) cup.animations.push_back({"play2", 0.5});
    shop.skeleton(cup);
}

}  // namespace sample_tree
