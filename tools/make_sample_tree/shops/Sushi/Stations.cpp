#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/4/";
const int kStations = 2027;
const int kFailedDish = 4425;

std::string gameshop(const std::string& picture) {
    return kGameshop + picture;
}

// The nine ingredient pictures of a station in checklist order: the base by station, the others at level 0.
const char* const kBasePictures[] = {"ssf171.png", "ssf170.png", "ssf172.png"};
const char* const kChecklist[] = {"ssf158.png", "ssf182.png", "ssf173.png", "ssf167.png",
                                  "ssf179.png", "ssf164.png", "ssf176.png", "ssf161.png"};

// The rolling mat of station n: a picture that turns while the dish is rolled and turns back when it is
// unrolled, over 1 s each; "stopstaus" is its rest.
Layout animationLayout(int n) {
    Layout layout;
    layout.key = "Scene/SuShi/SuShiSlaver/Animation/SuShiAni" + std::to_string(n) + ".csb";
    layout.root = node("SuShiAni").child(image("Mat_Image", gameshop("SlaverMat.png")));
    layout.animation("stopstaus", 1.0 / 60).animation("Make", 1.0).animation("remake", 1.0);
    layout.tracks.push_back({"Mat_Image", "rotation", {{1, Json(0)}, {61, Json(360)}, {121, Json(0)}}});
    return layout;
}

// Station n: its lock, the cut panel (ingredients in a 3 x 3 checklist, the hit panel, the dish's anchor),
// the making effect, the countdown's place and circle, and the Make button.
Layout stationLayout(int n) {
    Layout layout;
    layout.key = "Scene/SuShi/SuShiSlaver/SuShiSlaver" + std::to_string(n) + ".csb";
    LayoutNode materials = panel("Material_Panel", 120, 160);
    materials.children(slots(9, [n](int position) {
        const std::string picture =
            position == 1 ? kBasePictures[n - 1] : kChecklist[static_cast<size_t>(position - 2)];
        return image(slotName("Material_Image%d", position), gameshop(picture))
            .at(20 + 40.0 * ((position - 1) % 3), 140 - 50.0 * ((position - 1) / 3));
    }));
    LayoutNode cut = panel("Cut_Panel", 120, 160).at(5, 50).set("clipping", true);
    cut.children({materials, panel("Collision_Panel", 120, 160), node("Food_Node").at(60, 80)});
    // Each station's root is named by its number, so that a script can tap one station's Make button.
    layout.root = node("SuShiSlaver" + std::to_string(n))
                      .size(130, 220)
                      .children({image("Board_Image", gameshop("SlaverBoard.png")).at(65, 130), cut,
                                 nested("Effect_Node", "Scene/SuShi/SuShiSlaver/Animation/SuShiAni" +
                                                           std::to_string(n) + ".csb")
                                     .at(65, 130),
                                 node("Process_TimerNode").at(65, 130),
                                 image("Circle_Image", gameshop("SlaverCircle.png")).at(65, 130),
                                 LayoutNode("Button", "Make_Button")
                                     .image(gameshop("SlaverMake.png"))
                                     .set("disabled", gameshop("SlaverMakeOff.png"))
                                     .at(65, 25),
                                 image("Lock_Image", gameshop("SlaverLock.png")).at(65, 130)});
    // The empty dish is the common sheet's.
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    return layout;
}

// A food of the station's own: the dishes on their way and the finished ones.
void food(Shop& shop, int id, const std::string& name, int text, const std::string& chinese, Json extra) {
    Json row = Json::object({{"sid", shop.id()},
                             {"ID", id},
                             {"name", name},
                             {"key", "text" + std::to_string(text)},
                             {"plv", 1},
                             {"did", kStations},
                             {"ct", 2},
                             {"wt", 0}});
    for (const auto& [key, value] : extra.members()) row.set(key, value);
    shop.row("food", row);
    shop.text(text, chinese, name);
}

// A finished dish: its own composition row and a picture drawn from the rice and its topping.
void dish(Shop& shop, int id, const std::string& name, int text, const std::string& chinese, int topping,
          const std::string& toppingPiece, int price) {
    Json levels = Json::array();
    for (int level = 0; level < 3; ++level)
        levels.push(Json::object({{"sg", 0}, {"sd", 0}, {"exp", 0}, {"sp", price + level}}));
    food(shop, id, name, text, chinese,
         Json::object(
             {{"img", Json::array({Json::object({{"pic", "ssf_dish" + std::to_string(id) + ".png"}})})},
              {"lv", levels}}));
    shop.picture(gameshop("ssf_dish" + std::to_string(id) + ".png"), 110, 80);
    shop.row("confihecheng",
             Json::object({{"sid", shop.id()}, {"psid", id}, {"hecheng", Json::numbers({id})}}));
    auto piece = [](const std::string& picture, int y) {
        return Json::object(
            {{"pic",
              Json::array({Json::object({{"pn", picture}, {"x", 0}, {"y", y}, {"w", 110}, {"h", 40}})})}});
    };
    Json items = Json::array({Json::object({{"itemid", 1072}, {"lv", Json::array({piece("ssf_rice", 0)})}})});
    if (topping)
        items.push(Json::object({{"itemid", topping}, {"lv", Json::array({piece(toppingPiece, 40)})}}));
    shop.pictureLayout(Json::object({{"mid", id}, {"mw", 110}, {"mh", 80}, {"items", items}}));
}

void stationRows(Shop& shop) {
    const int text = shop.textBlock() + 60;
    shop.equipment({kStations,
                    "Sushi stations",
                    text,
                    "寿司台",
                    {{10, 1, 0, 0, 0}, {9, 2, 900, 4, 20}, {8, 3, 1800, 8, 40}}});

    for (const char* piece : {"ssf_rice.png", "ssf_tuna.png", "ssf_salmon.png", "ssf_cucumber.png"})
        shop.picture(gameshop(piece), 110, 40);
    dish(shop, 4416, "Tuna roll", text + 1, "金枪鱼卷", 1071, "ssf_tuna", 12);
    dish(shop, 4417, "Salmon roll", text + 2, "三文鱼卷", 1077, "ssf_salmon", 12);
    dish(shop, 4418, "Cucumber roll", text + 3, "黄瓜卷", 1075, "ssf_cucumber", 10);
    dish(shop, kFailedDish, "Failed roll", text + 4, "失败的寿司", 0, "", 10);
    // What the rice and one more ingredient come to on a station, and the dish each makes.
    const int onTheWay[][3] = {{4460, 1071, 4416}, {4461, 1077, 4417}, {4462, 1075, 4418}};
    for (const auto& [id, topping, made] : onTheWay) {
        shop.row(
            "confihecheng",
            Json::object({{"sid", shop.id()}, {"psid", id}, {"hecheng", Json::numbers({1072, topping})}}));
        food(shop, id, "Roll " + std::to_string(made) + " laid", text + 5 + (id - 4460), "待制作的寿司",
             Json::object({{"upid", made}}));
    }
}

}  // namespace

void describeSushiStations(Shop& shop) {
    for (int n = 1; n <= 3; ++n) {
        shop.layout(animationLayout(n));
        shop.layout(stationLayout(n));
    }
    for (const char* picture : kBasePictures) shop.picture(gameshop(picture), 70, 50);
    shop.picture(gameshop("ssf65.png"), 90, 90);
    shop.picture(gameshop("SlaverCircle.png"), 100, 100);
    shop.picture(gameshop("SlaverBoard.png"), 130, 180);
    shop.picture(gameshop("SlaverMat.png"), 110, 110);
    stationRows(shop);
    for (const char* sound : {"voice/Food_Drop", "voice/Make_Click", "voice/foodripe1", "voice/TakeUp_Plate"})
        shop.sound(sound, 0.5);
    for (const char* sound : {"voice/Food_Make", "voice/Count_Down"}) shop.sound(sound, 1.0);
}

}  // namespace sample_tree
