#pragma once

#include "Scripts/Core/Reflection/ClassInfo.h"

namespace Tamberlis::inline Reflection {

/// A class as a layout names it. The name is resolved at first use, and again for as long as that fails.
class SerializableType {
public:
    SerializableType() = default;
    explicit SerializableType(std::string qualifiedName) : qualifiedName(std::move(qualifiedName)) {}
    explicit SerializableType(const ClassInfo& type) { SetSystemType(&type); }

    const std::string& QualifiedName() const { return qualifiedName; }

    /// Null for an empty or unknown name.
    const ClassInfo* SystemType() const {
        if (!systemType && !qualifiedName.empty()) systemType = ClassRegistry::Find(qualifiedName);
        return systemType;
    }

    void SetSystemType(const ClassInfo* type) {
        systemType = type;
        qualifiedName = type ? type->QualifiedName() : "";
    }

    size_t Hash() const { return SystemType() ? SystemType()->Type.hash_code() : 0; }
    bool operator==(const SerializableType& other) const { return SystemType() == other.SystemType(); }

private:
    std::string qualifiedName;
    mutable const ClassInfo* systemType = nullptr;
};

enum class SerializableTypeCollection { All, Primitive, Serializable };

/// Tells a layout editor which classes to offer for a SerializableType field.
struct SerializableTypeSettingsAttribute : Attribute {
    SerializableTypeCollection Collection = SerializableTypeCollection::All;
};

} // namespace Tamberlis::inline Reflection
