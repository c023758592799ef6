#pragma once

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline UI {

/// Prepares the items of a grid that is shown page by page.
class ScrollPage {
public:
    ScrollPage(int rowNum, int columnNum, bool isPageVertical, bool isStartAxis)
        : RowNum(rowNum), ColumnNum(columnNum), isPageVertical(isPageVertical), isStartAxis(isStartAxis) {}

    const int RowNum;
    const int ColumnNum;

    /// A copy of the list that new empty items fill up to whole pages, at least one. For a grid whose lines run across
    /// all pages, it holds the first line of every page, then the second, and so on.
    template <class T>
    List<T> FillAndSortList(const List<T>& list) const {
        List<T> result;
        for (const int index : Order(list.Count()))
            result.push_back(index < list.Count() ? list[index] : Placeholder<T>());
        return result;
    }

private:
    /// For each place of the result, the position of its item.
    List<int> Order(int count) const;

    template <class T>
    static T Placeholder() {
        if constexpr (requires { typename T::element_type; }) {
            return New<typename T::element_type>();
        } else {
            return T();
        }
    }

    bool isPageVertical;
    bool isStartAxis;
};

} // namespace Tamberlis::inline UI
