/*
 * Checks the collections that announce their changes, and a few helpers for lists. `Follow`
 * registers a `Trace` on a collection's events, and `Take` returns the events since the last call
 * as one string, so each check covers both which events came and their order. A test must
 * therefore take or discard the trace between steps. Most items are shared pointers, so that null
 * elements and identity can be tested too.
 */
#include <gtest/gtest.h>

#include "events/trace.h"
#include "utils/collections/cached_collection.h"
#include "utils/collections/cached_dictionary.h"
#include "utils/collections/cataloged_unique_stock.h"
#include "utils/collections/fake_array_size_counter.h"
#include "utils/collections/list_extensions.h"

namespace {

using Item = std::shared_ptr<int>;
// Each call makes a new object, and items are compared by pointer: `Make(2)` never equals a 2
// already in a list.
Item Make(int value) { return std::make_shared<int>(value); }

template <class T>
void Follow(Trace& trace, const ICachedCollectionObserverEnumerable<T>& collection) {
    collection.OnElementAdded().Register(trace.Note<T>("added"));
    collection.OnElementRemoved().Register(trace.Note<T>("removed"));
    collection.OnChange().Register(trace.Note("change"));
}

TEST(CachedCollection, AnnouncesEachKindOfChange) {
    Trace trace;
    CachedCollection<Item> list;
    Follow(trace, list);
    list.OnNotNullElementRemoved().Register(trace.Note("real"));

    list.AddRange(std::vector{Make(1), Item()});
    EXPECT_EQ(trace.Take(), "added(1) change added(NULL) change");
    list.SetAt(0, Make(2));
    // Replacing announces the change between the removal and the addition, with none after it.
    // "real" is noted only for elements that are not null.
    EXPECT_EQ(trace.Take(), "removed(1) real change added(2)");
    EXPECT_TRUE(list.Remove(nullptr));
    EXPECT_EQ(trace.Take(), "removed(NULL) change");

    EXPECT_FALSE(list.Remove(Make(2)));
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, Make(3)), std::out_of_range);
    EXPECT_EQ(list.ConvertAll([](const Item& item) { return *item; }), std::vector{2});
    list.Clear();
    // `Clear` raises a single change and no removal, although one element was left.
    EXPECT_EQ(trace.Take(), "change");
}

TEST(CachedCollection, SynchronizeReplaysAndThenFollowsAdditions) {
    Trace trace;
    CachedCollection<Item> list;
    list.AddRange(std::vector{Make(1), Item(), Make(2)});
    Synchronize(list, trace.Note<Item>("saw"), false);
    list.Add(nullptr);
    // The null in the list is skipped in the replay, but a null added later is passed on.
    EXPECT_EQ(trace.Take(), "saw(1) saw(2) saw(NULL)");
}

TEST(CachedCollection, TheConsistentOneDropsNullsWhenCounted) {
    CachedConsistentCollection<Item> list;
    list.AddRange(std::vector{Make(1), Item(), Make(2)});
    // Must come before `Count`, which drops the nulls.
    EXPECT_TRUE(list.Contains(nullptr));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(*list.At(1), 2);
}

TEST(CachedDictionary, AKeyCanBeWatchedBeforeAndAfterItsValues) {
    Trace trace;
    CachedDictionary<std::string, int> dictionary;
    Follow(trace, dictionary);
    // Both watches are made while the key has no values yet, and they must go on working as values
    // come and go.
    dictionary.GetEventDrivenContains("k").OnChange().Register(trace.Note<bool>("has"));
    dictionary.GetEventDrivenCount("k").OnChange().Register(trace.Note<int>("count"));

    dictionary.Add("k", 7);
    EXPECT_EQ(trace.Take(), "has(True) count(1) added(7) change");
    // This value is not under the key, so nothing is announced; the trace below comes from the
    // next removal alone.
    dictionary.Remove("k", 8);
    dictionary.Remove("k", 7);
    EXPECT_EQ(trace.Take(), "count(0) has(False) removed(7) change");

    dictionary.Add("k", 1);
    const auto view = dictionary.TryGetValues("k");
    dictionary.Add("k", 2);
    // The view was taken before the second value was added and still shows it.
    EXPECT_EQ(*view, (std::vector{1, 2}));
    trace.Take();
    EXPECT_TRUE(dictionary.Remove("k"));
    EXPECT_FALSE(dictionary.Remove("k"));
    // Removing a whole key announces its values from the last to the first, then a single change.
    EXPECT_EQ(trace.Take(), "removed(2) removed(1) has(False) count(0) change");
}

TEST(CatalogedUniqueStock, OnlyTheCurrentValueTakesItsEntryWithIt) {
    Trace trace;
    CatalogedUniqueStock<int, std::shared_ptr<VoidableObjectLifeState>> stock;
    const auto replaced = std::make_shared<VoidableObjectLifeState>();
    const auto current = std::make_shared<VoidableObjectLifeState>();
    stock.AddEntry(1, replaced);
    stock.AddEntry(1, current);

    // This object no longer holds entry 1, so its end must not remove the one that took its place.
    replaced->Expire();
    EXPECT_EQ(stock.GetEntry(1), current);
    current->Expire();
    EXPECT_THROW(stock.GetEntry(1), std::out_of_range);

    stock.OnEntriesChanged().Register(trace.Note("changed"));
    stock.AddEntry(2, replaced);
    // An object that has already expired is added and removed at once: two changes, and the stock
    // is empty again.
    EXPECT_EQ(trace.Take(), "changed changed");
    EXPECT_EQ(stock.ToString(), "[  ]");
}

TEST(FakeArraySizeCounter, NotesTheHighestIndex) {
    FakeArraySizeCounter<int> counter;
    counter.SetAt(4, 1);
    counter.Insert(1, 1);
    counter.Add(1);
    // Index 4 implies a size of 5; the insertion at 1 and the plain addition do not raise it.
    EXPECT_EQ(counter.Count(), 5);
}

TEST(ListExtensions, ClampsAndResizes) {
    using namespace ListExtensions;
    std::vector<int> numbers;
    EXPECT_EQ(GetClampedOrDefault(numbers, 2), 0);
    EXPECT_THROW(GetClamped(numbers, 0), std::out_of_range);
    Resize(numbers, 3, [next = 0]() mutable { return ++next; });
    // An index past the end gives the last element, here 3, but a negative one throws.
    EXPECT_EQ(GetClamped(numbers, 10), 3);
    EXPECT_THROW(GetClamped(numbers, -1), std::out_of_range);

    std::vector<Item> records;
    Resize(records, 2);
    // Each new slot gets an object of its own rather than sharing one, or being left null.
    EXPECT_NE(records.at(0), records.at(1));
}

}  // namespace
