/*
 * Declares nodes that pass a view model's value on to their object's activity, place, size or
 * layout. Where one setter is the whole work, an alias of UIBindSetter serves; the other nodes
 * override BindFunction, privately, since it is the base class that calls it. Values arrive
 * through the deliver function that CreateCell hands to the cell.
 */
#pragma once

#include "Platform/Scene/Transform.h"
#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"

// The bind nodes that show, hide and place their object.
namespace Tamberlis::inline UIBind {

using UIBindRectAnchoredPosition = UIBindSetter<Vector2, Transform, &Transform::SetAnchoredPosition>;
using UIBindRectPosition = UIBindSetter<Vector3, Transform, &Transform::SetPosition>;
using UIBindRectRotation = UIBindSetter<Vector3, Transform, &Transform::SetEulerAngles>;
using UIBindTransformPosition = UIBindRectPosition;

class UIBindSceneObjectActive : public BaseUIBindData<bool> {
    void Describe(Fields& fields) override;
    // The inequality is a negation that can be switched on: true with inverse set gives false and
    // hides the object. Delivery asks only whether the node still exists, not whether its object
    // is active, so a later value can show it again.
    void BindFunction(Cell&, const bool& value) override { Owner().SetActive(value != inverse); }

    bool inverse = false;
};

class UIBindTabActive : public BaseUIBindData<int> {
    void Describe(Fields& fields) override;
    // With tabIndex 2, tab 2 shows the object and tab 1 hides it; inverse swaps the two.
    void BindFunction(Cell&, const int& tab) override { Owner().SetActive((tab == tabIndex) != inverse); }

    int tabIndex = 0;
    bool inverse = false;
};

class UIBindComponentEnabled : public BaseUIBindData<bool> {
    void Describe(Fields& fields) override;
    void BindFunction(Cell&, const bool& value) override { component->SetEnabled(value != inverse); }

    // The layout has to name it, since every value goes through this handle.
    Handle<Component> component;
    bool inverse = false;
};

class UIBindRectWidth : public BaseUIBindData<float> {
    void BindFunction(Cell& cell, const float& width) override;
};

class UIBindTransformSetSibling : public BaseUIBindData<int> {
    void BindFunction(Cell&, const int& index) override { Owner().SetSiblingIndex(index); }
};

/// Every value moves the object again.
class UIBindLocalPositionMoveY : public BaseUIBindData<float> {
    // The first value counts too, as IsBinding is not asked: from y 5, two deliveries of 10 end at
    // 25.
    void BindFunction(Cell& cell, const float& distance) override;
};

class UIBindScrollViewAnchoredPosition : public BaseUIBindData<Vector2, ScrollView> {
    void BindFunction(Cell& cell, const Vector2& position) override;
};

class UIBindRebuildLayout : public BaseUIBindData<bool> {
    void BindFunction(Cell&, const bool& rebuild) override;
};

/// False records how high the object stands, and true puts it back there.
class UIBindBackToOriginPosition : public BaseUIBindData<bool> {
    // Adds originOffset as a field, so a layout can give true a height to go to before any false
    // has recorded one.
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const bool& back) override;

    /// The local y and the anchored y.
    Vector2 originOffset;
};

} // namespace Tamberlis::inline UIBind
