/*
 * Answers questions about the value in an Object's std::any by comparing its runtime type with
 * known ones. Type looks through a Ref or Handle to the object behind it, and ToString falls back
 * on that type's name when DescribeAs finds no textual form. Equals uses the comparison that Hold
 * stored along with the value.
 */
#include "Platform/Base/Object.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>

#include "Platform/Base/Color.h"
#include "Platform/Base/DateTime.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Geometry.h"
#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

template <class T>
std::string Describe(const T& value) {
    return ToText(value);
}

std::string Describe(const DateTime& time) {
    return time.ToString();
}
std::string Describe(Vector2 v) {
    return Format("({0:0.00}, {1:0.00})", v.x, v.y);
}
std::string Describe(Vector3 v) {
    return Format("({0:0.00}, {1:0.00}, {2:0.00})", v.x, v.y, v.z);
}
std::string Describe(Color c) {
    return Format("RGBA({0:0.000}, {1:0.000}, {2:0.000}, {3:0.000})", c.r, c.g, c.b, c.a);
}

// Tries the kinds from left to right and stops at the first whose type matches exactly, since no
// conversions take place. The result stays empty when none matches.
template <class... Kinds>
std::optional<std::string> DescribeAs(const std::any& value) {
    std::optional<std::string> text;
    (void)((value.type() == typeid(Kinds) && (text = Describe(std::any_cast<const Kinds&>(value)))) || ...);
    return text;
}

// Each colon drops what was written since the last '<', comma or space, so
// "Tamberlis::List<Tamberlis::Color>" becomes "List<Color>". The second colon of a pair finds
// nothing left to drop.
std::string WithoutQualifiers(std::string_view name) {
    std::string result;
    for (const char letter : name) {
        if (letter != ':')
            result += letter;
        else
            result.erase(result.find_last_of("<, ") + 1);
    }
    return result;
}

} // namespace

std::string TypeName(std::type_index type) {
    if (type == typeid(std::string)) return "string";
    // The demangler allocates the name with malloc, hence std::free. It gives null on failure, and
    // the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // The anonymous namespace marker has a space in it, at which WithoutQualifiers would stop and
    // leave half of the marker behind, so it goes first.
    return WithoutQualifiers(Text::Replace(name ? name.get() : type.name(), "(anonymous namespace)", ""));
}

std::type_index Object::Type() const {
    // Store keeps every Ref to a Shareable as exactly this type, so one cast finds them all. Here
    // typeid gives the object's most derived class.
    if (const auto* shared = std::any_cast<Ref<Shareable>>(&value)) {
        const Shareable& object = **shared;
        return typeid(object);
    }
    // A handle whose object has gone fails this test and reports the Handle type itself.
    if (const auto* handle = std::any_cast<Handle<Tracked>>(&value); handle && *handle) {
        const Tracked& object = **handle;
        return typeid(object);
    }
    return value.type();
}

std::string Object::ToString() const {
    if (!HasValue()) return "";
    const auto text =
        DescribeAs<std::string, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                   std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, char16_t, DateTime, Vector2, Vector3, Color>(
            value);
    return text ? *text : TypeName(Type());
}

bool Object::Equals(const Object& other) const {
    // The types must match first, because the stored comparison casts both sides to one type. Two
    // empty Objects are equal, and the null function pointer is not called for them.
    return value.type() == other.value.type() && (!HasValue() || equal(value, other.value));
}

void Object::ThrowBadCast(std::type_index wanted) const {
    if (!HasValue()) throw NullReference("No value to read as " + TypeName(wanted) + ".");
    throw InvalidCast("Cannot read " + TypeName(Type()) + " as " + TypeName(wanted) + ".");
}

} // namespace Tamberlis
