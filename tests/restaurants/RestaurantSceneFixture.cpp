/*
 * Builds a restaurant's level over the sample tree, then steps it, touches it and reads its state,
 * save and host calls for the level tests. SetUp points the game at the sample files and listens
 * for food and guide events, which collect in two lists. buildLevel starts the game if needed,
 * sets levels and tutorial state in the store, and only then makes the scene, which reads them.
 * Helpers that edit tables work on the asset files, so they count only for a game read afterwards,
 * at the first build or after restartGame.
 */
#include "RestaurantSceneFixture.h"

#include <algorithm>

#include "LevelReadings.h"
#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "level/BaseGameScene.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

// What the fixture reads of a running level.
using SceneMembers = LevelReadings<BaseGameScene>;

// Searches the descendants depth first and moves the first node of that name; later ones of the
// same name stay put. The node passed in is not itself compared.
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

// The level's members the level tests read, whichever restaurant's scene it is.
struct LevelState : BaseGameScene {
    // Naming the member through the derived struct satisfies protected access, while the resulting
    // pointer belongs to BaseGameScene and so applies to any level without a cast.
    static int state(BaseGameScene* level) { return level->*(&LevelState::m_ngamestate); }
    static const std::vector<Customer*>& customers(BaseGameScene* level) {
        return level->*(&LevelState::m_vcustomer);
    }
};

}  // namespace

const Vec2 RestaurantSceneFixture::kNowhere(1300.0f, 620.0f);

void RestaurantSceneFixture::SetUp() {
    // Has to come first, as the asset folder and the director used below belong to the base
    // fixture.
    LevelTest::SetUp();
    Log::startCapture();
    // The sample's own tables of every restaurant.
    for (const char* table : {"food", "facility", "adorn", "confihecheng", "guide", "level", "role"})
        setTable(table, "");
    const std::string samples = std::string(SW_TEST_ASSETS) + "/res";
    FileUtils* files = FileUtils::getInstance();
    // The empty entry adds the sample root itself, next to the folders below it.
    for (const char* folder : {"/GameScene", "", "/AllRes", "/AllRes/Spine"})
        files->addSearchPath(samples + folder);
    writeAsset("voice/Trash.ogg", "");

    EventDispatcher* events = director()->getEventDispatcher();
    for (const char* name : {"Event_AddFood", "Event_FinishFoodJump"}) {
        events->addCustomEventListener(name, [this, name](EventCustom* event) {
            const auto* food = static_cast<const int*>(event->getUserData());
            // An event without a payload is recorded as -2, so it still shows up in the list and
            // cannot pass for a food.
            m_foodEvents.emplace_back(name, food ? *food : -2);
        });
    }
    events->addCustomEventListener("Event_UpdateGuideData", [this](EventCustom* event) {
        // Copied into a string, so the record does not depend on the event's own text.
        m_guideKeys.emplace_back(static_cast<const char*>(event->getUserData()));
    });
}

void RestaurantSceneFixture::TearDown() {
    LevelTest::TearDown();
    // Stopped last, so lines logged while the base tears down are still captured.
    Log::stopCapture();
}

Node* RestaurantSceneFixture::buildLevel(Make make, const std::map<int, int>& levels, bool guided,
                                         int chapter) {
    // A second build in the same test keeps the running game and its store.
    GlobalData* store = started() ? GlobalData::shareGlobalData() : startGame();
    DataManager* data = DataManager::shareDataManager();
    data->readFromPsdFile(m_shop);
    // Everything goes to level 0 first and the named ids are raised afterwards, so the order of
    // these loops matters.
    for (const Variant& id : *data->getShopEquipmentDataByid(m_shop)) setEquipmentLevel(id.asInt(), 0);
    for (const Variant& id : *data->getShopFoodDataByid(m_shop))
        if (store->getFoodDatabyid(m_shop, id.asInt())) setFoodLevel(id.asInt(), 0);
    for (const auto& [id, level] : levels) {
        // An id the equipment table does not know is taken for a food; if it is neither,
        // setFoodLevel fails the test.
        if (data->getEquipmentData(m_shop, id))
            setEquipmentLevel(id, level);
        else
            setFoodLevel(id, level);
    }
    VariantMap* guide = store->getGuideDataById(m_shop, 1);
    // Status 0 leaves the first chapter's tutorial pending and 1 marks it done.
    if (guide) (*guide)["status"] = guided ? 0 : 1;
    selectLevel(m_shop, chapter);
    Scene* next = make(m_sceneLayout);
    if (!next) return nullptr;
    director()->replaceScene(next);
    // One frame lets the director put the new scene in place before it is looked up.
    step();
    return scene()->getChildByName("rootlayer");
}

// Unlike buildLevel it starts no game and sets no levels or tutorial state, so the level runs on
// whatever the store holds already.
Node* RestaurantSceneFixture::buildFactoryLevel(int chapter) {
    selectLevel(m_shop, chapter);
    // As the loading before a restaurant does.
    DataManager::shareDataManager()->readFromPsdFile(m_shop);
    Scene* next = GameSceneManager::getGameSceneById(m_shop);
    if (!next) return nullptr;
    director()->replaceScene(next);
    step();
    Scene* running = director()->getRunningScene();
    return running ? running->getChildByName("rootlayer") : nullptr;
}

Customer* RestaurantSceneFixture::firstWaitingCustomer(BaseGameScene* level) {
    if (!stepUntil([level] { return LevelState::state(level) == kGameStatePlaying; }, 10.0f)) return nullptr;
    // Held by reference, so that each check below sees customers who arrive after this line.
    const std::vector<Customer*>& customers = LevelState::customers(level);
    if (!stepUntil([&customers] { return !customers.empty() && customers.front()->isWaiting(); }, 20.0f))
        return nullptr;
    return customers.front();
}

void RestaurantSceneFixture::restartGame() {
    // An empty scene and one frame take the running level away before the game it uses is
    // installed anew.
    director()->replaceScene(Scene::create());
    step();
    reinstallGame();
    // Emptied so that counts such as keysUpTo start from zero in the new game.
    m_foodEvents.clear();
    m_guideKeys.clear();
}

void RestaurantSceneFixture::setMember(rapidjson::Value& row, rapidjson::Document& table, const char* key,
                                       int value) {
    // AddMember does not look for an existing key, so adding without this check could leave the
    // row with two members of one name. The key's text is copied into the table's allocator and
    // need not outlive the call.
    if (row.HasMember(key))
        row[key].SetInt(value);
    else
        row.AddMember(rapidjson::Value(key, table.GetAllocator()), rapidjson::Value(value),
                      table.GetAllocator());
}

LabelAtlas* RestaurantSceneFixture::penaltyPrompt(const Node* operationPanel) {
    // Goes through all the children instead of stopping at the first label, so that with several
    // prompts on the panel the latest child is returned.
    LabelAtlas* last = nullptr;
    for (Node* child : operationPanel->getChildren())
        if (auto* label = dynamic_cast<LabelAtlas*>(child)) last = label;
    return last;
}

// Defined here because enterPlaying, a template in the header, calls it, which spares the header
// UiManager.h.
void RestaurantSceneFixture::closeGuide() {
    UiManager::CloseGuide();
}

void RestaurantSceneFixture::eraseUnlocks() {
    testing_support::GameTables::edit(assets().path(), "level", [this](rapidjson::Document& rows) {
        // Rows of other restaurants stay as they are, and a row without the list is no error.
        for (auto& row : rows.GetArray())
            if (row["sid"].GetInt() == m_shop) row.EraseMember("unlock");
    });
}

void RestaurantSceneFixture::addTutorials(const std::vector<int>& chapters, int steps) {
    for (int chapter : chapters) {
        // For shop 5, chapter 5 and two steps this writes main step 95 with the events "Gt5_5_1"
        // and "Gt5_5_2".
        const std::string prefix = "Gt" + std::to_string(m_shop) + "_" + std::to_string(chapter) + "_";
        std::string substeps;
        for (int n = 1; n <= steps; ++n)
            substeps += std::string(n > 1 ? ", " : "") + R"({"event": ")" + prefix + std::to_string(n) +
                        R"(", "type": 0, "pause": 0, "lock": 0})";
        addTableRows("guide", R"({"mainstep": )" + std::to_string(90 + chapter) + R"(, "sid": )" +
                                  std::to_string(m_shop) + R"(, "lv": )" + std::to_string(chapter) +
                                  R"(, "substep": [)" + substeps + "]}");
    }
}

int RestaurantSceneFixture::playerGold() const {
    return std::stoi(saveValue("select glod from userdata"));
}

void RestaurantSceneFixture::editFoods(
    const std::function<void(int, rapidjson::Value&, rapidjson::Document&)>& edit) {
    // The callback gets the document as well, because setMember needs its allocator. It may change
    // the row it is given but must not add or remove rows, since the loop is running over that
    // array.
    testing_support::GameTables::edit(assets().path(), "food", [this, &edit](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray()) {
            if (row["sid"].GetInt() == m_shop) edit(row["ID"].GetInt(), row, rows);
        }
    });
}

void RestaurantSceneFixture::moveInSceneLayout(const std::string& name, const Vec2& position) {
    LayoutLoader* loader = LayoutLoader::getInstance();
    LayoutDocumentPtr registered = loader->findDocument(m_sceneLayout);
    ASSERT_NE(registered, nullptr) << m_sceneLayout;
    // Changes a copy and registers it under the same path, so it has to be called before the scene
    // is built from that layout. An unknown layout or node fails the test and registers nothing.
    LayoutDocument moved = *registered;
    ASSERT_TRUE(moveNamed(moved.root, name, position)) << m_sceneLayout << " has no " << name;
    loader->registerLayout(m_sceneLayout, std::move(moved));
}

void RestaurantSceneFixture::setFoodLevel(int foodId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(m_shop, foodId);
    // A fatal assertion in a helper leaves only the helper; the caller runs on with the test
    // marked as failed.
    ASSERT_NE(row, nullptr) << "no save row of food " << foodId;
    (*row)["materiallv"] = level;
}

void RestaurantSceneFixture::setEquipmentLevel(int equipmentId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(m_shop, equipmentId);
    ASSERT_NE(row, nullptr) << "no save row of equipment " << equipmentId;
    (*row)["materiallv"] = level;
}

void RestaurantSceneFixture::standAt(const std::string& key) {
    GlobalData* store = GlobalData::shareGlobalData();
    // The chapter is the number between the two underscores: in "Gt5_12_3" it starts at index 4
    // and is 2 characters long, giving 12.
    const size_t chapterAt = key.find('_') + 1;
    store->SetUpGuideStepData(m_shop, std::stoi(key.substr(chapterAt, key.find('_', chapterAt) - chapterAt)));
    // Depends on the call above, which sets the guideStep the row is looked up by.
    const VariantMap* row = DataManager::shareDataManager()->getGuideDataByStep(store->guideStep);
    ASSERT_NE(row, nullptr);
    const VariantList& steps = row->at("substep").asList();
    // Starts past the end for a key the row lacks. With three sub-steps, the first key gives 1,
    // the last gives 3 and an unknown one 4.
    int after = static_cast<int>(steps.size()) + 1;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].asMap().at("event").asString() == key) after = static_cast<int>(i) + 1;
    store->guideSubStep = after;
    store->guideEvent = key;
    UiManager::CloseGuide();
}

void RestaurantSceneFixture::finishTutorial() {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap* guide = store->getGuideDataById(m_shop, 1);
    ASSERT_NE(guide, nullptr);
    (*guide)["status"] = 1;
    // Clears the same three fields that standAt sets, so no sub-step is current any more.
    store->guideStep = -1;
    store->guideSubStep = -1;
    store->guideEvent.clear();
    UiManager::CloseGuide();
}

Vec2 RestaurantSceneFixture::itemOf(const char* anchor, int n) {
    // Items count from 0 but their panels from 1, so item 0 is Collision_Panel1.
    return centre(UiManager::GetChildByName(findNode(anchor), "Collision_Panel" + std::to_string(n + 1)));
}

// The result goes out through won because fatal assertions need a function returning void. A wrong
// bill is reported without stopping, so the wait for the settlement still takes place.
void RestaurantSceneFixture::playToSettlement(BaseGameScene* level, int expectedBill, WonLevel& won) {
    ASSERT_TRUE(stepUntil([level] { return SceneMembers::state(level) == kGameStateFinish; }, 20.0f));
    won.bill = SceneMembers::paid(level);
    won.tip = SceneMembers::tips(level);
    EXPECT_EQ(won.bill, expectedBill);
    EXPECT_GE(SceneMembers::stars(level), 1);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 5.0f));
}

void RestaurantSceneFixture::leaveSettlementByNext(BaseGameScene* level) {
    stepSeconds(8.0f);  // the reveal, after which the buttons answer
    tapWidget("Next_Button");
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("GameShopMenu/GameShopMenu.csb"); }, 3.0f));
    EXPECT_EQ(SceneMembers::state(level), kGameStateFinishMenu);
}

void RestaurantSceneFixture::expectFirstChapterBooked(BaseGameScene* level, int goldBefore, int earned) {
    drain();
    EXPECT_EQ(playerGold(), goldBefore + earned);
    // The stars are compared with what the level itself reports, so a test need not state how many
    // it expects to earn.
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = " + std::to_string(m_shop) +
                        " and chapterid = 1"),
              std::to_string(SceneMembers::stars(level)));
}

void RestaurantSceneFixture::expectPauseFliesCupBackFull(BaseGameScene* level, SkeletonAnimation* cup,
                                                         const Vec2& at, int full) {
    touchBegan(at);
    touchMoved(at + Vec2(-150.0f, 200.0f));
    // Something in the drag panel proves the cup was picked up; without this the later checks
    // could pass on a cup that never left its place.
    ASSERT_NE(findNode("Drag_Panel")->getChildrenCount(), 0u);
    EXPECT_FALSE(cup->isVisible());
    pressKey(KeyCode::KEY_BACK);
    tick();  // the pause state puts the cup down on its first tick
    EXPECT_EQ(SceneMembers::state(level), kGameStatePause);
    // The finger lifts only after the pause has put the cup down, and this late release must not
    // disturb the flight back.
    touchEnded(at + Vec2(-300.0f, 200.0f));
    stepSeconds(0.5f);
    EXPECT_EQ(findNode("Drag_Panel")->getChildrenCount(), 0u);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(cup->getTag(), full);
    // The pause view has to be up before the second back key, which is the one that closes it.
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("PauseView/PauseView.csb"); }, 2.0f));
    pressKey(KeyCode::KEY_BACK);
    ASSERT_TRUE(stepUntil([level] { return SceneMembers::state(level) == kGameStatePlaying; }, 2.0f));
    EXPECT_EQ(cup->getTag(), full);
}

void RestaurantSceneFixture::expectFirstChapterWonReported(int earned) {
    using Calls = std::vector<std::vector<int>>;
    // Whole call lists are compared, so a second report of the same event fails as surely as a
    // missing one.
    EXPECT_EQ(hostInts("startLevel"), (Calls{{m_shop, 1, 0}}));
    EXPECT_EQ(hostInts("finishLevel"), (Calls{{m_shop, 1}}));
    EXPECT_EQ(hostInts("QZGameWin"), (Calls{{earned}}));
    EXPECT_TRUE(hostInts("failLevel").empty());
}

bool RestaurantSceneFixture::stepUntil(const std::function<bool()>& done, float limitSeconds) {
    // Counts 60 frames to the second, so 5 s allow 300 steps before the last check. The condition
    // is tested before each step: one that holds already costs no frame, and a limit of 0 still
    // tests it once.
    const int limit = static_cast<int>(limitSeconds * 60.0f);
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return true;
        step();
    }
    return false;
}

Vec2 RestaurantSceneFixture::centre(const Node* node) {
    return middle(CommonMethod::getWorldBoundingBox(node));
}

Vec2 RestaurantSceneFixture::middle(const Rect& rect) {
    return Vec2(rect.getMidX(), rect.getMidY());
}

int RestaurantSceneFixture::logLinesWith(const std::string& text) const {
    const auto& lines = Log::captured();
    // Counts lines, not occurrences: a line holding the text twice counts once.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}
