/*
 * Sizes a tree of objects in two movements: preferred sizes are gathered from the children up,
 * then ArrangeWithin goes from parent to child and settles the final ones. One axis is finished
 * for the whole tree before the other begins.
 */
#include "Platform/Layout/Layout.h"

#include <algorithm>

#include "Platform/Scene/Scene.h"

namespace Tamberlis {
namespace {

bool PlacesChildren(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& part) { return part->Enabled() && part->PlacesChildren(); });
}

void ArrangeWithin(SceneObject& object, Axis axis, bool placedByParent) {
    Transform& transform = object.GetTransform();
    const bool placed = placedByParent && !transform.Rule().Floats;
    // An object that its parent places must not hug its content here, or it would undo the size
    // that the parent's Arrange has just given it.
    if (!placed && transform.Rule().On(axis) == Sizing::Hug) transform.Fit(axis, Layout::PreferredSize(object, axis));
    // The object's own size must stand by now, since Arrange divides it among the children, which
    // are visited after that.
    for (const auto& component : object.Components()) {
        if (component->Enabled()) component->Arrange(axis);
    }
    const bool places = PlacesChildren(object);
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) ArrangeWithin(*child, axis, places);
    }
}

} // namespace

float Layout::PreferredSize(const SceneObject& object, Axis axis) {
    float size = 0;
    for (const auto& component : object.Components()) {
        if (component->Enabled()) size = std::max(size, component->Measure(axis));
    }
    // The Measure of a row, column or grid has counted the children already. Otherwise they may
    // overlap, so the largest one decides and nothing is added up.
    if (PlacesChildren(object)) return size;
    for (const Transform* item : Items(object)) {
        size = std::max(size, WantedSize(item->Owner(), axis) + item->Rule().Margin.Sum(axis));
    }
    return size;
}

float Layout::MinSize(const SceneObject& object, Axis axis) {
    return PlacesChildren(object) ? PreferredSize(object, axis) : 0;
}

float Layout::WantedSize(const SceneObject& object, Axis axis) {
    const Transform& transform = object.GetTransform();
    return transform.Rule().On(axis) == Sizing::Fixed ? Along(axis, transform.SizeDelta())
                                                      : PreferredSize(object, axis);
}

List<Transform*> Layout::Items(const SceneObject& object) {
    List<Transform*> items;
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf() && !child->GetTransform().Rule().Floats) items.push_back(&child->GetTransform());
    }
    return items;
}

void Layout::MarkForRebuild(const SceneObject& object) {
    if (object.ActiveInHierarchy()) Scene::MarkLayoutChanged();
}

void Layout::RebuildNow(SceneObject& object) {
    // The climb ends at the first parent that does not place its children. An inactive object is
    // laid out by itself, as a walk from its parent would pass it over.
    const bool placed = object.Parent() && PlacesChildren(*object.Parent());
    // Its size is then its parent's to give.
    if (placed && object.ActiveSelf()) return RebuildNow(*object.Parent());
    ArrangeWithin(object, Axis::Horizontal, placed);
    // Heights come second because they may depend on widths, as the row count of a flexible grid
    // does.
    ArrangeWithin(object, Axis::Vertical, placed);
}

} // namespace Tamberlis
