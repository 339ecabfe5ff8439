/*
 * Celebrates a new player level. valuesForLevel turns an experience row into the value list, show
 * opens the prompt with it, and initwithWithVec finds the nodes and puts them in their hidden
 * starting state. activeAction then plays one fixed timeline from that state, so it relies on the
 * setup having run. reportLevelUp is separate: it tells the host about the level and its prizes
 * and opens nothing.
 */
#include "screens/UpGradePrompt.h"

#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kShrunk = 0.01f;
constexpr float kTitleDrop = 500.0f;  // points above its place the title falls from
constexpr float kPrizeGrow = 0.1f;
constexpr float kPrizeHeadWait = 0.5f;
constexpr float kPrizeGap = 0.1f;
// Must match the number of names findNodes looks up for m_vprizehead, or the pictures' wait no
// longer follows the last head.
constexpr int kPrizeHeads = 2;

void play(const char* sound) {
    AudioManager::shareManager()->PlayVoiceEffect(sound, false);
}

void hide(Node* node) {
    if (node) node->setVisible(false);
}

void startParticle(ParticleSystem* particle) {
    if (particle) particle->resetSystem();
}

void stopParticle(ParticleSystem* particle) {
    if (particle) particle->stopSystem();
}

}  // namespace

Node* UpGradePrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<UpGradePrompt>(
        kLayout, [&values](UpGradePrompt& view, Node* root) { return view.initwithWithVec(root, values); });
}

// The row of a level holds the prizes for completing it, while the prompt shows the level reached:
// level 4 reads row 4 and gives 5, gold, diamonds and, if the row has one, a restaurant id.
ViewArgs UpGradePrompt::valuesForLevel(int level) {
    const VariantMap* row = DataManager::shareDataManager()->getExpDataByLevel(level);
    if (!row) {
        // A celebration without its prizes would tell the player something false.
        Log::warn("UI", "level-up prompt: no experience row for level %d, not shown", level + 1);
        return {};
    }
    ViewArgs values = {Variant(level + 1), ConfigValue::require(*row, "gold", "confinglv"),
                       ConfigValue::require(*row, "diamond", "confinglv")};
    // The id is optional, unlike the prizes. Without it the list has three values, which
    // initwithWithVec reads as no restaurant unlocked.
    auto shop = row->find("id");
    if (shop != row->end()) values.push_back(shop->second);
    return values;
}

void UpGradePrompt::reportLevelUp(int level) {
    // The host learns the new level even when there is no experience row; only the bonuses need
    // one.
    SDKManager::setPlayerLevel(level + 1);
    if (const VariantMap* row = DataManager::shareDataManager()->getExpDataByLevel(level)) {
        SDKManager::bonus(ConfigValue::require(*row, "gold", "confinglv").asInt(), 1);
        SDKManager::bonus(ConfigValue::require(*row, "diamond", "confinglv").asInt(), 10);
    }
}

Node* UpGradePrompt::show(const ViewArgs& values) {
    // An empty list is what valuesForLevel returns without a row, so its result can be passed here
    // unchecked.
    if (values.empty()) return nullptr;
    return UiManager::ShowUIWithEffect(kLayout, values, CloseType::Timed, UiEffectType::HornRibbon,
                                       {Variant(0)});
}

UpGradePrompt::~UpGradePrompt() {
    // Balances the retain calls in findNodes, which cover just the nodes of these two lists.
    for (Node* node : m_vprizehead) node->release();
    for (Node* node : m_vprizeimg) node->release();
}

bool UpGradePrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    m_proot = root;
    // Has to precede the lines below, which work on the nodes it finds.
    findNodes();
    UiManager::setBMFontValue(m_ptitlelabel, "text170");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(m_proot, "Prize_Label", kLayout),
                              "text24", ":");
    UiManager::setBMFontValue(m_pdecrilabel, "text167");
    // Stays hidden unless a restaurant was unlocked; activeAction then brings it in last.
    hide(m_pdecrilabel);
    stopParticle(m_pamassment);
    stopParticle(m_pexplode);
    m_nlevel = values.at(0).asInt();
    m_ngold = values.at(1).asInt();
    m_ndiamond = values.at(2).asInt();
    m_nunlockshop = values.size() > 3 ? values[3].asInt() : -1;
    // Called after the values are read, because the counters take their roll pace from the gold
    // and diamond amounts.
    setUpUIWithData();
    return true;
}

void UpGradePrompt::findNodes() {
    m_ptitlelabel = UiManager::GetWidgetByName<TextBMFont>(m_proot, "Title_Label", kLayout);
    m_pdecrilabel = UiManager::GetWidgetByName<TextBMFont>(m_proot, "Decri_Label", kLayout);
    m_plvnumlabel = UiManager::GetWidgetByName<TextAtlas>(m_proot, "LvNum_Label", kLayout);
    m_pparticlenode = UiManager::GetWidgetByName<Node>(m_proot, "Particle_Node", kLayout);
    if (m_pparticlenode) {
        m_pamassment =
            UiManager::GetWidgetByName<ParticleSystem>(m_pparticlenode, "Amassment_Particle", kLayout);
        m_pexplode = UiManager::GetWidgetByName<ParticleSystem>(m_pparticlenode, "Explode_Particle", kLayout);
    }
    m_pgoldlabel = UiManager::GetWidgetByName<TextAtlas>(m_proot, "PrizeNum_Label1", kLayout);
    m_pdiamondlabel = UiManager::GetWidgetByName<TextAtlas>(m_proot, "PrizeNum_Label2", kLayout);
    // A name the layout lacks is left out, so either list may hold fewer than two nodes and its
    // users loop over what is there.
    for (const char* name : {"Prize_Label", "PrizeBg_Image"}) {
        if (Node* node = UiManager::GetWidgetByName<Node>(m_proot, name, kLayout)) {
            node->retain();
            m_vprizehead.push_back(node);
        }
    }
    for (const char* name : {"Prize_Image1", "Prize_Image2"}) {
        if (Node* node = UiManager::GetWidgetByName<Node>(m_proot, name, kLayout)) {
            node->retain();
            m_vprizeimg.push_back(node);
        }
    }
}

void UpGradePrompt::setUpUIWithData() {
    play("voice/Level_Up");
    hide(m_ptitlelabel);
    for (const auto* list : {&m_vprizehead, &m_vprizeimg}) {
        for (Node* node : *list) {
            // The prizes start tiny and hidden, so that the ScaleTo in activeAction makes them
            // grow to full size.
            node->setScale(kShrunk);
            node->setVisible(false);
        }
    }
    // Pairs each counter member with its label, so one loop builds both; the order must match
    // targets, gold before diamonds.
    const std::pair<NumberCount**, TextAtlas*> counters[] = {{&m_pgoldcount, m_pgoldlabel},
                                                             {&m_pdiamondcount, m_pdiamondlabel}};
    const int targets[] = {m_ngold, m_ndiamond};
    for (int i = 0; i < 2; ++i) {
        NumberCount* counter = createAndInit<NumberCount>();
        m_proot->addChild(counter);
        // A counter is made even without its label, because activeAction later calls setNumber on
        // both without a check.
        if (counters[i].second) counter->setTextAtlas(counters[i].second);
        counter->setRollPace(targets[i]);
        *counters[i].first = counter;
    }
    hide(m_plvnumlabel);
}

float UpGradePrompt::activeAction() {
    play("voice/applause");
    if (m_ptitlelabel) {
        // Read before the title is moved, as the layout's place is where it must land. It falls
        // 500 points in 0.2 s, bounces 30 up and is back at rest after 0.4 s.
        const Vec2 place = m_ptitlelabel->getPosition();
        m_ptitlelabel->setVisible(true);
        m_ptitlelabel->setPosition(place + Vec2(0.0f, kTitleDrop));
        m_ptitlelabel->runAction(Sequence::create(DelayTime::create(0.0f), MoveTo::create(0.2f, place),
                                                  MoveTo::create(0.1f, place + Vec2(0.0f, 30.0f)),
                                                  MoveTo::create(0.1f, place)));
    }
    for (size_t k = 0; k < m_vprizehead.size(); ++k) {
        Node* node = m_vprizehead[k];
        node->setVisible(true);
        // The first head grows from 0.5 s to 0.6 s, the second from 0.6 s to 0.7 s.
        node->runAction(
            Sequence::create(DelayTime::create(kPrizeHeadWait + kPrizeGap * static_cast<float>(k)),
                             ScaleTo::create(kPrizeGrow, 1.0f)));
    }
    // The pictures wait one gap past the heads' count (0.8 s after two heads), whatever the layout holds.
    const float wait = kPrizeHeadWait + kPrizeGap * static_cast<float>(kPrizeHeads + 1);
    for (Node* node : m_vprizeimg) {
        node->setVisible(true);
        node->runAction(Sequence::create(DelayTime::create(wait), ScaleTo::create(kPrizeGrow, 1.0f)));
    }

    // T: the prizes are in; the level label bursts in half a second later, the counters roll after one.
    const float t = wait + kPrizeGrow;
    {
        const int level = m_nlevel;
        // Without the particles' node the level and the prizes still show.
        Node* timer = m_pparticlenode ? m_pparticlenode : this;
        // One sequence keeps the steps in order. With t at 0.9 s, the first particles start then,
        // the level number and the burst come at 1.4 s, and the counters roll from 1.9 s.
        timer->runAction(Sequence::create(DelayTime::create(t),
                                          CallFunc::create([this] { startParticle(m_pamassment); }),
                                          DelayTime::create(0.5f), CallFunc::create([this, level] {
                                              stopParticle(m_pamassment);
                                              if (m_plvnumlabel) {
                                                  // The number is hidden until this moment, so it
                                                  // appears together with the burst.
                                                  m_plvnumlabel->setVisible(true);
                                                  m_plvnumlabel->setString(std::to_string(level));
                                              }
                                              startParticle(m_pexplode);
                                          }),
                                          DelayTime::create(0.5f), CallFunc::create([this] {
                                              play("voice/Number_Roll");
                                              m_pgoldcount->setNumber(m_ngold, 0, true);
                                              m_pdiamondcount->setNumber(m_ndiamond, 0, true);
                                          })));
    }
    // Leaves one second after the counters start: 0.9 + 2.0 gives 2.9 s, which is the whole length
    // when no restaurant was unlocked.
    const float end = t + 2.0f;
    if (m_nunlockshop == -1) return end;
    if (m_pdecrilabel) {
        // The callback receives the label it runs on, so it needs no capture of the view.
        m_pdecrilabel->runAction(Sequence::create(DelayTime::create(end), CallFuncN::create([](Node* line) {
                                                      line->setVisible(true);
                                                      UiManager::PlayActionCombination(line, kActionPopIn);
                                                  })));
    }
    // The whole prompt jitters 0.2 s after the unlock line appears, at 3.1 s, and the returned
    // time grows by the same amount.
    m_proot->runAction(Sequence::create(DelayTime::create(end + 0.2f), CallFuncN::create([](Node* root) {
                                            UiManager::PlayActionCombination(root, kActionJitter);
                                        })));
    return end + 0.2f;
}

void UpGradePrompt::CloseCallBack() {
    // Posts the event shared with the tip prompt first, then the one that belongs to the level-up
    // alone.
    postEvent("Event_UICloseShowAd");
    postEvent("Event_UpGradeClose");
}
