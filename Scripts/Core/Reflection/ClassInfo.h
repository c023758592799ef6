#pragma once

#include <string>
#include <typeindex>

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Reflection {

/// Something attached to a class or a member to say more about it.
class Attribute {
public:
    virtual ~Attribute() = default;
};

/// The root of the attributes by which ReflectionManager finds classes. A class carries at most one.
class BaseAttribute : public Attribute {};

enum class MemberKind { Class, Field, Method, Property };

/// A member of a class, or a class itself.
struct MemberInfo {
    std::string Name;
    MemberKind Kind = MemberKind::Class;
    bool IsPublic = true;
    List<Ref<Attribute>> Attributes;
    /// The base class, or the member that this one overrides.
    const MemberInfo* Inherits = nullptr;

    /// Its own attributes of class T or a class derived from it.
    template <class T>
    List<Ref<T>> OwnAttributes() const {
        List<Ref<T>> found;
        for (const Ref<Attribute>& attribute : Attributes) {
            if (auto cast = attribute.template TryAs<T>()) found.push_back(cast);
        }
        return found;
    }
};

/// What is known of a class at run time.
struct ClassInfo : MemberInfo {
    std::string FullName;
    std::string Module;
    std::type_index Type = typeid(void);
    /// The instance members that it declares itself.
    List<MemberInfo> Members;

    /// "FullName, Module".
    std::string QualifiedName() const { return FullName + ", " + Module; }
};

/// The classes that the app has described, in the order in which it did. The descriptions last for the run.
class ClassRegistry {
public:
    static constexpr const char* FrameworkModule = "Tamberlis.Core";
    static constexpr const char* CoreLibraryModule = "System";
    static constexpr const char* ScriptsModule = "Tamberlis.Scripts";

    /// Describes T under a full name such as "Tamberlis.Panels.LoadingPanel"; the caller may add to the result.
    template <class T>
    static ClassInfo& Add(std::string module, std::string fullName, List<Ref<Attribute>> attributes = {}) {
        return Add(typeid(T), std::move(module), std::move(fullName), std::move(attributes));
    }

    /// In the order in which they first came.
    static List<std::string> Modules();
    static List<const ClassInfo*> ClassesOf(std::string_view module);

    /// Null for an unknown name. One without a module is sought in the framework and then in the core library.
    static const ClassInfo* Find(std::string_view qualifiedName);

private:
    static ClassInfo& Add(std::type_index type, std::string module, std::string fullName,
                          List<Ref<Attribute>> attributes);
};

class CustomAttributeExtensions {
public:
    /// Finds the member's attribute of class T or a class derived from it, be it inherited.
    template <class T>
    static bool TryGetCustomAttribute(const MemberInfo& member, Ref<T>& attribute) {
        attribute = nullptr;
        for (const MemberInfo* holder = &member; holder && !attribute; holder = holder->Inherits) {
            if (const auto own = holder->OwnAttributes<T>(); !own.empty()) attribute = own.front();
        }
        return attribute != nullptr;
    }
};

} // namespace Tamberlis::inline Reflection
