#include "Scripts/Core/Widgets/ScrollPage.h"

#include <algorithm>

namespace Tamberlis::inline UI {

List<int> ScrollPage::Order(int count) const {
    if (RowNum <= 0 || ColumnNum <= 0) return {};
    const int pageSize = RowNum * ColumnNum;
    const int pages = std::max(0, count - 1) / pageSize + 1;
    // Keeping the order is the same as taking each page as one line.
    const int lineLength = isPageVertical != isStartAxis ? pageSize : isStartAxis ? RowNum : ColumnNum;

    List<int> order;
    for (int lineStart = 0; lineStart < pageSize; lineStart += lineLength) {
        for (int page = 0; page < pages; ++page) {
            for (int place = 0; place < lineLength; ++place) order.push_back(page * pageSize + lineStart + place);
        }
    }
    return order;
}

} // namespace Tamberlis::inline UI
