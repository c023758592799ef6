/*
 * Builds a rig line by line. An unindented statement ends the animation before it, and "animation"
 * begins one that takes the indented lines which follow. Names are looked up as soon as they are
 * read, so whatever a line refers to must stand above it. Looks, forms and layers keep pointers to
 * animations, which stay valid because a std::map does not move its entries when it grows.
 */
#include "Platform/Skeleton/RigReader.h"

#include <string>
#include <utility>

#include "Platform/Base/Text.h"
#include "Platform/Skeleton/AnimationReader.h"

namespace Tamberlis {
namespace {

/// Both sides of the separator; the second is the fallback when there is none.
std::pair<std::string, std::string> Cut(const std::string& word, char separator, const std::string& fallback = "") {
    // Splits at the first separator only: "arm.fist" gives "arm" and "fist", while "arm" alone
    // gives "arm" and the fallback.
    const std::size_t at = word.find(separator);
    return {word.substr(0, at), at == word.npos ? fallback : word.substr(at + 1)};
}

} // namespace

void RigReader::Read(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return;
    // Comes before the test for indentation and leaves the current animation in place. It also
    // skips the check for leftover words, since such a line ends in free markup.
    if (words.Take("picture")) return ReadPicture(words);

    if (!line.starts_with(' '))
        ReadStatement(words);
    else if (animation)
        AnimationReader(*rig, *animation).Read(words);
    else
        throw FormatError("an indented line belongs under an animation");
    if (!words.AtEnd()) throw FormatError("unexpected " + words.Next());
}

void RigReader::ReadStatement(Words& words) {
    // Without this, an indented line after a bone or slot would land in the animation above it
    // instead of being refused.
    animation = nullptr;
    if (words.Take("size")) return void(rig->Size = {words.Number(), words.Number()});
    if (words.Take("bone")) return ReadBone(words);
    if (words.Take("slot")) return ReadSlot(words);
    if (words.Take("palette")) return ReadPalette(words);
    if (words.Take("look")) return ReadLook(words);
    if (words.Take("animation")) return BeginAnimation(words);
    // An unknown word is left unread, so that Read reports it as unexpected.
    if (!words.Take("form")) return;
    const std::string suffix = words.Next();
    rig->Forms[suffix] = &AnimationNamed(*rig, words.Next());
}

void RigReader::ReadBone(Words& words) {
    Rig::Bone bone{words.Next()};
    bone.Pivot = {words.Number(), words.Number()};
    // The parent is looked up before the bone is added, so its index is lower than the bone's own.
    // Skeleton::PlaceBones relies on that order.
    if (!words.AtEnd()) bone.Parent = IndexOfNamed(rig->Bones, words.Next(), "bone");
    rig->Bones.push_back(std::move(bone));
}

void RigReader::ReadSlot(Words& words) {
    const std::string name = words.Next();
    // Without "on", the slot belongs to the bone of its own name.
    const int bone = IndexOfNamed(rig->Bones, words.Take("on") ? words.Next() : name, "bone");
    rig->Slots.push_back({name, bone, words.Take("hidden") ? 0.0f : 1.0f});
}

void RigReader::ReadPalette(Words& words) {
    // Naming a palette again adds to it and replaces colours of the same name.
    auto& palette = rig->Palettes[words.Next()];
    while (!words.AtEnd()) {
        const auto [name, colour] = Cut(words.Next(), '=');
        if (colour.empty()) throw FormatError("a colour is written name=value");
        palette[name] = colour;
    }
}

void RigReader::ReadLook(Words& words) {
    Rig::Look& look = rig->Looks[words.Next()];
    look.Palette = words.Next();
    if (!rig->Palettes.contains(look.Palette)) throw FormatError("there is no palette named " + look.Palette);
    if (!words.AtEnd()) look.Build = &AnimationNamed(*rig, words.Next());
}

void RigReader::ReadPicture(Words& words) {
    std::string id = words.Next();
    Skin* skin = &rig->DefaultSkin;
    // "winter:arm.fist" is the picture "fist" of the slot "arm" in the skin "winter"; plain "arm"
    // is the picture "plain" in the default skin.
    if (const auto [name, rest] = Cut(id, ':'); !rest.empty()) {
        skin = rig->Skins.try_emplace(name, New<Skin>(name)).first->second.get();
        id = rest;
    }
    const auto [slotName, key] = Cut(id, '.', "plain");
    const int slot = IndexOfNamed(rig->Slots, slotName, "slot");
    if (skin->Find(slot, key)) throw FormatError("there is already a picture " + id);

    // Braces evaluate from left to right, so the words are read as x, y, width and height; the
    // arguments of an ordinary call would have no fixed order.
    const Rect bounds{words.Number(), words.Number(), words.Number(), words.Number()};
    CheckColours(words.Rest());
    skin->Set(slot, key, New<Attachment>(Attachment{bounds, std::string(words.Rest())}));
}

// A colour's name runs from "$" to the next quote. Each palette must have it, as the same picture
// is drawn in any of them, so palettes stand above the pictures that use colours.
void RigReader::CheckColours(std::string_view markup) const {
    for (std::size_t at = markup.find('$'); at != markup.npos; at = markup.find('$', at + 1)) {
        const std::string name(markup.substr(at + 1, markup.find('"', at) - at - 1));
        const auto hasIt = [&](const auto& palette) { return palette.second.contains(name); };
        if (rig->Palettes.empty() || !std::ranges::all_of(rig->Palettes, hasIt))
            throw FormatError("not every palette has the colour " + name);
    }
}

void RigReader::BeginAnimation(Words& words) {
    const auto [entry, isNew] = rig->Animations.try_emplace(words.Next());
    if (!isNew) throw FormatError("there is already an animation named " + entry->first);
    animation = &entry->second;
    // The duration is set before the indented lines are read, since their times are checked
    // against it. Without a number it stays 0, which suits a still pose.
    if (!words.AtEnd()) animation->Duration = words.Number();
    if (animation->Duration < 0) throw FormatError("a duration is not negative");
}

} // namespace Tamberlis
