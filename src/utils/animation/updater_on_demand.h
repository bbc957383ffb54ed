#pragma once

#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "utils/animation/updatable_on_demand.h"

// The requesters that an updater is running.
using UpdatingSet = std::set<std::weak_ptr<IUpdatableOnDemand>, std::owner_less<>>;

// Runs each requester in a routine of a host component, starting inside the request. While the host is inactive or gone
// nothing runs; a requester that was cut off that way may ask again.
class UpdaterOnDemand : public IUpdaterOnDemand {
public:
    explicit UpdaterOnDemand(Ref<Component> behaviour) : _behaviour(behaviour) {}
    bool RequestUpdate(IUpdatableOnDemand& updateRequester) override;

private:
    Ref<Component> _behaviour;
    std::shared_ptr<UpdatingSet> _updating = std::make_shared<UpdatingSet>();
};

// A component that runs its requesters itself, starting in the frame after the request.
class UpdaterOnDemandBehaviour final : public Component, public IUpdaterOnDemand {
public:
    static void Describe(TypeInfo<UpdaterOnDemandBehaviour>& type);
    bool RequestUpdate(IUpdatableOnDemand& updateRequester) override;

private:
    std::shared_ptr<UpdatingSet> _updating = std::make_shared<UpdatingSet>();
};

// Keeps a list that its owner advances, normally once a frame.
class ManualUpdaterOnDemand final : public IUpdaterOnDemand {
public:
    bool RequestUpdate(IUpdatableOnDemand& updateRequester) override;
    // The newest requester goes first. One that asks during the call waits for the next.
    void Update(float deltaTime);
    void Update();

private:
    UpdatingSet _updatingHash;
    std::vector<std::weak_ptr<IUpdatableOnDemand>> _updating;
};
