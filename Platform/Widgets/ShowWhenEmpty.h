#pragma once

#include "Platform/Graphics/Canvas.h"
#include "Platform/Layout/Layout.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {

/// Lets its object be seen only while a list has no items.
class ShowWhenEmpty : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("list", list); }
    void Adjust(Canvas& canvas) const override {
        if (!list || !Layout::Items(*list).empty()) canvas.Tint.a = 0;
    }

private:
    Handle<SceneObject> list;
};

} // namespace Tamberlis
