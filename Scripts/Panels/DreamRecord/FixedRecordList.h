#pragma once

#include <optional>

#include "Scripts/Data/Bills.h"
#include "Scripts/Panels/DreamRecord/DreamRecordDataSet.h"
#include "Scripts/Panels/Shared/Labels.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// A fixed record on its day of the month.
struct FixedRecord {
    int Day = 0;
    /// Null for one that is yet to be added.
    Ref<IReceiptDataSet> Receipt;

    /// Its position in the day's list now; nothing when it is not there.
    std::optional<int> Index() const;
};

/// The rows of the fixed records of one kind.
class FixedRecordList {
public:
    explicit FixedRecordList(ModelOf<DreamRecordDataSet> model) : model(std::move(model)) {}

    /// Builds the rows anew from the user's records.
    void RecordListInit(Labels::Kind kind);
    int Count() const { return records.Count(); }
    const FixedRecord& At(int row) const { return records[row]; }

    /// Shows or hides every row's delete control.
    void SetDeleting(bool deleting);
    void DeleteAllState() { SetDeleting(!isdeletestate); }

private:
    ModelOf<DreamRecordDataSet> model;
    List<FixedRecord> records;
    bool isdeletestate = false;
};

} // namespace Tamberlis::Panels
