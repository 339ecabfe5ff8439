#include "screens/GuideLayer.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"

using namespace engine;

GuideLayer* GuideLayer::createWithStep(int step, int subStep) {
    return createAndInitWith<GuideLayer>(
        [step, subStep](GuideLayer& layer) { return layer.init() && layer.initWithStep(step, subStep); });
}

bool GuideLayer::initWithStep(int step, int subStep) {
    m_block = false;
    m_ntype = -1;
    m_pguidedata = DataManager::shareDataManager()->getGuideDataByStep(step);
    if (!m_pguidedata) return true;
    const VariantList& subSteps = ConfigValue::require(*m_pguidedata, "substep", "guide").asList();
    if (subStep < 0 || subStep >= static_cast<int>(subSteps.size())) return false;
    m_psubstep = ConfigValue::asRow(subSteps[static_cast<size_t>(subStep)]);
    if (!m_psubstep) return false;
    m_ntype = ConfigValue::require(*m_psubstep, "type", "guide (substep)").asInt();
    const Variant& lock = ConfigValue::read(*m_psubstep, "lock");
    m_block = !lock.isNull() && lock.asInt() == 1;
    return true;
}
