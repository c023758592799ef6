/*
 * Walks the active objects of the scene into a flat list of draw items, later items over earlier
 * ones, and compares it with the list from the last call to find which rectangles look different.
 * Collect fills the list by recursion, DropWhatAPageHides cuts off its hidden start, and
 * Differences pairs old items with new ones. The list and its revision number are kept between
 * calls, so a scene with an unchanged revision costs only the layout pass.
 */
#include "Platform/Graphics/Frame.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "Platform/Scene/Scene.h"

namespace Tamberlis {
namespace {

/// How far an item of a list may draw beyond its own rectangle before it is taken to be out of sight.
constexpr float ItemOverhang = 200;
constexpr int MostDamagedRects = 6;

// The canvas comes by value: a tint, shift or clip set here reaches the object's descendants, but
// not its siblings.
void Collect(const SceneObject& object, Canvas canvas) {
    auto enabled = object.Components() | std::views::filter([](const auto& component) { return component->Enabled(); });
    for (const auto& component : enabled) component->Adjust(canvas);
    if (canvas.Tint.a <= 0) return;

    canvas.ToCanvas = object.GetTransform().LocalToWorld().Flat();
    canvas.ToCanvas.Origin += canvas.Shift;
    for (const auto& component : enabled) component->Draw(canvas);
    for (const auto& component : enabled) component->DrawOver(canvas);

    bool isList = false;
    for (const auto& component : enabled) {
        if (const auto clip = component->ChildClip()) canvas.ClipTo(*clip);
        isList |= component->PlacesChildren();
    }
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (isList && Intersection(Grown(child->GetTransform().WorldRect(), ItemOverhang), canvas.Clip).IsEmpty())
            continue;
        Collect(*child, canvas);
    }
}

bool FillsTheCanvas(const DrawItem& item) {
    const auto* box = std::get_if<BoxShape>(&item.Shape);
    if (!box || box->Fill.a < 1 || item.Tint.a < 1 || box->Radius > 0 || box->Outline > 0 || box->Shadow > 0)
        return false;
    const bool isUpright = item.ToCanvas.X.y == 0 && item.ToCanvas.Y.x == 0;
    return isUpright && Intersection(item.Extent(), Scene::CanvasRect) == Scene::CanvasRect;
}

/// The cat lives on behind a page, and must not cause frames there.
void DropWhatAPageHides(DrawList& items) {
    const auto page = std::find_if(items.rbegin(), items.rend(), FillsTheCanvas);
    // The base of a reverse iterator lies one past its item, so base() - 1 is the page itself,
    // which stays. With the page at index 3, items 0 to 2 go.
    if (page != items.rend()) items.erase(items.begin(), page.base() - 1);
}

/// Keeps the rectangles few and apart.
void AddDamage(List<Rect>& damage, Rect rect) {
    for (int index = 0; index < damage.Count(); ++index) {
        // A full list merges even distant rectangles, which keeps the count at six or fewer. The
        // union may now touch others, so the search starts again with it; each round removes one
        // rectangle, so it ends.
        if (damage.Count() < MostDamagedRects && Intersection(Grown(rect, 8), damage[index]).IsEmpty()) continue;
        rect = Union(rect, damage[index]);
        damage.RemoveAt(index);
        return AddDamage(damage, rect);
    }
    damage.push_back(rect);
}

List<Rect> Differences(std::span<const DrawItem> before, std::span<const DrawItem> after) {
    // Trimming equal tails keeps an insertion from shifting every later pair. From A B C to A X B
    // C, only X is left to differ.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    List<Rect> damage;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) continue;
        if (index < before.size()) AddDamage(damage, before[index].Extent());
        if (index < after.size()) AddDamage(damage, after[index].Extent());
    }
    return damage;
}

} // namespace

List<Rect> Frame::Update() {
    Scene::UpdateLayout();
    // The revision is empty before the first call, so that call always collects.
    if (revision == Scene::Revision()) return {};

    DrawList fresh;
    fresh.reserve(items.size());
    for (const auto& root : Scene::Roots()) {
        if (root->ActiveSelf()) Collect(*root, Canvas(fresh, Scene::CanvasRect));
    }
    DropWhatAPageHides(fresh);
    revision = Scene::Revision();
    // After the swap, fresh holds the old list, hence its place as the first argument below.
    items.swap(fresh);
    return Differences(fresh, items);
}

} // namespace Tamberlis
