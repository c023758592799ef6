/*
 * Builds a tree of objects from a parsed layout in two passes. AddNode makes the nodes and
 * components, going down the elements, and notes which fields each node knows. ReadAttributes then
 * fills those in, when every possible target of a reference exists. Instantiate runs both on an
 * inactive root and sets its parent and active state at the end.
 */
#include "Platform/Scene/Prefab.h"

#include <fmt/format.h>
#include <deque>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Bytes.h"
#include "Platform/Scene/ComponentKinds.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Placement.h"

namespace Tamberlis {
namespace {

/// `<Add.Row>` gives the enclosing node a Row, where `<Row>` would make a new node.
constexpr std::string_view AddPrefix = "Add.";

const ComponentKind& KindOf(const LayoutElement& element) {
    const std::string_view name = element.Kind;
    const ComponentKind* kind =
        ComponentKinds::Find(name.starts_with(AddPrefix) ? name.substr(AddPrefix.size()) : name);
    if (!kind) element.Fail(fmt::format("<{}> is no node, component or piece", name));
    return *kind;
}

bool IsNode(const LayoutElement& element) {
    // "Node" is tested first because KindOf fails for a name that is not registered. An element
    // with the prefix is a part even if its kind is a widget.
    return element.Kind == "Node" ||
           (!element.Kind.starts_with(AddPrefix) && KindOf(element).Role != ElementRole::Part);
}

void Describe(Component& component, Fields& fields) {
    component.Describe(fields);
    fields.Shorthand("enabled", [&component](std::string_view text, SceneObject& owner) {
        bool enabled = true;
        ReadField(enabled, text, owner);
        component.SetEnabled(enabled);
    });
}

/// Makes every node and component first and reads the attributes afterwards, so that a reference can point anywhere.
class Builder {
public:
    void AddNode(const LayoutElement& element, SceneObject& object) {
        Node& node = nodes.emplace_back(element, object);
        // Names are set in the first pass, so that references read in the second can find nodes
        // that come later in the file.
        if (const std::string* name = element.Find("name")) object.SetName(*name);
        // The order decides who gets an attribute that several describe, as the first field of a
        // name wins: object, transform, placement, the element's own component, then implied ones.
        // With two components on a node, "enabled" goes to the first.
        object.Describe(node.Known);
        object.GetTransform().Describe(node.Known);
        node.Place.Describe(node.Known);
        if (element.Kind != "Node") Describe(object.AddComponent(KindOf(element).Make), node.Known);
        // Must follow every Describe above, since a name that is still unknown here makes another
        // component.
        AddImplied(node);

        for (const LayoutElement& child : element.Children) {
            if (IsNode(child)) {
                AddNode(child, SceneObject::Create(child.Kind, &object));
            } else {
                parts.emplace_back(&child, &object.AddComponent(KindOf(child).Make));
            }
        }
    }

    void ReadAttributes() const {
        for (const Node& node : nodes) {
            for (const auto& attribute : node.Element.Attributes) {
                const bool wakesRoot = attribute.Name == "active" && &node == &nodes.front();
                // The root's "active" is left to Instantiate, as reading it here could activate a
                // half-read tree. The result is not needed, because AddImplied has already refused
                // names that nothing knows.
                if (!wakesRoot) node.Known.Read(node.Element, attribute, node.Object);
            }
            // Comes after all attributes of the node, because the placement combines them.
            node.Place.ApplyTo(node.Object.GetTransform());
        }
        for (const auto& [element, component] : parts) {
            Fields fields;
            // Parts have Fields of their own, so their attributes do not mix with those of the
            // node.
            Describe(*component, fields);
            fields.ReadAll(*element, component->Owner());
        }
    }

private:
    struct Node {
        const LayoutElement& Element;
        SceneObject& Object;
        Placement Place;
        Fields Known;
    };

    static void AddImplied(Node& node) {
        List<const ComponentKind*> implied;
        for (const auto& [name, value] : node.Element.Attributes) {
            if (node.Known.Has(name)) continue;
            const ComponentKind* kind = ComponentKinds::ImpliedBy(name);
            if (!kind) node.Element.Fail(fmt::format("<{}> has no attribute {}", node.Element.Kind, name));
            // Two attributes of one kind, such as a text and its size, must give one component.
            // Known grows only after this loop, so the second still counts as unknown here.
            if (!implied.Contains(kind)) implied.push_back(kind);
        }
        // In an order that does not depend on that of the attributes: an Image comes before a Label.
        std::ranges::sort(implied, {}, &ComponentKind::Name);
        for (const ComponentKind* kind : implied) Describe(node.Object.AddComponent(kind->Make), node.Known);
    }

    // A deque keeps its elements in place as it grows. AddNode still uses its node after adding
    // others, and the readers in Known point into Place.
    std::deque<Node> nodes;
    std::vector<std::pair<const LayoutElement*, Component*>> parts;
};

} // namespace

Ref<Prefab> Prefab::Decode(const AssetData& data) {
    return New<Prefab>(LayoutElement::Parse(AsText(data.Content), data.Path));
}

SceneObject& Prefab::Instantiate(SceneObject* parent) const {
    SceneObject& object = SceneObject::Create(root.Kind);
    // Stays inactive and without a parent until everything is read. If a step throws, the partial
    // tree is destroyed at once and the error passes on.
    object.SetActive(false);
    try {
        Builder builder;
        builder.AddNode(root, object);
        builder.ReadAttributes();
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    object.SetParent(parent, false);
    const std::string* wanted = root.Find("active");
    // The prefab's own flag and the root's attribute must both allow it; an absent attribute does.
    object.SetActive(active && !(wanted && *wanted == "false"));
    return object;
}

} // namespace Tamberlis
