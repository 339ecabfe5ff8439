/*
 * Pays a prize inside an inner block, so that the write group has ended, mark and credit included,
 * before the prize pop-up opens.
 */
#include "meta/ComActPrize.h"

#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/UiManager.h"

void ComActPrize::pay(const std::string& mark, int gold, int diamonds) {
    GlobalData* data = GlobalData::shareGlobalData();
    {
        SaveWriteGroup group;
        data->getComActData()[mark] = 1;
        data->FlushComActData(true);
        // Gains only: nothing here is refused.
        data->updateUserData(gold, diamonds, 0);
    }
    UiManager::ShowCommonPrize(gold, diamonds);
}
