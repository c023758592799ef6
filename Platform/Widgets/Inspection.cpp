/*
 * Answers what a user could see and reach: the visible texts, the unclipped part of an object, and
 * a point where a press gets to it. The queries update the layout first, since the rects depend on
 * it. Clips are gathered from the parents upwards, and reachability is tested with the pointer's
 * own hit search.
 */
#include "Platform/Widgets/Inspection.h"

#include <utility>

#include "Platform/Graphics/Canvas.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/TextField.h"

namespace Tamberlis::Inspection {
namespace {

Rect ClipAbove(const SceneObject& object) {
    Rect clip = Scene::CanvasRect;
    // Starts at the parent because a ChildClip cuts the children, not the object that has it.
    for (const SceneObject* level = object.Parent(); level; level = level->Parent()) {
        for (const auto& component : level->Components()) {
            const auto own = component->Enabled() ? component->ChildClip() : std::nullopt;
            if (own) clip = Intersection(clip, level->GetTransform().LocalToWorld().Flat().Around(*own));
        }
    }
    return clip;
}

void AddText(SceneObject& object, std::string text, Rect area, List<ShownText>& texts) {
    const Rect seen = Intersection(ClipAbove(object), object.GetTransform().LocalToWorld().Flat().Around(area));
    // The point given is the centre of the visible part, not of the whole text.
    if (!text.empty() && !seen.IsEmpty()) texts.push_back({object, std::move(text), seen.Center()});
}

// The canvas is passed by value: tints add up from parent to child, but do not leak to siblings.
void CollectTexts(SceneObject& object, Canvas canvas, List<ShownText>& texts) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (component->Enabled()) component->Adjust(canvas);
    }
    // A clear tint hides the children as well, while a clear label colour below hides only that
    // label.
    if (canvas.Tint.a <= 0) return;
    for (Label* label : object.GetComponents<Label>()) {
        if (label->Enabled() && label->GetColor().a > 0) AddText(object, label->PlainText(), label->TextRect(), texts);
    }
    if (const auto* field = object.FindComponent<TextField>())
        AddText(object, field->ShownText(), object.GetTransform().GetRect(), texts);
    for (const auto& child : object.Children()) CollectTexts(*child, canvas, texts);
}

/// Whether a press there is the object's, and not that of something in front of it or of a control within it.
bool Reaches(Vector2 point, const SceneObject& object) {
    const auto hits = Pointer::HitsAt(point);
    const SceneObject* level = hits.empty() ? nullptr : hits.front().Get();
    // A hit on a plain label inside a button climbs to the button and counts; a hit on a button
    // inside a panel does not count for the panel.
    for (; level && level != &object; level = level->Parent()) {
        if (Pointer::Handles<IPointerClickHandler>(*level) || Pointer::Handles<IPointerDownHandler>(*level))
            return false;
    }
    return level != nullptr;
}

} // namespace

List<ShownText> Texts() {
    Scene::UpdateLayout();
    List<ShownText> texts;
    DrawList unused;
    for (const auto& root : Scene::Roots()) CollectTexts(*root, Canvas(unused, Scene::CanvasRect), texts);
    return texts;
}

Rect VisibleRect(const SceneObject& object) {
    Scene::UpdateLayout();
    return object.ActiveInHierarchy() ? Intersection(ClipAbove(object), object.GetTransform().WorldRect()) : Rect{};
}

std::optional<Vector2> ReachablePoint(const SceneObject& object) {
    const Rect seen = VisibleRect(object);
    if (seen.IsEmpty()) return std::nullopt;
    // Tries up to 25 points, the centre first, so that a partly covered object can still be hit. A
    // visible part of 200 by 40 at (100, 100) is tried at (200, 120) first.
    for (const float y : {0.5f, 0.75f, 0.25f, 0.97f, 0.03f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            const Vector2 point = seen.Min() + seen.Size() * Vector2{x, y};
            if (Reaches(point, object)) return point;
        }
    }
    return std::nullopt;
}

void ScrollIntoView(const SceneObject& object) {
    Scene::UpdateLayout();
    for (const SceneObject* level = object.Parent(); level; level = level->Parent()) {
        auto* view = level->FindComponent<ScrollView>();
        // Views are handled from the innermost out, and one that holds the object outside its
        // content is passed over.
        if (view && view->Content() && object.IsWithin(view->Content()->Owner())) view->Reveal(object.GetTransform());
    }
}

} // namespace Tamberlis::Inspection
