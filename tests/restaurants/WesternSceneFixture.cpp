/*
 * Prepares the sample's tables, search paths and event recorders for tests of the western
 * restaurant, and gives them helpers to arrange and drive a level. Some helpers change what a
 * level is built from, the food rows and the scene layout, so tests call them before entering it;
 * others set save rows or the tutorial's position in GlobalData. The rest seat customers, step
 * frames and turn nodes into touch points. Events pile up in m_foodEvents and m_guideKeys, so a
 * test that wants only the latest clears them first.
 */
#include "WesternSceneFixture.h"

#include "SeatedCustomer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

// Searches depth first and moves only the first node of that name. The node passed in is not
// compared itself, only what lies below it.
bool moveNamed(LayoutNodeData& node, const std::string& name, const Vec2& position) {
    for (LayoutNodeData& child : node.children) {
        if (child.name == name) {
            child.position = position;
            return true;
        }
        if (moveNamed(child, name, position)) return true;
    }
    return false;
}

}  // namespace

void WesternFixture::SetUp() {
    LevelTest::SetUp();
    // Started after the base's set-up, so logLinesWith does not count lines logged during it.
    Log::startCapture();
    // The sample's own tables of every restaurant, shop 3's among them.
    for (const char* table : {"food", "facility", "adorn", "confihecheng", "guide", "level", "role"})
        setTable(table, "");
    const std::string samples = std::string(SW_TEST_ASSETS) + "/res";
    // Several roots let names of different depth resolve: Scene/WesternFood/WesternFoodScene.csb
    // lies under /GameScene, a name that begins with GameScene/ under the empty folder, res
    // itself.
    FileUtils* files = FileUtils::getInstance();
    for (const char* folder : {"/GameScene", "", "/AllRes", "/AllRes/Spine"})
        files->addSearchPath(samples + folder);
    writeAsset("voice/Trash.ogg", "");

    EventDispatcher* events = director()->getEventDispatcher();
    for (const char* name : {"Event_AddFood", "Event_FinishFoodJump"}) {
        events->addCustomEventListener(name, [this, name](EventCustom* event) {
            // The number is copied while the event runs. An event without data is recorded as -2,
            // which keeps it apart from the -1 posted for a food without a next stage.
            const auto* food = static_cast<const int*>(event->getUserData());
            m_foodEvents.emplace_back(name, food ? *food : -2);
        });
    }
    events->addCustomEventListener("Event_UpdateGuideData", [this](EventCustom* event) {
        m_guideKeys.emplace_back(static_cast<const char*>(event->getUserData()));
    });
}

// Capture ends last, so that lines logged while the level is torn down still go to it.
void WesternFixture::TearDown() {
    LevelTest::TearDown();
    Log::stopCapture();
}

void WesternFixture::editFoods(
    const std::function<void(int, rapidjson::Value&, rapidjson::Document&)>& edit) {
    // The whole document is handed on with the row because rapidjson needs its allocator to add
    // members.
    testing_support::GameTables::edit(assets().path(), "food", [&edit](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray()) {
            if (row["sid"].GetInt() == kShop) edit(row["ID"].GetInt(), row, rows);
        }
    });
}

void WesternFixture::moveInSceneLayout(const std::string& name, const Vec2& position) {
    LayoutLoader* loader = LayoutLoader::getInstance();
    LayoutDocumentPtr registered = loader->findDocument(kSceneLayout);
    ASSERT_NE(registered, nullptr) << kSceneLayout;
    // Edits a copy, so whoever still holds the registered document keeps it unchanged.
    LayoutDocument moved = *registered;
    ASSERT_TRUE(moveNamed(moved.root, name, position)) << kSceneLayout << " has no " << name;
    loader->registerLayout(kSceneLayout, std::move(moved));
}

void WesternFixture::setFoodLevel(int foodId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(kShop, foodId);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(row, nullptr) << "no save row of food " << foodId;
    (*row)["materiallv"] = level;
}

void WesternFixture::setEquipmentLevel(int equipmentId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(kShop, equipmentId);
    ASSERT_NE(row, nullptr) << "no save row of equipment " << equipmentId;
    (*row)["materiallv"] = level;
}

void WesternFixture::standAt(const std::string& key) {
    GlobalData* store = GlobalData::shareGlobalData();
    // Cuts out the number between the two underscores: "Gt3_27_2" gives 27.
    const size_t chapterAt = key.find('_') + 1;
    store->SetUpGuideStepData(kShop, std::stoi(key.substr(chapterAt, key.find('_', chapterAt) - chapterAt)));
    const VariantMap* row = DataManager::shareDataManager()->getGuideDataByStep(store->guideStep);
    ASSERT_NE(row, nullptr);
    const VariantList& steps = row->at("substep").asList();
    // The position just past the key's sub-step: found at index 2 it is 3. If no sub-step has the
    // key, it is one more than the size, 6 for a list of 5.
    int after = static_cast<int>(steps.size()) + 1;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].asMap().at("event").asString() == key) after = static_cast<int>(i) + 1;
    store->guideSubStep = after;
    store->guideEvent = key;
    UiManager::CloseGuide();
}

void WesternFixture::finishTutorial() {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap* guide = store->getGuideDataById(kShop, 1);
    ASSERT_NE(guide, nullptr);
    (*guide)["status"] = 1;
    store->guideStep = -1;
    store->guideSubStep = -1;
    store->guideEvent.clear();
    UiManager::CloseGuide();
}

Customer* WesternFixture::seatWaiting(TestWesternScene* level, const std::vector<int>& foods, int seat) {
    Customer* customer = seatCustomer(level, kShop, foods, seat);
    // Null means either that no customer was seated or that it was not waiting within 5 s, so
    // callers check the result.
    if (!customer || !stepUntil([customer] { return customer->isWaiting(); }, 5.0f)) return nullptr;
    return customer;
}

bool WesternFixture::stepUntil(const std::function<bool()>& done, float limitSeconds) {
    const int limit = static_cast<int>(limitSeconds * 60.0f);
    // The condition is asked before each frame, so one that already holds costs no step. A limit
    // of 5 s gives 300, which allows 301 checks.
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return true;
        step();
    }
    return false;
}

Vec2 WesternFixture::centre(const Node* node) {
    return middle(CommonMethod::getWorldBoundingBox(node));
}

Vec2 WesternFixture::middle(const Rect& rect) {
    return Vec2(rect.getMidX(), rect.getMidY());
}

int WesternFixture::logLinesWith(const std::string& text) const {
    const auto& lines = Log::captured();
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}
