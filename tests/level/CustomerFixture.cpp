/*
 * Builds a small, fully known game for tests of customers: it writes tables, layouts, skeletons,
 * sounds and frames, starts the game on them and then sets which foods are owned. Tests then
 * either make a lone customer whose callbacks record into the fixture, or seat one whose callbacks
 * go to a level. Time passes only through step(), and the waiting helpers repeat it until a
 * condition holds or a limit is reached. Sounds are read back from the calls the audio engine has
 * recorded, so a test clears them before the action it wants to hear.
 */
#include "CustomerFixture.h"

#include <algorithm>
#include <sstream>

#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/GameTables.h"

#include <rapidjson/document.h>

using namespace engine;

const Vec2 CustomerFixture::kStart(191.0f, 435.0f);
const Vec2 CustomerFixture::kSeat(391.0f, 435.0f);

namespace {

// SetUp writes skeleton files for role_a and role_b only; role 4 relies on role_gone having none.
const char* const kRoles = R"([
  {"id": 1, "spine": "role_a", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 200,
   "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0.6}, {"key": "wait", "p": 0.3, "audio": "Customer_Wait"},
            {"key": "angry", "p": 0, "audio": "Customer_Angry"}]},
  {"id": 2, "spine": "role_b", "wait": 12, "tipTime": 10, "maxTip": 6, "sex": 2, "speed": 100,
   "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0}]},
  {"id": 3, "spine": "role_a", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 200,
   "play": [{"key": "walk", "p": 2}]},
  {"id": 4, "spine": "role_gone", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 200,
   "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0}]},
  {"id": 5, "spine": "role_a", "wait": 0, "tipTime": 0, "maxTip": 10, "sex": 1, "speed": 200,
   "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0}]}
])";

// The entries of "lv" are the prices by level, starting at level 0: a burger at level 1 sells for
// 15.
const char* const kFoods = R"([
  {"sid": 1, "ID": 4002, "name": "Burger", "did": 2003, "ct": 2, "img": [{"pic": "pic4002.png"}],
   "scale": {"pick": 1.2, "menu": 0.5}, "at": [10, 4, 2],
   "lv": [{"sp": 10}, {"sp": 15}, {"sp": 14}, {"sp": 13}]},
  {"sid": 1, "ID": 1013, "name": "Cola", "did": 2002, "ct": 1, "img": [{"pic": "pic1013.png"}], "at": [1],
   "lv": [{"sp": 6}]},
  {"sid": 1, "ID": 1079, "name": "Dessert", "did": 2003, "ct": 2, "img": [{"pic": "pic1079.png"}], "at": [3],
   "lv": [{"sp": 5}]},
  {"sid": 1, "ID": 1020, "name": "Salad", "did": 2003, "ct": 2, "lv": [{"sp": 4}]},
  {"sid": 1, "ID": 1030, "name": "Soup", "did": 2003, "ct": 2, "lv": [{"sp": 8}]}
])";

// Food 1020 is left out on purpose of the tests that need a food without a dish, and so without a
// picture.
const char* const kDishes = R"([
  {"sid": 1, "psid": 4002, "hecheng": [4002]},
  {"sid": 1, "psid": 1013, "hecheng": [1013]},
  {"sid": 1, "psid": 1079, "hecheng": [1079]},
  {"sid": 1, "psid": 1030, "hecheng": [1030]}
])";

// Soup 1030 gets a layout and a frame like the others, so its lack of a picture comes only from
// the level -1 set in SetUp.
const int kPictured[] = {4002, 1013, 1079, 1030};

const char* const kSounds[] = {"Order",          "Get_Food",         "Get_Food_Fail", "Npc_Warning",
                               "Npc_Angry_male", "Npc_Angry_famale", "Customer_Wait", "Customer_Angry",
                               "Set_Money",      "Get_Money"};

const char* const kSampleFiles[] = {
    "res/Customer/Customer.csb.json",         "res/PayMoney/PayMoney.csb.json",
    "res/AllRes/Spine/pay/glod/cion_01.json", "res/AllRes/Spine/pay/glod/cion_02.json",
    "res/AllRes/Spine/pay/glod/cion_03.json", "res/AllRes/Spine/pay/tip/tip_01.json",
    "res/AllRes/Spine/pay/tip/tip_02.json",   "res/AllRes/Spine/pay/tip/tip_03.json",
    "res/ChristmasMan/ChristmasMan.csb.json", "res/AllRes/Spine/shengdan/shengdan.json",
};

// The sample file at the asset root under the name the game asks for.
std::string gameName(const std::string& samplePath) {
    // The longer prefix must be tried first. "res/AllRes/Spine/pay/tip/tip_01.json" becomes
    // "pay/tip/tip_01.json"; with "res/" first it would keep "AllRes/Spine/".
    // "res/Customer/Customer.csb.json" matches only the second and becomes
    // "Customer/Customer.csb.json".
    for (const char* prefix : {"res/AllRes/Spine/", "res/"}) {
        if (samplePath.rfind(prefix, 0) == 0) return samplePath.substr(std::string(prefix).size());
    }
    return samplePath;
}

// Writes one layout per pictured food, with the food's id as both dish and item. For 4002 the
// picture name is "pic4002", which matches the frame SetUp adds as pic4002.png.
std::string dishLayouts() {
    std::ostringstream out;
    out << "[";
    for (size_t i = 0; i < std::size(kPictured); ++i) {
        const int id = kPictured[i];
        out << (i ? ", " : "") << R"({"mid": )" << id << R"(, "mw": 80, "mh": 60, "items": [{"itemid": )"
            << id << R"(, "lv": [{"pic": [{"pn": "pic)" << id << R"("}]}]}]})";
    }
    out << "]";
    return out.str();
}

}  // namespace

// The order matters: files and tables first, then beforeStart() so a derived test can replace
// them, then startGame(), and only then the changes to save rows and the event listener, which
// need a running game.
void CustomerFixture::SetUp() {
    LevelTest::SetUp();
    setTable("role", kRoles);
    setTable("food", kFoods);
    setTable("confihecheng", kDishes);
    // A fourth chapter of shop 1, for the shop's star total.
    testing_support::GameTables::edit(assets().path(), "level", [](rapidjson::Document& rows) {
        // The row is parsed and copied with the allocator of the table it joins, so its memory
        // lasts after this local document is gone.
        rapidjson::Document row(&rows.GetAllocator());
        row.Parse(R"({"sid": 1, "lv": 4, "id": 104, "time": 90, "gold": 300, "piggem": 1,
                      "rules": [{"pn": 3, "wt": 2.0, "ti": 3.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 4002}]})");
        rows.PushBack(rapidjson::Value(row, rows.GetAllocator()), rows.GetAllocator());
    });
    writeAsset("Data/1/1.json", dishLayouts());
    for (const char* file : kSampleFiles)
        writeAsset(gameName(file), testing_support::readFile(std::string(SW_TEST_ASSETS) + "/" + file));
    const std::string skeleton =
        R"({"bounds": [-60, 0, 120, 240], "animations": [{"name": "walk", "duration": 0.8},
            {"name": "idle", "duration": 1.2}, {"name": "wait", "duration": 1.0}, {"name": "angry", "duration": 0.9}]})";
    writeAsset("role_a.json", skeleton);
    writeAsset("role_b.json", skeleton);
    // The sound files are empty; they only have to exist under the right name.
    for (const char* sound : kSounds) writeAsset(std::string("voice/") + sound + ".ogg", "");
    for (const char* frame : {"AllRes/Picture/Common/S288.png", "AllRes/Picture/Common/S290.png",
                              "AllRes/Picture/Common/S139.png"})
        addFrame(frame, 90.0f, 90.0f);
    for (int id : kPictured)
        addFrame("AllRes/Picture/Gameshop/1/pic" + std::to_string(id) + ".png", 80.0f, 60.0f);

    beforeStart();
    startGame();
    DataManager::shareDataManager()->readFromPsdFile(kShop);
    // These rows are looked up in the save data, so this has to follow startGame(). Level -1 marks
    // the soup as not owned.
    for (int food : {4002, 1013, 1079, 1020}) setFoodLevel(food, 0);
    setFoodLevel(1030, -1);

    director()->getEventDispatcher()->addCustomEventListener(
        "Event_UpdateGuideData", [this](EventCustom* event) {
            // Copies the text into a string at once, as the event's pointer need not stay valid
            // after the dispatch.
            m_guideKeys.emplace_back(static_cast<const char*>(event->getUserData()));
        });
    // Drops whatever starting the game played, so each test begins with an empty list.
    clearSounds();
}

// Returns null if the customer cannot be created. Otherwise payments and departures are recorded
// in the fixture, and the pay callback's 0 asks for no delay.
Customer* CustomerFixture::makeCustomer(int role, const std::vector<int>& foods, Node* parent, int seat) {
    VariantList order;
    for (int food : foods) order.emplace_back(food);
    Customer* customer = Customer::createWithId(kShop, kChapter, role, order);
    if (!customer) return nullptr;
    customer->setPayCallback([this](Customer*, int bill, int tip, int originCost, int maxTip) {
        m_payments.push_back({bill, tip, originCost, maxTip});
        return 0.0f;
    });
    customer->setLeaveCallback([this](Customer*) { ++m_leaves; });
    customer->setPosition(kStart);
    customer->setUserObject(seat);
    (parent ? parent : scene())->addChild(customer);
    return customer;
}

Customer* CustomerFixture::seatCustomer(testing_support::TestLevelScene* level, int role,
                                        const std::vector<int>& foods, int seat) {
    VariantList order;
    for (int food : foods) order.emplace_back(food);
    Customer* customer = Customer::createWithId(kShop, kChapter, role, order);
    if (!customer) return nullptr;
    customer->setLocalZOrder(level->generateCustomerZorder());
    customer->setPosition(kStart);
    // Payment and leaving go to the level itself, so m_payments and m_leaves stay untouched for a
    // customer seated this way.
    customer->setPayCallback([level](Customer* payer, int bill, int tip, int originCost, int maxTip) {
        return level->customerPayCallBack(payer, bill, tip, originCost, maxTip);
    });
    customer->setLeaveCallback([level](Customer* leaver) { level->customerLeaveCallBack(leaver); });
    level->m_ppersonpanel->addChild(customer);
    // Seat 5 walks to place 1 but keeps 5 as its user object, so seats sharing a place can still
    // be told apart. The number must not be negative, or at() throws.
    customer->activeWithDestination(level->m_vseatpos.at(static_cast<size_t>(seat % 4)));
    customer->setUserObject(seat);
    level->m_vcustomer.push_back(customer);
    // The reference that goes with the level's list, in addition to the one its parent panel
    // holds.
    customer->retain();
    return customer;
}

void CustomerFixture::arriveAndWait(Customer* customer) {
    customer->activeWithDestination(kSeat);
    ASSERT_GE(stepUntil([customer] { return customer->isWaiting(); }, 5.0f), 0.0f)
        << "the order never opened";
}

void CustomerFixture::patienceTicks(Customer* customer, int n) {
    // Counts a tick only when the elapsed time changes, since many frames pass without one. The
    // limit is ten frames per tick plus ten: for n = 3 it fails after 40 frames instead of looping
    // forever.
    for (int ticks = 0, frames = 0; ticks < n; ++frames) {
        ASSERT_LT(frames, n * 10 + 10) << "the patience tick stopped after " << ticks;
        const float before = customer->getElapsed();
        step();
        if (customer->getElapsed() != before) ++ticks;
    }
}

// The condition is checked before the first step, so one that already holds returns 0 and costs no
// frame. Thirty frames give 0.5. Since 0 is a success, callers must test for >= 0, not for a true
// value.
float CustomerFixture::stepUntil(const std::function<bool()>& done, float limitSeconds) {
    const int limit = framesFor(limitSeconds);
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return static_cast<float>(frames) / 60.0f;
        step();
    }
    return -1.0f;
}

void CustomerFixture::setFoodLevel(int foodId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(kShop, foodId);
    // Changes the row in place through the pointer; the ASSERT returns before a missing row could
    // be dereferenced.
    ASSERT_NE(row, nullptr) << "no save row of food " << foodId;
    (*row)["materiallv"] = level;
}

void CustomerFixture::setGuide(const std::string& key) {
    GlobalData::shareGlobalData()->guideEvent = key;
}

// Keeps the order and the repeats of the play calls and skips other operations. The ending is cut
// at the last dot: "voice/Order.ogg" gives "voice/Order".
std::vector<std::string> CustomerFixture::sounds() const {
    std::vector<std::string> names;
    for (const AudioEngine::Call& call : AudioEngine::calls()) {
        if (call.operation != "play") continue;
        const size_t dot = call.file.rfind('.');
        names.push_back(dot == std::string::npos ? call.file : call.file.substr(0, dot));
    }
    return names;
}

// Matches the whole name, folder included and without the file ending.
int CustomerFixture::soundCount(const std::string& name) const {
    const std::vector<std::string> played = sounds();
    return static_cast<int>(std::count(played.begin(), played.end(), name));
}

void CustomerFixture::clearSounds() {
    // Empties the engine's whole record of calls, not only the play calls that sounds() picks out.
    AudioEngine::clearCalls();
}
