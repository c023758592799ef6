#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/Json.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"

// What is on the screen. Points are those of a screenshot: 750 × 1334, with the origin at the top left.
namespace Tamberlis::Drive {

/// From the canvas to a screenshot, and back.
Vector2 Flipped(Vector2 point);

/// One event that a shown widget can send.
struct ShownControl {
    int Panel;
    std::uint32_t Event;
    /// The index of its list item.
    std::optional<int> Index;
    Handle<BaseUIEvent> Node;

    /// Whether a touch at Point() would go to it.
    bool IsReachable() const;
    /// Where to touch it.
    Vector2 Point() const;
};

struct ScreenText {
    /// None for a text outside the screens, such as a toast.
    std::optional<int> Panel;
    std::string Text;
    Vector2 Point;
};

/// Back to front.
List<int> ShownPanels();
List<ShownControl> ShownControls();
List<ScreenText> ShownTexts();
/// Throws Failure for a screen that is not shown.
Panel<>& ShownPanel(int id);
/// The screen's shown text field that sends this event, or is bound or referenced under this name; throws Failure.
SceneObject& FindField(int panel, const std::string& eventOrName);

/// A view model by member name: lists as arrays of objects, vectors and colours as arrays of numbers.
Json Describe(const DataSet& model);

} // namespace Tamberlis::Drive
