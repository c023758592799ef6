/*
 * Checks three lookups that rest on ClassRegistry: classes by the attribute on them, a class by a
 * stored name, and the members of a class by kind, access and name. The tests register made-up
 * classes under plain C++ types such as int, then ask the managers and caches for them.
 * Registration has to come before a lookup that should succeed, and one test relies on a lookup
 * that fails first.
 */
#include <gmock/gmock.h>

#include "Scripts/Core/Reflection/MemberCache.h"
#include "Scripts/Core/Reflection/PropertyUtils.h"
#include "Scripts/Core/Reflection/ReflectionManager.h"
#include "Scripts/Core/Reflection/SerializableType.h"

namespace Tamberlis {
namespace {

struct Mark : BaseAttribute {};
struct OtherMark : BaseAttribute {};

TEST(Reflection, FindsClassesOfTheGameByTheirOwnMark) {
    const ClassInfo& marked = ClassRegistry::Add<int>("Tamberlis.Scripts", "Tamberlis.Marked", {New<Mark>()});
    // Heir has no mark of its own and Outsider sits in the framework module, so GetTypes lists
    // neither. The attribute lookup does follow Inherits and finds the mark on Heir.
    ClassInfo& heir = ClassRegistry::Add<char>("Tamberlis.Scripts", "Tamberlis.Heir");
    heir.Inherits = &marked;
    ClassRegistry::Add<bool>(ClassRegistry::FrameworkModule, "Tamberlis.Outsider", {New<Mark>()});
    EXPECT_THAT(*ReflectionManager::GetTypes<Mark>(), testing::ElementsAre(&marked));
    EXPECT_EQ(ReflectionManager::GetTypes<OtherMark>(), nullptr);

    Ref<BaseAttribute> inherited;
    EXPECT_TRUE(CustomAttributeExtensions::TryGetCustomAttribute(heir, inherited));
    ClassRegistry::Add<long>("Extra", "Twice", {New<Mark>(), New<OtherMark>()});
    EXPECT_THROW(ReflectionManager::Load({"Extra"}), InvalidOperation);
}

TEST(Reflection, AStoredNameIsTriedUntilItResolves) {
    const SerializableType stored("System.Int32");
    // Until its class is registered, a stored name equals an empty SerializableType and hashes to
    // 0. That miss must not be remembered, as the same object has to resolve two lines further
    // down.
    EXPECT_TRUE(stored == SerializableType() && stored.Hash() == 0);
    const ClassInfo& type = ClassRegistry::Add<int>(ClassRegistry::CoreLibraryModule, "System.Int32");
    EXPECT_EQ(stored.SystemType(), &type);
    EXPECT_EQ(SerializableType(SerializableType(type).QualifiedName()), stored);
    // The part after the comma counts too: System.Int32 is registered by now, but not in
    // Elsewhere.
    EXPECT_EQ(SerializableType("System.Int32, Elsewhere").SystemType(), nullptr);
}

TEST(Reflection, MembersAreFoundByKindAccessAndName) {
    using enum MemberKind;
    ClassInfo& type = ClassRegistry::Add<int>("M", "Cat");
    // The false makes Purr private. Eat is listed twice, so the cache of public methods, keyed by
    // name, throws, while the private one still works.
    type.Members = {{"Age", Field}, {"Name", Property}, {"Purr", Method, false}, {"Eat", Method}, {"Eat", Method}};
    EXPECT_THAT(FieldCache::Get(type), testing::ElementsAre(testing::Key("Age")));
    EXPECT_EQ(&PrivateMethodCache::Get(type), &PrivateMethodCache::Get(type));
    EXPECT_THROW(MethodCache::Get(type), ArgumentError);

    const PropertyExpression name{PropertyCache::Get(type).at("Name")};
    EXPECT_EQ(PropertyUtils::GetPropertyName(0, {{.Converted = New<PropertyExpression>(name)}}), "Name");
    EXPECT_THROW(PropertyUtils::GetPropertyNameCore({&type.Members[0]}), ArgumentError);
}

} // namespace

} // namespace Tamberlis
