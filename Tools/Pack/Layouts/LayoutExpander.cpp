/*
 * Expands a parsed layout into plain elements. The constructor loads the shared styles and finds
 * the pieces; ExpandInto then walks the tree from the top, settling repeats, conditions, styles
 * and pieces before it goes on to the children. What is merged later goes on top, so an element's
 * own attributes come after those of its styles. A style inside a layout joins the shared ones
 * when the walk reaches it, so it must stand before its first use.
 */
#include "Tools/Pack/Layouts/LayoutExpander.h"

#include <fmt/format.h>
#include <cctype>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Platform/Base/Parse.h"
#include "Platform/Scene/ComponentKinds.h"
#include "Platform/Scene/FieldText.h"
#include "Platform/Widgets/Widgets.h"

namespace Tamberlis::Pack {
namespace {

// Child levels count towards this as well as pieces, so it also limits plain nesting; chains of
// styles are counted apart.
constexpr int DeepestNesting = 60;

/// Replaces each "$name" that `values` has an attribute for.
std::string Substituted(std::string_view text, const LayoutElement& values) {
    std::string result;
    for (std::size_t sign; (sign = text.find('$')) != text.npos;) {
        // The name is the longest run of letters and digits: with i as 2, "cell$i_a" becomes
        // "cell2_a", but "$ix" looks for ix.
        std::size_t end = sign + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string* value = values.Find(text.substr(sign + 1, end - sign - 1));
        // An unknown name stays as written, so a later pass can fill it: Include leaves the $i of
        // a repeat inside a piece alone. Inserted values are not searched again.
        result.append(text.substr(0, sign)).append(value ? *value : text.substr(sign, end - sign));
        text.remove_prefix(end);
    }
    return result.append(text);
}

LayoutElement Substituted(LayoutElement element, const LayoutElement& values) {
    for (auto& attribute : element.Attributes) attribute.Value = Substituted(attribute.Value, values);
    for (LayoutElement& child : element.Children) child = Substituted(std::move(child), values);
    return element;
}

bool FillSlot(LayoutElement& element, const List<LayoutElement>& content) {
    auto& children = element.Children;
    const auto slot = std::ranges::find(children, "Slot", &LayoutElement::Kind);
    // Direct children come first, then deeper ones, and the search ends at the first slot filled.
    if (slot == children.end())
        return std::ranges::any_of(children, [&](auto& child) { return FillSlot(child, content); });
    children.insert(children.erase(slot), content.begin(), content.end());
    return true;
}

bool IsWidget(const LayoutElement& element) {
    const ComponentKind* kind = ComponentKinds::Find(element.Kind);
    return element.Kind == "Node" || (kind && kind->Role != ElementRole::Part);
}

void Merge(LayoutElement& target, const LayoutElement& more) {
    for (const auto& [name, value] : more.Attributes) {
        // Style names are resolved by ApplyStyles and must not end up on the finished element.
        if (name != "style") target.Set(name, value);
    }
    target.Children.insert(target.Children.end(), more.Children.begin(), more.Children.end());
}

} // namespace

LayoutExpander::LayoutExpander(Job& job) : job(job) {
    RegisterWidgets();
    for (const std::string& file : job.List("Styles", ".xml")) {
        for (LayoutElement& style : LayoutElement::Parse(job.Read(file), file).Children) AddStyle(std::move(style));
    }
    // Only the names are needed now. Include reads a piece when it is used, so a layout's record
    // holds just the pieces it uses, but every style file.
    for (const std::string& file : job.List("Layouts/Pieces", ".xml")) {
        const auto [other, isNew] = pieces.emplace(std::filesystem::path(file).stem(), file);
        if (!isNew) throw LayoutError(fmt::format("{}:1: {} is a piece of the same name", file, other->second));
    }
}

LayoutElement LayoutExpander::Expand(LayoutElement root) {
    // The root is moved away below, so its source is kept for the message.
    const LayoutElement place{.Source = root.Source};
    List<LayoutElement> expanded;
    ExpandInto(expanded, std::move(root), 0);
    // A root with repeat="2" gives two elements, one with a false condition none.
    if (expanded.Count() != 1) place.Fail("a layout has one root");
    return std::move(expanded[0]);
}

void LayoutExpander::ExpandInto(List<LayoutElement>& siblings, LayoutElement element, int depth) {
    if (depth > DeepestNesting) element.Fail("a piece or style includes itself");
    // Repeat comes before "if", so a condition can use $i. Take removes the attribute, or each
    // copy would repeat again. A count of 3 gives i as 0, 1, 2 and n as 1, 2, 3; zero or less
    // gives nothing. An outer repeat fills $i and $n in inner ones too.
    if (const auto repeat = element.Take("repeat")) {
        const auto count = TryParse<int>(*repeat);
        if (!count) element.Fail("repeat is a number");
        for (int index = 0; index < *count; ++index) {
            const LayoutElement counters{
                .Attributes = {{"i", std::to_string(index)}, {"n", std::to_string(index + 1)}}};
            ExpandInto(siblings, Substituted(element, counters), depth);
        }
        return;
    }
    // Without the attribute the element stays. The empty text counts as false, so if="$icon" drops
    // an element when the piece's icon is empty.
    if (const auto condition = element.Take("if"); condition == "" || condition == "false") return;
    if (element.Kind == "Style") return AddStyle(std::move(element));
    if (const auto piece = pieces.find(element.Kind); piece != pieces.end()) {
        // The result is expanded afresh, since its root may itself be a piece or carry a repeat or
        // condition.
        return ExpandInto(siblings, Include(std::move(element), piece->second), depth + 1);
    }

    // Styles can bring children, so they are merged before the children are expanded.
    element = Styled(std::move(element));
    for (LayoutElement& child : std::exchange(element.Children, {}))
        ExpandInto(element.Children, std::move(child), depth + 1);
    siblings.push_back(std::move(element));
}

LayoutElement LayoutExpander::Include(LayoutElement use, const std::string& file) {
    LayoutElement piece = LayoutElement::Parse(job.Read(file), file);
    if (piece.Kind != "Piece" || piece.Children.Count() != 1) piece.Fail("a piece is one element inside <Piece>");
    // The piece's attributes are its parameters with their defaults. With <Piece size="10">, a use
    // with size="20" width="5" fills $size with 20, and width, not taken, goes to the body below.
    for (auto& [name, value] : piece.Attributes) value = use.Take(name).value_or(value);
    LayoutElement body = Substituted(piece.Children[0], piece);
    body.Source = use.Source;
    // The styles of the use come last and so go over those of the body.
    if (const auto style = use.Take("style")) body.Set("style", body.Take("style").value_or("") + " " + *style);

    List<LayoutElement> inner;
    for (LayoutElement& child : std::exchange(use.Children, {})) {
        // Widgets, pieces and styles go into the slot; other children join the body's root unless
        // marked inside="true".
        const bool inside = child.Take("inside") == "true" || IsWidget(child) || pieces.contains(child.Kind);
        (inside || child.Kind == "Style" ? inner : use.Children).push_back(std::move(child));
    }
    // Without a slot, the inner children are added to the root after the others.
    if (!FillSlot(body, inner)) Merge(use, {.Children = inner});
    Merge(body, use);
    return body;
}

void LayoutExpander::ApplyStyles(LayoutElement& target, std::string_view names, int depth) const {
    if (depth > DeepestNesting) target.Fail("a style builds on itself");
    for (const std::string& name : FieldWords(names)) {
        const auto style = styles.find(name);
        if (style == styles.end()) target.Fail("there is no style named " + name);
        // Bases go in first, so that the style itself is merged over them.
        if (const std::string* bases = style->second.Find("style")) ApplyStyles(target, *bases, depth + 1);
        Merge(target, style->second);
    }
}

LayoutElement LayoutExpander::Styled(LayoutElement element) const {
    LayoutElement styled{.Kind = element.Kind, .Source = element.Source};
    // A style named like a widget's kind applies to it unasked, beneath the styles it names.
    if (styles.contains(element.Kind) && IsWidget(element)) ApplyStyles(styled, element.Kind, 0);
    ApplyStyles(styled, element.Take("style").value_or(""), 0);
    Merge(styled, element);
    return styled;
}

void LayoutExpander::AddStyle(LayoutElement style) {
    // Taken out so that the name is not merged into the elements that use the style.
    const auto name = style.Take("name");
    if (style.Kind != "Style" || !name) style.Fail("a style is <Style name=\"…\">");
    const LayoutElement& known = styles.emplace(*name, style).first->second;
    // A piece used twice or a repeat brings the same style here again; an equal source tells that
    // from a second style of the same name.
    if (known.Source != style.Source) style.Fail(fmt::format("the style {} is already at {}", *name, known.Source));
}

} // namespace Tamberlis::Pack
