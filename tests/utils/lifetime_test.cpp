/*
 * Checks what remains of listeners, locks, update requests, lookups and pools once the object or
 * game behind them is switched off, destroyed or restarted. The fixture puts one component on one
 * scene object; the tests act on either and then read a trace of events or repeat a lookup. Step
 * and Run move time forward, so the expected counts depend on the calls before them.
 */
#include "utils/engine/lifetime.h"

#include <algorithm>

#include "events/semaphores/semaphore.h"
#include "events/states/component_state.h"
#include "events/trace.h"
#include "support/engine_test.h"
#include "utils/animation/updater_on_demand.h"
#include "utils/collections/cache.h"
#include "utils/collections/cached_collection_bag.h"
#include "utils/collections/cached_component.h"
#include "utils/collections/class_singleton.h"
#include "utils/collections/qev_object_pool.h"
#include "utils/collections/singleton.h"
#include "utils/engine/scene_object_extensions.h"

namespace {

class Lifetimes : public EngineTest {
protected:
    // Steps a frame after Destroy, so that the destruction has gone through before the test looks
    // at its effects.
    void DestroyNow(Ref<Object> doomed) {
        Destroy(doomed);
        Step();
    }

    Trace trace;
    Ref<SceneObject> object = SceneObject::Create("Host");
    Ref<ComponentState> host = object->AddComponent<ComponentState>();
};

TEST_F(Lifetimes, AListenerLastsAsLongAsItsComponent) {
    EventSlot<int> slot;
    const Action<int> handler = trace.Note<int>("heard");
    // Unregister matches host and handler together, so another component's wrapper removes
    // nothing, and a match removes just one of two equal entries. The null host is never heard,
    // which leaves one listener for Trigger(1), heard although its host is disabled.
    slot.Register(UntilLifeTime(host, handler));
    slot.Register(UntilLifeTime(host, handler));
    slot.Register(UntilLifeTime(nullptr, handler));
    EXPECT_FALSE(slot.Unregister(UntilLifeTime(object->AddComponent<ComponentState>(), handler)));
    EXPECT_TRUE(slot.Unregister(UntilLifeTime(host, handler)));

    host->SetEnabled(false);
    slot.Trigger(1);
    DestroyNow(host);
    slot.Trigger(2);
    EXPECT_EQ(trace.Take(), "heard(1)");
    EXPECT_EQ(slot.EventsCount(), 0);
}

TEST_F(Lifetimes, ATimedLockReleasesUnlessItsHostIsDeactivated) {
    Semaphore semaphore;
    QevEngineExtensions::LockSemaphore(host, semaphore, 0.5f, "Stun");
    Run(0.4f);
    EXPECT_FALSE(semaphore.Free());
    Run(0.2f);
    EXPECT_TRUE(semaphore.Free());

    // The release needs the host's object to stay active: a full second after deactivation, the
    // 0.5 s lock is still held.
    QevEngineExtensions::LockSemaphore(host, semaphore, 0.5f, "Stun");
    object->SetActive(false);
    Run(1);
    EXPECT_FALSE(semaphore.Free());
}

TEST_F(Lifetimes, TheRelayAnnouncesDestructionInOrder) {
    const auto relay = EventRelay(object);
    EXPECT_EQ(EventRelay(object), relay);
    // Registered in the reverse of the expected order, so the trace cannot merely echo the order
    // of registration.
    relay->LifetimeValidator().OnVoid().Register(trace.Note("void"));
    relay->IsAlive()->OnFalseState().Register(trace.Note("dead"));
    relay->DestroyEvent().Register(trace.Note("destroy"));
    relay->IsActive()->OnFalseState().Register(trace.Note("inactive"));
    DestroyNow(object);
    EXPECT_EQ(trace.Take(), "inactive destroy dead void");
}

TEST_F(Lifetimes, TheRelayOfAnInactiveObjectStartsActive) {
    object->SetActive(false);
    EXPECT_TRUE(EventRelay(object)->IsActive()->Value());
}

TEST_F(Lifetimes, AnUpdaterRunsARequesterOnceAFrameAndAgainAfterBeingCutOff) {
    struct Requester : IUpdatableOnDemand {
        bool Update(float) override { return ++updates > 0; }
        int updates = 0;
    } requester, delayed;
    UpdaterOnDemand updater(host);
    Step();
    EXPECT_TRUE(updater.RequestUpdate(requester));
    EXPECT_FALSE(updater.RequestUpdate(requester));
    object->AddComponent<UpdaterOnDemandBehaviour>()->RequestUpdate(delayed);
    Step(3);
    // The totals fit one update at the request and one for each frame after it: 1 + 3 = 4. The
    // behaviour that was only just added gives 3.
    EXPECT_EQ(requester.updates, 4);
    EXPECT_EQ(delayed.updates, 3);

    object->SetActive(false);
    object->SetActive(true);
    // Accepted anew because the deactivation dropped the earlier request; 4 + 1 + 2 makes the 7
    // below.
    EXPECT_TRUE(updater.RequestUpdate(requester));
    Step(2);
    EXPECT_FALSE(updater.RequestUpdate(requester));
    EXPECT_EQ(requester.updates, 7);
}

TEST_F(Lifetimes, RememberedComponentsAreSearchedAgainOnceDestroyed) {
    const NamedSingletonComponent<ComponentState> named("Host");
    const CachedChildComponent<ComponentState> inChildren(object);
    const CachedComponent<ComponentState> own(object);
    EXPECT_EQ(Singleton<ComponentState>::Instance(), host);
    EXPECT_EQ(named.Instance(), host);
    EXPECT_EQ(own.GetComponent(), host);

    const auto child = SceneObject::Create("Child", object)->AddComponent<ComponentState>();
    DestroyNow(host);
    EXPECT_FALSE(named.Instance());
    EXPECT_FALSE(own.GetComponent());
    EXPECT_EQ(inChildren.GetComponent(), child);
    child->Owner().SetActive(false);
    // Instance passes over the inactive child, while GetInstance still finds it.
    EXPECT_FALSE(Singleton<ComponentState>::Instance());
    EXPECT_EQ(Singleton<ComponentState>::GetInstance(), child);
}

TEST_F(Lifetimes, PlainSingletonsAndPoolsEndWithTheGame) {
    struct Service : ClassSingleton<Service> {
        int calls = 0;
    };
    ++Service::Instance().calls;
    EXPECT_EQ(Service::Instance().calls, 1);
    QevObjectPool<int>::Return(std::make_unique<int>(1));
    QevObjectPool<int>::Return(std::make_unique<int>(2));
    // Tops the pool up to three instead of adding three: it then holds 1, 2 and a fresh 0, and the
    // last one in goes out first.
    QevObjectPool<int>::Cache(3);
    EXPECT_EQ(*QevObjectPool<int>::Request(), 0);
    EXPECT_EQ(*QevObjectPool<int>::Request(), 2);

    Restart();
    EXPECT_EQ(Service::Instance().calls, 0);
    EXPECT_EQ(*QevObjectPool<int>::Request(), 0);
}

TEST_F(Lifetimes, TheCacheHandsOutInactiveCopiesAndSkipsDestroyedOnes) {
    Cache::Add(object, 0);
    // Takes the copy that Add prepared, which comes inactive, so the caller has to activate it.
    // The next request finds none left and gets an active copy.
    const auto hit = Cache::RequestObject(object, Vec3(1, 2, 0), Quat(1, 0, 0, 0));
    const auto miss = Cache::RequestObject(object);
    EXPECT_FALSE(hit->IsActive());
    EXPECT_EQ(hit->Position(), Vec3(1, 2, 0));
    EXPECT_TRUE(miss->IsActive());

    Cache::DisableAndReturnToCacheList(miss, object, 0.1f);
    Cache::DisableAndReturnToCacheList(hit, object, 0.2f);
    Run(0.3f);
    DestroyNow(hit);
    // The other copy went back last but has been destroyed, so the request passes over it.
    EXPECT_EQ(Cache::RequestObject(object, object), miss);
    EXPECT_EQ(miss->Parent(), object);

    Cache::DisableAndReturnToCacheList(miss, object, 0);
    Step(2);
    Cache::Clear();
    Step();
    EXPECT_FALSE(miss);
}

using ShuffleBag = EngineTest;

TEST_F(ShuffleBag, GivesEachElementOncePerShuffle) {
    CachedCollectionBag<int> bag;
    EXPECT_THROW(bag.Pull(), std::out_of_range);
    for (int element = 0; element < 8; ++element) bag.Add(element);
    std::vector<int> pulled{bag.Pull()};
    // Added in mid-round, so 8 has to wait: the first eight pulls give 0 to 7, and the ninth
    // reshuffles all nine.
    bag.Add(8);
    while (pulled.size() < 8) pulled.push_back(bag.Pull());
    EXPECT_EQ(pulled, bag.ShuffledOrder());
    EXPECT_FALSE(std::ranges::is_sorted(pulled));
    EXPECT_TRUE(std::ranges::is_permutation(pulled, std::vector{0, 1, 2, 3, 4, 5, 6, 7}));

    bag.Pull();
    EXPECT_EQ(bag.ShuffledOrder().size(), 9u);
    // Starts at position 1 of the given order, where index 2 selects c.
    EXPECT_EQ(CachedCollectionBag<char>::BuildPremadeBag({'a', 'b', 'c'}, {1, 2, 0}, 1).Pull(), 'c');
}

}  // namespace
