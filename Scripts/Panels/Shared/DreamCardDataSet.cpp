/*
 * Turns the hub's current dream into the texts and the slider value of its card, once per call;
 * later changes to the dream need another call.
 */
#include "Scripts/Panels/Shared/DreamCardDataSet.h"

#include "Platform/Base/Console.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {

void DreamCardDataSet::DreamInfoInit(const std::string& untitled) {
    if (DataSetManager::MyUser()->DreamId == 0) Console::Log("没有梦想");
    const auto dream = DataSetManager::GetDream(0);
    TextFirstDreamTitle = dream->Title->empty() ? untitled : dream->Title();
    TextTargetDate = DataSetManager::GMTtoLocalTime(dream->TargetDate).ToShortDateString();
    TextTargetMoney = MoneyText(dream->Money);
    TextCountDown = ToText(dream->DayLeft());
    // A target of 0 gives 0 instead of a division by zero. The percentage below comes from this
    // ratio, so 0.25 reads "25.00%".
    SliderTargetMoney = dream->Money == 0 ? 0 : static_cast<float>(dream->SavedMoney / dream->Money);
    TextTargetStat = FormatNumber(SliderTargetMoney * 100, "0.00") + "%";
}

} // namespace Tamberlis::Panels
