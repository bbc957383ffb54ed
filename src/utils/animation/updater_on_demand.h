#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "utils/animation/updatable_on_demand.h"

// The routines that an updater has under way, one per requester.
class UpdateRoutines : public Watchable {
public:
    enum class FirstUpdate { AtOnce, NextFrame };

    // False when the requester has a routine already. Nothing is started on a host that is inactive or gone.
    bool Start(Ref<Component> host, IUpdatableOnDemand& requester, FirstUpdate first);

private:
    // A routine has no handle yet while its first update runs.
    std::map<std::weak_ptr<IUpdatableOnDemand>, std::optional<RoutineHandle>, std::owner_less<>> _routines;
};

// Runs each requester in a routine of a host component, starting inside the request. While the host is inactive or gone
// nothing runs; a requester that was cut off that way may ask again.
class UpdaterOnDemand : public IUpdaterOnDemand {
public:
    explicit UpdaterOnDemand(Ref<Component> behaviour) : _behaviour(behaviour) {}
    bool RequestUpdate(IUpdatableOnDemand& updateRequester) override;

private:
    Ref<Component> _behaviour;
    UpdateRoutines _updating;
};

// A component that runs its requesters itself, starting in the frame after the request.
class UpdaterOnDemandBehaviour final : public Component, public IUpdaterOnDemand {
public:
    static void Describe(TypeInfo<UpdaterOnDemandBehaviour>& type);
    bool RequestUpdate(IUpdatableOnDemand& updateRequester) override;

private:
    UpdateRoutines _updating;
};

// Keeps a list that its owner advances, normally once a frame.
class ManualUpdaterOnDemand final : public IUpdaterOnDemand {
public:
    bool RequestUpdate(IUpdatableOnDemand& updateRequester) override;
    // The newest requester goes first. One that asks during the call waits for the next.
    void Update(float deltaTime);
    void Update();

private:
    std::set<std::weak_ptr<IUpdatableOnDemand>, std::owner_less<>> _updatingHash;
    std::vector<std::weak_ptr<IUpdatableOnDemand>> _updating;
};
