/*
 * The view model of the binding test screen, covering plain values, a list inside a list, a grid
 * and a direct widget reference.
 */
#pragma once

#include <string>

#include "Platform/Widgets/Image.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct TestDataSet : UIDataSet {
    struct GridArrayElement : UIDataSet {
        Member<bool> AnimState{this, "AnimState"};
        // The type is qualified because the member of the same name would otherwise hide it.
        Member<Tamberlis::Color> Color{this, "Color"};
    };
    struct ListTest2ArrayElement : UIDataSet {};
    struct ListTest1ArrayElement : UIDataSet {
        ListMember<ListTest2ArrayElement> ListTest2{this, "ListTest2"};
    };

    Member<std::string> UserName{this, "UserName"};
    ListMember<ListTest1ArrayElement> ListTest1{this, "ListTest1"};
    ListMember<GridArrayElement> Grids{this, "Grids"};
    Member<bool> PlaySequence{this, "PlaySequence"};
    Reference<Tamberlis::Image> Image{this, "Image"};
};

} // namespace Tamberlis::Panels
