/*
 * Checks what the containers promise about order, ownership and reuse. The linked list must refuse
 * nodes that are not its own and keep its enumerators valid across changes. The pools must hand a
 * thing back once, emptied or unlinked, and the multi-dictionary draws its value lists from such
 * reuse. Each test compares object identity as well as contents, since a fresh copy would look the
 * same.
 */
#include <gmock/gmock.h>

#include "Scripts/Core/Collections/ListPool.h"
#include "Scripts/Core/Collections/MultiDictionary.h"
#include "Scripts/Core/Collections/RecyclePool.h"
#include "Scripts/Core/Collections/ReentrantLinkedList.h"
#include "Scripts/Core/Collections/Singleton.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;

TEST(ReentrantLinkedList, KeepsItsOrderAndItsNodesToItself) {
    ReentrantLinkedList<int> list, other;
    EXPECT_EQ(list.First(), 0);
    list.Add(2);
    list.AddFirst(1);
    list.AddLast(3);
    const auto middle = list.Find(2);
    EXPECT_EQ(middle->Previous()->Value + middle->Next()->Value, 4);
    EXPECT_FALSE(other.Remove(middle));

    std::array<int, 5> array{};
    list.CopyTo(array, 2);
    EXPECT_THAT(array, ElementsAre(0, 0, 1, 2, 3));
    // From index 3 only two slots remain for three items, while index 6 lies beyond the array of
    // five, so the two calls fail with different errors.
    EXPECT_THROW(list.CopyTo(array, 3), ArgumentError);
    EXPECT_THROW(list.CopyTo(array, 6), ArgumentOutOfRange);

    auto each = list.GetEnumerator();
    each.MoveNext();
    list.Clear();
    list.AddFirst(9);
    // The enumerator stood on the node of 1 when the list was cleared. It must end there and not
    // wander into the new node of 9.
    EXPECT_FALSE(each.MoveNext());
    EXPECT_FALSE(list.Remove(middle));
}

TEST(Pools, ABorrowedListComesBackEmptyAndOnlyOnce) {
    Ref<List<int>> borrowed;
    {
        TempList<int> list;
        borrowed = list.List;
        borrowed->push_back(1);
        TempList<int> moved = std::move(list);
        EXPECT_THAT(std::vector(moved.begin(), moved.end()), ElementsAre(1));
        // Both wrappers are still to be destroyed after this. If any of them returned the list a
        // second time, the second Fetch below would hand it out again.
        moved.Dispose();
    }
    EXPECT_EQ(ListPool<int>::Fetch(), borrowed);
    EXPECT_TRUE(borrowed->empty());
    EXPECT_NE(ListPool<int>::Fetch(), borrowed);
}

TEST(Pools, RecycledObjectsComeBackLastFirst) {
    struct Node : IRecyclePoolNode<Node> {
        Ref<Node>& NextNode() override { return Next; }
        Ref<Node> Next;
    };
    RecyclePool<Node> pool;
    Ref<Node> a = New<Node>(), b = New<Node>(), popped;
    pool.Recycle(a);
    pool.Recycle(b);
    // The link of b has to be cleared on popping, or b would go on holding a, which is still in
    // the pool.
    EXPECT_TRUE(pool.TryPop(popped) && popped == b && !b->Next && pool.Size() == 1);
    EXPECT_TRUE(pool.TryPop(popped) && popped == a);
    EXPECT_FALSE(pool.TryPop(popped) || popped);
}

TEST(MultiDictionary, AKeyGoesWithItsLastValueAndItsListIsReused) {
    SortedMultiDictionary<int, char> map;
    EXPECT_THROW(map.FirstKey(), InvalidOperation);
    for (int key : {5, 1, 3, 1}) map.Add(key, 'x');
    EXPECT_THAT(map.Keys(), ElementsAre(1, 3, 5));
    const auto list = map[1];
    // Key 1 was added twice with the same value. The first removal takes out one of the two, and
    // the second removes the key with its list.
    EXPECT_TRUE(map.Remove(1, 'x') && map.Contains(1, 'x'));
    EXPECT_TRUE(map.Remove(1, 'x') && !map[1] && map.GetAll(1).empty() && map.GetOne(1) == 0);
    map.Add(8, 'y');
    EXPECT_EQ(map[8], list);
    map.Clear();
    EXPECT_THAT(*list, ElementsAre('y'));
}

TEST(Singleton, RefusesASecondObject) {
    struct Lone : Singleton<Lone> {
        Lone() {}
    };
    EXPECT_EQ(&Lone::Instance(), &Lone::Instance());
    EXPECT_THAT([] { Lone(); }, testing::ThrowsMessage<Failure>("one instance only"));
}

} // namespace

} // namespace Tamberlis
