/*
 * Opens a list of options as a separate object and reports the one chosen. Open builds a backdrop
 * whose click closes the list, a scrolling card on it and a row for each option. The list handle
 * tells whether it is open; Close destroys it after a choice, a click outside, new options or
 * disabling.
 */
#include "Platform/Widgets/Dropdown.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Platform/Layout/LineLayout.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"

namespace Tamberlis {
namespace {

constexpr float RowHeight = 80;
constexpr float MostRowsShown = 5.5f;
constexpr float Gap = 8;

/// Below the field, or above it where the canvas ends too soon.
Rect ListRect(Rect field, int rows) {
    // Three rows take 3 * 80 + 16 = 256; ten are held to 5.5 rows, which makes 456. With the field
    // at y 300 the first list fits below, at 36, and the second goes above.
    const float height = RowHeight * std::min<float>(rows, MostRowsShown) + 2 * Gap;
    const bool below = field.y - Gap - height >= 0;
    return {field.x, below ? field.y - Gap - height : field.Max().y + Gap, field.width, height};
}

SceneObject& AddBackdrop() {
    SceneObject& backdrop = SceneObject::Create("Options");
    backdrop.GetTransform().SetAnchors({0, 0}, {1, 1});
    return backdrop;
}

/// Gives the column that takes the rows.
SceneObject& AddCard(SceneObject& backdrop, Rect rect) {
    SceneObject& card = SceneObject::Create("Card", &backdrop);
    card.GetTransform().SetSizeDelta(rect.Size());
    card.GetTransform().SetPosition(Vector3::From(rect.Center()));
    card.AddComponent<Image>().SetBox({Color::White(), 24, 4, Palette::Ink, 7});
    card.AddComponent<ScrollView>();

    SceneObject& rows = SceneObject::Create("Rows", &card);
    // Fixed to the card's top edge, the column grows downwards with its rows.
    rows.GetTransform().SetAnchors({0, 1}, {1, 1});
    rows.GetTransform().SetPivot({0.5f, 1});
    rows.GetTransform().SetRule({.Height = Sizing::Hug});
    rows.AddComponent<Column>();
    return rows;
}

} // namespace

void Dropdown::SetOptions(List<DropdownOption> newOptions) {
    options = std::move(newOptions);
    // Open rows carry positions in the old list, so they must go.
    Close();
    ShowValue();
}

void Dropdown::SetValue(int newValue) {
    // With no options the upper bound is held at 0, since clamp needs it no lower than the lower
    // one.
    newValue = std::clamp(newValue, 0, std::max(0, options.Count() - 1));
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    ValueChanged.Invoke(value);
}

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("value", value).Keep(options).Shorthand("options", [this](std::string_view text, SceneObject&) {
        for (std::string& word : FieldWords(text)) options.push_back({std::move(word)});
    });
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (IsUsable() && !list && !options.empty()) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list is not a child of this object, so it has to be closed separately.
    Close();
}

void Dropdown::ShowValue() const {
    auto* caption = Owner().FindComponent<Label>();
    // Clamped because SetOptions leaves value as it is, which may lie past the end of a shorter
    // list.
    if (caption) caption->SetText(options.empty() ? "" : options[std::clamp(value, 0, options.Count() - 1)].Text);
}

void Dropdown::Open() {
    list = AddBackdrop();
    auto& outside = list->AddComponent<Button>();
    outside.SetPressLook(false);
    outside.Clicked.Add({this, &Dropdown::Close});
    SceneObject& rows = AddCard(*list, ListRect(GetTransform().WorldRect(), options.Count()));
    for (int index = 0; index < options.Count(); ++index) AddRow(rows, index);
}

void Dropdown::AddRow(SceneObject& rows, int index) {
    SceneObject& row = SceneObject::Create("Option", &rows);
    row.GetTransform().SetSizeDelta({0, RowHeight});
    // The extra gaps of the first and last row make up the 2 * Gap in ListRect.
    const Insets margin{index == 0 ? Gap : 0, Gap, index + 1 == options.Count() ? Gap : 0, Gap};
    row.GetTransform().SetRule({.Width = Sizing::Stretch, .Margin = margin});
    row.AddComponent<Image>().SetBox({index == value ? Palette::Sand : Color::White(), 16});
    row.AddComponent<Label>().SetText(options[index].Text);
    row.AddComponent<Button>().Clicked.Add([self = Handle(this), index] {
        // Closing first means that ValueChanged listeners find the list gone.
        self->Close();
        self->SetValue(index);
    });
}

void Dropdown::Close() {
    if (list) list->DestroyNow();
}

} // namespace Tamberlis
