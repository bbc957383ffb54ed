/*
 * Drives requesters until they have had enough, either in a routine on a host component or from a
 * list that is advanced by hand. Requesters are held weakly, so one that is destroyed simply drops
 * out. The containers compare by owner, which keeps an entry findable after its requester has
 * expired.
 */
#include "utils/animation/updater_on_demand.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(UpdaterOnDemandBehaviour) {}

namespace {

using Requester = std::weak_ptr<IUpdatableOnDemand>;

bool WantsMore(const Requester& requester, float deltaTime) {
    IUpdatableOnDemand* const target = requester.lock().get();
    return target && target->Update(deltaTime);
}

Routine RunUpdates(Requester requester, UpdateRoutines::FirstUpdate first) {
    if (first == UpdateRoutines::FirstUpdate::NextFrame) co_await NextFrame();
    while (WantsMore(requester, Time::Delta())) co_await NextFrame();
}

}  // namespace

bool UpdateRoutines::Start(Ref<Component> host, IUpdatableOnDemand& requester, FirstUpdate first) {
    // Ended routines are cleared out only here, at the next request. Entries without a handle
    // stay, as their first update is still running.
    std::erase_if(_routines, [](const auto& entry) { return entry.second && !entry.second->IsRunning(); });
    const Requester watched = Watch(requester);
    if (_routines.contains(watched)) return false;
    // True although nothing starts, because the requester had no routine. No entry is made, so it
    // is not blocked later.
    if (!host || !host->Owner().IsActive()) return true;

    const auto self = Watch(*this);
    // Entered before the routine starts, since its first update may run inside StartRoutine. A
    // repeated request from that update then finds the entry and gets false.
    _routines[watched] = std::nullopt;
    const RoutineHandle routine = host->StartRoutine(RunUpdates(watched, first));
    // The first update may have destroyed this updater, and the map with it.
    if (!self.expired()) _routines[watched] = routine;
    return true;
}

bool UpdaterOnDemand::RequestUpdate(IUpdatableOnDemand& updateRequester) {
    return _updating.Start(_behaviour, updateRequester, UpdateRoutines::FirstUpdate::AtOnce);
}

bool UpdaterOnDemandBehaviour::RequestUpdate(IUpdatableOnDemand& updateRequester) {
    return _updating.Start(this, updateRequester, UpdateRoutines::FirstUpdate::NextFrame);
}

bool ManualUpdaterOnDemand::RequestUpdate(IUpdatableOnDemand& updateRequester) {
    const Requester requester = Watch(updateRequester);
    // The set turns duplicates away, while the vector keeps the order of the requests.
    if (!_updatingHash.insert(requester).second) return false;
    _updating.push_back(requester);
    return true;
}

void ManualUpdaterOnDemand::Update(float deltaTime) {
    const auto self = Watch(*this);
    for (size_t index = _updating.size(); index-- > 0;) {
        // A copy, because the update may request more and make the vector reallocate.
        const Requester requester = _updating.at(index);
        const bool more = WantsMore(requester, deltaTime);
        if (self.expired()) return;
        if (more) continue;
        // Both containers must lose the entry, or the requester could never be added again. Until
        // then, a request from its own update returns false.
        _updatingHash.erase(requester);
        _updating.erase(_updating.begin() + static_cast<ptrdiff_t>(index));
    }
}

void ManualUpdaterOnDemand::Update() { Update(Time::Delta()); }
