/*
 * Places children in one line: ArrangeAlong shares out the length among them, while ArrangeAcross
 * fits each child to the other axis by itself. Measure adds up what the children want, whatever
 * size the line has now; the two Arrange steps start from the size it was given.
 */
#include "Platform/Layout/LineLayout.h"

#include <algorithm>
#include <utility>

#include "Platform/Layout/Layout.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {
namespace {

/// How far from the left or top a point of alignment lies, as a fraction.
float FromStart(Axis axis, Vector2 point) {
    return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

bool IsFixed(const Transform& item, Axis axis) {
    return item.Rule().On(axis) == Sizing::Fixed;
}

/// Hands spare room to the items that grow, or takes missing width from those without one of their own. Gives what
/// is left.
float ShareOut(const List<Transform*>& items, List<float>& sizes, Axis axis, float spare) {
    // A spare 90 with Grow 1 and 2 adds 30 and 60. A lack of 30 with free widths of 100 and 50
    // leaves 80 and 40. Heights and fixed widths give nothing up.
    List<float> shares;
    for (int index = 0; index < items.Count(); ++index) {
        const bool yields = axis == Axis::Horizontal && !IsFixed(*items[index], axis);
        shares.push_back(spare >= 0 ? items[index]->Rule().Grow : yields ? sizes[index] : 0);
    }
    float total = 0;
    for (const float share : shares) total += share;
    // No item takes part, so the caller gets the whole amount back, negative or not, and places
    // the line by gravity.
    if (total <= 0) return spare;
    for (int index = 0; index < items.Count(); ++index)
        sizes[index] = std::max(0.0f, sizes[index] + spare * shares[index] / total);
    return 0;
}

} // namespace

void LineLayout::SetSpacing(float value) {
    // Not-a-number and infinity are ignored, and an equal value causes no new layout.
    if (std::isfinite(value) && std::exchange(spacing, value) != value) Relayout();
}

void LineLayout::Describe(Fields& fields) {
    fields.Add("spacing", spacing).Add("padding", padding).Add("gravity", gravity).Add("reverse", reverse);
}

float LineLayout::Measure(Axis axis) {
    const auto items = Layout::Items(Owner());
    float size = axis == direction && !items.empty() ? spacing * (items.Count() - 1) : 0;
    for (const Transform* item : items) {
        // A growing child counts with its wanted size here, though ArrangeAlong starts it at 0, so
        // a line that hugs its content leaves room for it.
        const float own = Layout::WantedSize(item->Owner(), axis) + item->Rule().Margin.Sum(axis);
        size = axis == direction ? size + own : std::max(size, own);
    }
    return size + padding.Sum(axis);
}

void LineLayout::Arrange(Axis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
    auto items = Layout::Items(Owner());
    if (reverse) std::ranges::reverse(items);
    List<float> sizes;
    // One spacing is added because the loop takes one off for each child, though there is one gap
    // fewer. With 300 inside, gaps of 10, a child of 100 and a growing one, 310 - 110 - 10 leaves
    // 190.
    float spare = Along(direction, GetTransform().Size()) - padding.Sum(direction) + spacing;
    for (const Transform* item : items) {
        // Growing children start at 0, so Grow alone divides the room among them, whatever they
        // hold.
        sizes.push_back(item->Rule().Grow > 0 ? 0 : Layout::WantedSize(item->Owner(), direction));
        spare -= sizes.back() + item->Rule().Margin.Sum(direction) + spacing;
    }
    spare = ShareOut(items, sizes, direction, spare);

    float offset = padding.Before(direction) + spare * FromStart(direction, gravity);
    for (int index = 0; index < items.Count(); ++index) {
        const Insets& margin = items[index]->Rule().Margin;
        items[index]->Place(direction, offset + margin.Before(direction), sizes[index]);
        offset += sizes[index] + margin.Sum(direction) + spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    for (Transform* item : Layout::Items(Owner())) {
        const LayoutRule& rule = item->Rule();
        const float room = Along(axis, GetTransform().Size()) - padding.Sum(axis) - rule.Margin.Sum(axis);
        float size = rule.On(axis) == Sizing::Stretch ? room : Layout::WantedSize(item->Owner(), axis);
        // A fixed size may reach beyond the line; the others are held to the room.
        if (!IsFixed(*item, axis)) size = std::min(size, room);
        // An Edge of one half counts as no choice of its own and leaves the side to the line's
        // gravity.
        const float side = FromStart(axis, Along(axis, rule.Edge) == 0.5f ? gravity : rule.Edge);
        item->Place(axis, padding.Before(axis) + rule.Margin.Before(axis) + (room - size) * side, size);
    }
}

} // namespace Tamberlis
