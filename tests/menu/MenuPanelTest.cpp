/*
 * Opens the shop menu over the main map and gives tests the means to fill its item tables, tap it
 * and read what it shows. Tests replace table rows as JSON text, then call open, which brings the
 * game, the map and the tutorials into a known state and keeps the menu's root. The lookups search
 * below that root, so they need an earlier open and a menu that is still there. The level helpers
 * work on the stored rows of restaurant 1 and not on the menu.
 */
#include "menu/MenuPanelTest.h"

#include <rapidjson/document.h>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "menu/ShopMenu.h"
#include "state/GlobalData.h"
#include "ui/BaseView.h"
#include "ui/UiManager.h"

namespace menu_panel_test {

using namespace engine;

// Takes the members of a JSON object without braces and adds the missing keys as 0: "sg": 5
// becomes {"sg": 5, "sd": 0, "exp": 0}. Keys are looked for with their quotes, so a longer key
// that contains one does not count. Empty input gives the three zeros, the first without a comma.
std::string entry(const std::string& fields) {
    std::string text = fields;
    // The keys every level entry carries in the tables.
    for (const char* key : {"sg", "sd", "exp"})
        if (text.find(std::string("\"") + key + "\"") == std::string::npos)
            text += (text.empty() ? "\"" : ", \"") + std::string(key) + "\": 0";
    return "{" + text + "}";
}

// The extra text is put straight after the plv number, so it must be empty or start with a comma.
// The text key takes the id's last three digits without leading zeros: 1026 gives "text26", and
// 1001 and 2001 share "text1".
std::string itemRow(int id, int plv, const std::vector<std::string>& entries, const std::string& extra) {
    std::string levels;
    for (const std::string& fields : entries) levels += (levels.empty() ? "" : ", ") + entry(fields);
    return R"({"sid": 1, "ID": )" + std::to_string(id) + R"(, "name": "Item)" + std::to_string(id) +
           R"(", "key": "text)" + std::to_string(id % 1000) + R"(", "plv": )" + std::to_string(plv) + extra +
           R"(, "lv": [)" + levels + "]}";
}

// Levels count from 0 and differ in "sg", "exp" and "sp", so a test can tell which one is shown:
// three levels have sg 0, 10, 20 and sp 3, 4, 5.
std::string itemRow(int id, int plv, int levels) {
    std::vector<std::string> entries;
    for (int k = 0; k < levels; ++k)
        entries.push_back(R"("sg": )" + std::to_string(10 * k) + R"(, "sd": 0, "exp": )" + std::to_string(k) +
                          R"(, "sp": )" + std::to_string(3 + k) + R"(, "time": 0, "num": 1, "cwt": 0)");
    return itemRow(id, plv, entries);
}

void MenuPanelTest::SetUp() {
    MainMapTest::SetUp();
    // The sample menu, not the fixture's small stand-in of it.
    LayoutLoader::getInstance()->unregisterLayout(ShopMenu::kLayout);
    // Collects the keys in the order they are sent. The user data is untyped, so the cast holds
    // only while the senders pass a C string.
    m_guideListener = director()->getEventDispatcher()->addCustomEventListener(
        "Event_UpdateGuideData", [this](EventCustom* event) {
            m_guideKeys.push_back(static_cast<const char*>(event->getUserData()));
        });
}

void MenuPanelTest::TearDown() {
    // The listener captures this fixture, so it must go before the fixture does. Removing it first
    // also keeps events of the base teardown out of the list.
    director()->getEventDispatcher()->removeEventListener(m_guideListener);
    MainMapTest::TearDown();
}

// Only the rows of restaurant 1 are replaced. The new ones go to the end, behind those of the
// other restaurants.
void MenuPanelTest::replaceItems(const std::string& table, const std::vector<std::string>& rows) {
    editTable(table, [&rows](rapidjson::Document& doc) {
        auto all = doc.GetArray();
        for (auto row = all.Begin(); row != all.End();) {
            if ((*row)["sid"].GetInt() == 1)
                row = all.Erase(row);
            else
                ++row;
        }
        for (const std::string& text : rows) {
            // Parsed with the table's own allocator and copied with it, so the row outlives this
            // local document.
            rapidjson::Document parsed(&doc.GetAllocator());
            parsed.Parse(text.c_str());
            // Leaves the lambda only: the rows after a bad one are not added, and the test itself
            // runs on.
            ASSERT_FALSE(parsed.HasParseError()) << text;
            all.PushBack(rapidjson::Value(parsed, doc.GetAllocator()), doc.GetAllocator());
        }
    });
}

ShopMenu* MenuPanelTest::open(const std::function<void(GlobalData*)>& prepare, int index) {
    // Clears the newopen marks only while there is no map yet. When the menu is opened again on
    // the same map, marks set by a test stay.
    if (!started() || !map()) {
        if (!started()) startGame();
        for (VariantList* rows : {&store()->foodRows, &store()->equipmentRows, &store()->interiorRows})
            for (Variant& row : *rows) row.asMap()["newopen"] = 0;
    }
    finishFirstLevelTutorial();
    // Done before the preparation runs, so a test can still set one of these tutorials back. The
    // three guide rows must exist in the save.
    if (m_menuTutorialsDone)
        for (int chapter : {1, 4, 6}) (*store()->getGuideDataById(0, chapter))["status"] = 1;
    // Runs before the menu is built, and before the map if there is none yet, so both open on the
    // prepared state.
    if (prepare) prepare(store());
    if (!map()) {
        // The views of a scene a restart left are gone with it; and no restaurant was played last, whose
        // menu the arrival would open under the test's.
        UiManager::clearUI();
        store()->curShopIndex = -1;
        if (!enterMap()) return nullptr;
        step();
        // Counted after a frame, to catch a view that opens just after the arrival. A failure is
        // recorded, but the menu is still opened.
        EXPECT_EQ(UiManager::getUiCount(), 0) << "the arrival opened a view";
    }
    m_root = UiManager::ShowUI(ShopMenu::kLayout, {Variant(index)}, CloseType::Code, 2.0f);
    // Grown in, then the tutorial's frame.
    stepSeconds(0.5f);
    return menu();
}

ShopMenu* MenuPanelTest::menu() const {
    return m_root ? m_root->getChildByName<ShopMenu*>(BaseView::kViewName) : nullptr;
}

// Searches the menu only, so a node of the same name on the map is not found.
Node* MenuPanelTest::inMenu(const std::string& name) const {
    return m_root ? findNode(name, m_root) : nullptr;
}

// A node counts as shown only if all its parents are visible too. A missing node gives false, the
// same as a hidden one.
bool MenuPanelTest::shown(const std::string& name, Node* below) const {
    Node* node = below ? findNode(name, below) : inMenu(name);
    if (!node) return false;
    for (Node* up = node; up; up = up->getParent())
        if (!up->isVisible()) return false;
    return true;
}

std::string MenuPanelTest::digits(const std::string& name, Node* below) const {
    auto* label = dynamic_cast<TextAtlas*>(below ? findNode(name, below) : inMenu(name));
    // The marker stands for a missing label or one of another class, and so differs from an empty
    // label.
    return label ? label->getString() : "<none>";
}

Button* MenuPanelTest::tabButton(int tab) const {
    Node* item = inMenu("ShopMenuItem" + std::to_string(tab));
    return item ? find<Button>("Item_Button", item) : nullptr;
}

void MenuPanelTest::tapTab(int tab) {
    tapNode(tabButton(tab));
}

// The assertion ends this helper, not the calling test. The tap goes to a position, so whatever
// lies on top there receives it.
void MenuPanelTest::tapNode(Node* node) {
    ASSERT_NE(node, nullptr);
    tap(worldCenterOf(node));
}

void MenuPanelTest::tapUpgrade() {
    tapNode(menuWidget<Button>("UpGrate_Button"));
}

// Changes the row in memory only; a menu that is already open is not told.
void MenuPanelTest::setLevel(const char* kind, int id, int level, int newopen) {
    VariantMap* row = GlobalData::shareGlobalData()->getMaterialDatabyNameAndId(kind, 1, id);
    ASSERT_NE(row, nullptr) << kind << " " << id;
    (*row)["materiallv"] = level;
    (*row)["newopen"] = newopen;
}

int MenuPanelTest::level(const char* kind, int id) {
    const VariantMap* row = GlobalData::shareGlobalData()->getMaterialDatabyNameAndId(kind, 1, id);
    // -2 means no such row, because -1 is a level the save itself uses.
    return row ? row->at("materiallv").asInt() : -2;
}

ListView* MenuPanelTest::list() const {
    return menuWidget<ListView>("Material_ListView");
}

std::vector<int> MenuPanelTest::listedIds() const {
    std::vector<int> ids;
    // Entry 0 of the list is not an item and is skipped, so four entries give three ids. Without a
    // list the result is empty.
    for (size_t i = 1; list() && i < list()->getItems().size(); ++i)
        ids.push_back(list()->getItems()[i]->getTag());
    return ids;
}

Button* MenuPanelTest::item(int id) const {
    if (!list()) return nullptr;
    for (size_t i = 1; i < list()->getItems().size(); ++i)
        if (list()->getItems()[i]->getTag() == id) return dynamic_cast<Button*>(list()->getItems()[i]);
    return nullptr;
}

// Gives -1 when nothing is selected. With two selected the test fails and the later one is
// returned.
int MenuPanelTest::selectedId() const {
    int selected = -1;
    for (int id : listedIds())
        if (findNode("Select_Image", item(id))->isVisible()) {
            EXPECT_EQ(selected, -1) << "two selected";
            selected = id;
        }
    return selected;
}

float MenuPanelTest::listPosition() const {
    return list()->getInnerContainerPosition().y;
}

// Tells where a jump to this percentage would put the list, then restores the old position, so
// tests can compare it with listPosition without working out sizes. The list must exist.
float MenuPanelTest::jumpedTo(float percent) const {
    ListView* view = list();
    const Vec2 was = view->getInnerContainerPosition();
    view->jumpToPercentVertical(percent);
    const float at = view->getInnerContainerPosition().y;
    view->setInnerContainerPosition(was);
    return at;
}

}  // namespace menu_panel_test
