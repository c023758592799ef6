/*
 * Tests the helpers for placing, turning, searching and clearing scene objects. Each test starts
 * with two unrelated objects, Parent and Child, links or moves them, and compares the resulting
 * vectors within a small tolerance. The expected numbers depend on the steps before them, because
 * a parent's position, scale and turn all enter into the child's values.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Scripts/Core/Extensions/ObjectEx.h"
#include "Scripts/Core/Extensions/SceneObjectEx.h"
#include "Scripts/Core/Extensions/TransformEx.h"

namespace Tamberlis {
namespace {

MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    // Compares by distance, because turns and scalings leave rounding errors that an exact
    // comparison would reject.
    return (arg - Vector3{float(x), float(y), float(z)}).Length() < 1e-3f;
}

// Deriving from SceneObjectEx lets the tests call its static helpers without a prefix.
struct SceneEx : testing::Test, SceneObjectEx {
    SceneObject& Parent = SceneObject::Create("Parent");
    SceneObject& Child = SceneObject::Create("Child");
};

TEST_F(SceneEx, ReparentingAndCopyingKeepWorldOrLocalValues) {
    SetPositionX(Parent, 2);
    SetLocalScale(Parent, 2);
    SetPositionXZ(Child, {6, 2});
    // The world position (6, 0, 2) is kept. Under a parent at x = 2 with scale 2 it becomes (4, 0,
    // 2) / 2 = (2, 0, 1) locally, and the scale is halved.
    SetParent(Child, Parent);
    EXPECT_THAT(GetLocalPosition(Child), IsAbout(2, 0, 1));
    EXPECT_THAT(GetLocalScale(Child), IsAbout(0.5, 0.5, 0.5));
    // The copy stays under the same parent with the same local values: x is (1 * 0.5 + 2) * 2 + 2
    // = 7.
    EXPECT_THAT(ObjectEx::Instantiate(Child.GetTransform()).LocalToWorld().MapPoint({1, 0, 0}), IsAbout(7, 0, 2));
    SetParent(Child, nullptr, false);
    EXPECT_THAT(GetPosition(Child), IsAbout(2, 0, 1));
    // A literal nullptr detaches the object, but an empty handle is treated as a mistake.
    EXPECT_THROW(SetParent(Child, Handle<SceneObject>()), NullReference);
}

TEST_F(SceneEx, TurnsAndConvertsInThreeDimensions) {
    SetLocalEulerAngles(Child, 30, 200, -20);
    EXPECT_THAT(GetLocalEulerAngles(Child), IsAbout(30, 200, 340));
    TransformEx::LookAt(Child, 0, 3, 4);
    EXPECT_THAT(GetForward(Child), IsAbout(0, 0.6, 0.8));

    SetPositionX(Parent, 5);
    RotateAround(Parent, {}, {0, 0, 1}, 90);
    EXPECT_THAT(TransformPoint(Parent, 1, 0, 0), IsAbout(0, 6, 0));
    EXPECT_THAT(InverseTransformVector(Parent, 0, 1, 0), IsAbout(1, 0, 0));
    // The quarter turn swaps the half sizes 1 and 2, and the centre lies at (0, 5, 0), so the
    // upper corner is (2, 5 + 1, 3).
    EXPECT_THAT(TransformEx::TransformBounds(Parent, {{}, {1, 2, 3}}).Max(), IsAbout(2, 6, 3));
}

TEST_F(SceneEx, SearchesAndClearsTheHierarchy) {
    AddChild(Parent, Child);
    const Handle<SceneObject> leaf = GetOrCreateChild(Child, "Leaf");
    Parent.AddComponent<Image>();
    const Handle<Label> label = Child.AddComponent<Label>();
    EXPECT_EQ(FindChild(Parent, "Child/Leaf"), leaf);
    EXPECT_TRUE(IsChildOf(leaf, Parent, true) && !IsChildOf(leaf, Parent, false) && !IsChildOf(leaf, leaf, true));
    // The search upwards ends at Child, the first object with one of the wanted types, so the
    // Image on Parent is not reported.
    EXPECT_EQ((GetComponentInParent<Image, Label>(leaf)), std::tuple(Handle<Image>(), label));
    Child.SetActive(false);
    EXPECT_EQ(GetComponentsInChildrenNonAlloc<Graphic>(Parent, false).Count(), 1);
    EXPECT_EQ(GetComponentsInChildrenNonAlloc<Graphic>(Parent, true).Count(), 2);

    TransformEx::ClearChildren(Parent.GetTransform());
    // The children are checked only after a frame has passed, when their destruction has been
    // carried out.
    FrameLoop::Step();
    EXPECT_EQ(Parent.ChildCount(), 0);
    EXPECT_TRUE(IsDestroyed(leaf));
    EXPECT_FALSE(IsDestroyed(Handle<SceneObject>()));
}

} // namespace

} // namespace Tamberlis
