#pragma once

#include "Platform/Base/DateTime.h"
#include "Scripts/Panels/DailyDetail/DailyDetailDataSet.h"

/// The head of the day's receipt.
namespace Tamberlis::Panels::DayHeader {

/// The cat's name and the day. A user without a current cat is given the first one, locally.
void Init(DailyDetailDataSet& model, DateTime day);
void MoneyInfoReset(DailyDetailDataSet& model, DateTime day);

} // namespace Tamberlis::Panels::DayHeader
