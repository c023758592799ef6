/*
 * Reads what is on the screen, as lists of panels, controls and texts, and turns a panel's model
 * into JSON. ShownControls and FindField both search within shown panels, so a hidden panel offers
 * nothing. A ShownControl keeps its node and works out Point and IsReachable afresh at each call,
 * so both follow scrolling. Describe, DescribeValue and DescribeList call one another to get
 * through nested models and lists.
 */
#include "Tools/Drive/Survey.h"

#include "Platform/Base/Format.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Widgets/Inspection.h"
#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/Tweens/DOCatParticle.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"
#include "Scripts/Core/UIBind/UIReference.h"

namespace Tamberlis::Drive {
namespace {

// A field can be named in three ways: by the number of one of its events, by the key of its bound
// cell, or by its reference name. A name that is not a number cannot match the first way.
bool AnswersTo(const SceneObject& field, const std::string& name) {
    for (const auto* node : field.GetComponents<BaseUIEvent>()) {
        if (const auto id = TryParse<std::uint32_t>(name); id && node->EventIds().Contains(*id)) return true;
    }
    for (const auto* node : field.GetComponents<BaseUIBindData<>>()) {
        if (node->BoundCell() && node->BoundCell()->Key == name) return true;
    }
    return std::ranges::any_of(field.GetComponents<BaseUIReference>(),
                               [&](auto* node) { return node->RefName() == name; });
}

// Tries the kinds in order and stops at the first that fits, or gives nullopt. The comma makes a
// match count as true even when the value itself is false or 0.
template <class... Kinds>
std::optional<Json> Plain(const Object& value) {
    std::optional<Json> json;
    (void)((value.Is<Kinds>() && (json.emplace(value.As<Kinds>()), true)) || ...);
    return json;
}

Json DescribeList(const IUIBindArrayData& list) {
    Json items = Json::array();
    for (int index = 0; index < list.Count(); ++index) items.push_back(Describe(*list.Item(index)));
    return items;
}

Json DescribeValue(const Object& value) {
    if (!value.HasValue()) return nullptr;
    if (auto json = Plain<bool, int, unsigned, std::int64_t, float, double, std::string>(value)) return *json;
    // The braces make a JSON array, so (3, 4) becomes [3.0,4.0].
    if (const auto v = value.TryAs<Vector2>()) return {v->x, v->y};
    if (const auto v = value.TryAs<Vector3>()) return {v->x, v->y, v->z};
    if (const auto c = value.TryAs<Color>()) return {c->r, c->g, c->b, c->a};
    if (const auto list = value.TryAs<Ref<IUIBindArrayData>>()) return DescribeList(**list);
    if (const auto nested = value.TryAs<Ref<DataSet>>()) return Describe(**nested);
    if (const auto move = value.TryAs<DOCatParticle::MoveType>()) return static_cast<int>(*move);
    return value.ToString();
}

} // namespace

// Its own inverse: on a canvas 1000 high, y 200 becomes 800, and 800 becomes 200 again.
Vector2 Flipped(Vector2 point) {
    return {point.x, Scene::CanvasRect.height - point.y};
}

bool ShownControl::IsReachable() const {
    return Inspection::ReachablePoint(Node->Owner()).has_value();
}

// Takes a point that a touch can reach if there is one, else the middle of the visible part, else
// the middle of the whole control when none of it is visible.
Vector2 ShownControl::Point() const {
    const Rect visible = Inspection::VisibleRect(Node->Owner());
    const Vector2 middle = (visible.IsEmpty() ? Node->GetTransform().WorldRect() : visible).Center();
    return Flipped(Inspection::ReachablePoint(Node->Owner()).value_or(middle));
}

List<int> ShownPanels() {
    List<int> ids;
    if (!UIManager::Root()) return ids;
    for (const auto* panel : UIManager::Root()->Owner().GetComponentsInChildren<Panel<>>()) {
        if (panel->IsShow()) ids.push_back(panel->GetPanelConfig().PanelId);
    }
    return ids;
}

List<ShownControl> ShownControls() {
    Scene::UpdateLayout();
    List<ShownControl> controls;
    for (const int id : ShownPanels()) {
        for (auto* node : ShownPanel(id).Owner().GetComponentsInChildren<BaseUIEvent>()) {
            for (const std::uint32_t event : node->EventIds()) {
                // A node gives one control for each event, so one with two events is listed twice;
                // event 0 and nodes without a root are left out.
                if (event != 0 && node->Root()) controls.push_back({id, event, node->ListIndex(), node});
            }
        }
    }
    return controls;
}

List<ScreenText> ShownTexts() {
    List<ScreenText> texts;
    for (const auto& shown : Inspection::Texts()) {
        const auto* panel = shown.Owner->FindInParents<Panel<>>();
        texts.push_back(
            {panel ? std::optional(panel->GetPanelConfig().PanelId) : std::nullopt, shown.Text, Flipped(shown.Center)});
    }
    return texts;
}

Panel<>& ShownPanel(int id) {
    if (!PanelManager::IsShown(id)) throw Failure(Format("Screen {0} is not shown.", id));
    return *PanelManager::Find(id);
}

SceneObject& FindField(int panel, const std::string& eventOrName) {
    for (const auto* field : ShownPanel(panel).Owner().GetComponentsInChildren<TextField>()) {
        if (AnswersTo(field->Owner(), eventOrName)) return field->Owner();
    }
    throw Failure(Format("Screen {0} shows no text field {1}.", panel, eventOrName));
}

Json Describe(const DataSet& model) {
    Json members = Json::object();
    for (const auto& [name, value] : model.Pairs()) members[name] = DescribeValue(value);
    return members;
}

} // namespace Tamberlis::Drive
