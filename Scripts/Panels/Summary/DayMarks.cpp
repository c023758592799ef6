/*
 * Reads a day's sticker and note from the user's bills and finds the icons to show for them.
 */
#include "Scripts/Panels/Summary/DayMarks.h"

#include "Scripts/Config/StickersConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {

DayMarks DayMarks::Of(DateTime day) {
    const auto record = DataSetManager::MyUser()->Bills->ValueOr(DayKey(day));
    return record ? DayMarks{record->Sticker, record->Remark} : DayMarks{};
}

std::string DayMarks::IconOf(std::uint32_t sticker) {
    const auto* row = StickersConfig::GetConfig(sticker);
    return row ? row->Icon : "";
}

std::string DayMarks::CellIcon() const {
    // With neither sticker nor note, id 0 is looked up like any other id.
    return IconOf(Sticker == 0 && !Remark.empty() ? StickersConfig::Default() : Sticker);
}

} // namespace Tamberlis::Panels
