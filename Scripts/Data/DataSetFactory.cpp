/*
 * Makes empty data sets by type from one constant table that both functions read, so a type counts
 * as registered exactly when it can be instantiated.
 */
#include "Scripts/Data/DataSetFactory.h"

#include <unordered_map>

#include "Scripts/Data/Awards.h"
#include "Scripts/Data/Dreams.h"
#include "Scripts/Data/MyUser.h"
#include "Scripts/Data/Pets.h"
#include "Scripts/Data/Shop.h"

namespace Tamberlis::inline Data {
namespace {

using Registry = std::unordered_map<std::type_index, Ref<IDataSet> (*)()>;

template <class... Sets>
Registry Register() {
    // Expands to one table entry per type; a lambda without captures converts to the plain
    // function pointer that Registry holds.
    return {{typeid(Sets), []() -> Ref<IDataSet> { return New<Sets>(); }}...};
}

// A set missing here cannot be instantiated, and DataSetJsonConverter::CanConvert turns it down.
const Registry types =
    Register<IActivityDataSet, IActivitysDataSet, IActivityTodayDataSet, IAssetsDataSet, IAwardDataSet, IBillsDataSet,
             IDreamDataSet, IDreamRecoverdDataSet, IDreamsDataSet, IInventoriesDataSet, IInventoryDataSet,
             IInvestDataSet, IItemDataSet, IItemNumberDataSet, IItemsDataSet, ILuckyDrawDataSet, IMyUserDataSet,
             IPartsDataSet, IPetDataSet, IPetsDataSet, IReceiptDataSet, ISceneDataSet, ISignInDataSet, ISignInsDataSet,
             ISignInTodayDataSet, ISummaryDataSet>();

} // namespace

Ref<IDataSet> DataSetFactory::Instantiate(std::type_index type) {
    // Unknown types must be caught first, since at() would throw for them.
    return IsRegistered(type) ? types.at(type)() : nullptr;
}

bool DataSetFactory::IsRegistered(std::type_index type) {
    return types.contains(type);
}

} // namespace Tamberlis::inline Data
