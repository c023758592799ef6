/*
 * Drops the cell of an earlier binding before making the new one, while root still names its
 * owner.
 */
#include "Scripts/Core/UIBind/BaseUIBindData.h"

namespace Tamberlis::inline UIBind {

void BaseUIBindData<>::Init(const BindScope& scope) {
    UnInit();
    root = scope.Root;
    cell = CreateCell(scope);
}

void BaseUIBindData<>::UnInit() {
    if (cell && root) root->DestroyCell(cell);
}

} // namespace Tamberlis::inline UIBind
