/*
 * Turns attribute text into values, through one ReadField overload per type, and resolves the
 * names that references use. The overloads for numbers split their text into words, check the
 * count and fill in what was left out. Node and component references search outwards from the
 * owner, and asset references go by path or short name. Text that cannot be read throws without a
 * position, which Fields::Read adds.
 */
#include "Platform/Scene/FieldText.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Assets/Assets.h"
#include "Platform/Base/Text.h"
#include "Platform/Graphics/Palette.h"
#include "Platform/Graphics/SpriteAtlas.h"
#include "Platform/Scene/ComponentKinds.h"

namespace Tamberlis {
namespace {

// Splits like any list, so "1|2" reads as "1 2" does. The callers index the result without checks
// because it has at least one number.
List<float> Numbers(std::string_view text, int most) {
    List<float> numbers;
    for (const std::string& word : FieldWords(text)) numbers.push_back(Parse<float>(word));
    if (numbers.empty() || numbers.Count() > most) throw FormatError(fmt::format("it takes 1 to {} numbers", most));
    return numbers;
}

/// The shallowest match at or below the object.
SceneObject* FindBelow(SceneObject& object, std::string_view path) {
    List<SceneObject*> queue{&object};
    // Walks by index because the queue grows during the loop, which would invalidate iterators.
    // Children join at the end, so nearer levels are tried first.
    for (int index = 0; index < queue.Count(); ++index) {
        if (auto found = queue[index]->Find(path)) return found.Get();
        for (const auto& child : queue[index]->Children()) queue.push_back(child.get());
    }
    // The object's own name comes last, so a match found below it wins over the object itself.
    return object.Name() == path ? &object : nullptr;
}

// A name without an atlas is taken as an emoji. A missing atlas gives null, which the reader of
// Ref fields turns into a Failure.
Ref<Sprite> FindSprite(const SpriteName& name) {
    if (name.Atlas.empty()) return Sprite::FromEmoji(name.Name);
    const auto atlas = Assets::Find<SpriteAtlas>(SpriteAtlas::PathOf(name.Atlas));
    return atlas ? atlas->GetSprite(name.Name) : nullptr;
}

} // namespace

void ReadField(bool& value, std::string_view text, SceneObject&) {
    if (text != "true" && text != "false") throw FormatError("it is true or false");
    value = text == "true";
}

void ReadField(std::string& value, std::string_view text, SceneObject&) {
    value = Text::Replace(text, "\\n", "\n");
}

void ReadField(Vector2& value, std::string_view text, SceneObject&) {
    const auto numbers = Numbers(text, 2);
    value = {numbers.front(), numbers.back()};
}

void ReadField(Vector3& value, std::string_view text, SceneObject&) {
    const auto numbers = Numbers(text, 3);
    // "2" gives (2, 2, 2), while "2 3" gives (2, 3) and keeps the z that the value had before.
    value = {numbers[0], numbers[numbers.Count() > 1 ? 1 : 0], numbers.Count() == 2 ? value.z : numbers.back()};
}

void ReadField(Quaternion& value, std::string_view text, SceneObject&) {
    auto angles = Numbers(text, 3);
    // "90" becomes (0, 0, 90). With two angles, the resize below adds a z of 0.
    if (angles.Count() == 1) angles = {0, 0, angles[0]};
    angles.resize(3);
    value = Quaternion::Euler({angles[0], angles[1], angles[2]});
}

void ReadField(Insets& value, std::string_view text, SceneObject&) {
    // Each missing side copies the one opposite, or the first if there is just one: "1 2" grows to
    // 1 2 1 and then 1 2 1 2, and "1 2 3" ends with 2.
    auto sides = Numbers(text, 4);
    while (sides.Count() < 4) sides.push_back(sides[std::max(0, sides.Count() - 2)]);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void ReadField(Alignment& value, std::string_view text, SceneObject& owner) {
    // A space means two numbers. The cast picks the Vector2 overload; without it this function
    // would call itself forever.
    if (text.find(' ') != text.npos) return ReadField(static_cast<Vector2&>(value), text, owner);
    // Starts in the middle, and each word moves one axis: "top" gives (0.5, 1) and "top-left"
    // gives (0, 1).
    value = {{0.5f, 0.5f}};
    for (const std::string& word : Text::Split(text, '-')) {
        if (word == "left" || word == "right") {
            value.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            value.y = word == "top";
        } else if (word != "center") {
            throw FormatError("it is center, top, bottom, left, right or a corner such as top-left");
        }
    }
}

void ReadField(Color& value, std::string_view text, SceneObject&) {
    const auto color = TryParseColor(text);
    if (!color) throw FormatError("it is #RRGGBB, #RRGGBBAA or a colour of the palette");
    value = *color;
}

List<std::string> FieldWords(std::string_view text) {
    // With a "|" the words may contain spaces: "a | b c" gives "a" and "b c".
    auto words = Text::Split(text, Text::Contains(text, "|") ? '|' : ' ');
    for (std::string& word : words) word = Text::Trim(word);
    std::erase(words, "");
    return words;
}

SceneObject& FindReferenced(std::string_view path, SceneObject& owner) {
    if (path.ends_with('/')) path.remove_suffix(1);
    if (path.empty() || path == ".") return owner;
    if (path == ".." && owner.Parent()) return *owner.Parent();
    for (SceneObject* level = &owner; level; level = level->Parent()) {
        if (SceneObject* found = FindBelow(*level, path)) return *found;
    }
    throw Failure(fmt::format("there is no node named {}", path));
}

List<Component*> FindReferencedComponents(std::string_view text, SceneObject& owner) {
    const std::size_t colon = text.find(':');
    // Without a colon, substr takes the whole text. For ":Kind" the node part is empty, so the
    // owner's components are searched.
    auto components = FindReferenced(text.substr(0, colon), owner).GetComponents<Component>();
    // Every node has a transform, so it is the last guess.
    std::ranges::rotate(components, components.begin() + 1);
    if (colon == text.npos) return components;

    const ComponentKind* kind = ComponentKinds::Find(text.substr(colon + 1));
    if (!kind) throw Failure("there is no such kind of component");
    // Compares exact types, so a component of a derived class does not match. The list may end up
    // empty, and the reader of Handle fields then throws.
    std::erase_if(components, [kind](Component* component) { return kind->Type != typeid(*component); });
    return components;
}

Ref<Asset> FindReferencedAsset(std::string_view text, std::type_index wanted) {
    // The wanted type matters here just to tell an atlas from a sprite; the caller checks the type
    // of what comes back.
    if (Text::ToLower(text).starts_with("res/")) return Assets::Find<Asset>(std::string(text));
    if (wanted == typeid(SpriteAtlas)) return Assets::Find<Asset>(SpriteAtlas::PathOf(text));
    return FindSprite(SpriteName(text));
}

} // namespace Tamberlis
