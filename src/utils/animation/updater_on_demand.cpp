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

// Lists a requester for as long as its routine exists, however that ends.
class Listing {
public:
    Listing(std::shared_ptr<UpdatingSet> set, Requester requester)
        : _set(std::move(set)), _requester(std::move(requester)) {
        _set->insert(_requester);
    }
    Listing(const Listing&) = delete;
    ~Listing() { _set->erase(_requester); }

private:
    std::shared_ptr<UpdatingSet> _set;
    Requester _requester;
};

Routine RunUpdates(std::shared_ptr<UpdatingSet> updating, Requester requester, bool waitFirst) {
    const Listing listing(updating, requester);
    if (waitFirst) co_await NextFrame();
    while (WantsMore(requester, Time::Delta())) co_await NextFrame();
}

}  // namespace

bool UpdaterOnDemand::RequestUpdate(IUpdatableOnDemand& updateRequester) {
    const Requester requester = Watch(updateRequester);
    if (_updating->contains(requester)) return false;
    if (_behaviour && _behaviour->Owner().IsActive()) _behaviour->StartRoutine(RunUpdates(_updating, requester, false));
    return true;
}

bool UpdaterOnDemandBehaviour::RequestUpdate(IUpdatableOnDemand& updateRequester) {
    const Requester requester = Watch(updateRequester);
    if (_updating->contains(requester)) return false;
    StartRoutine(RunUpdates(_updating, requester, true));
    return true;
}

bool ManualUpdaterOnDemand::RequestUpdate(IUpdatableOnDemand& updateRequester) {
    const Requester requester = Watch(updateRequester);
    if (!_updatingHash.insert(requester).second) return false;
    _updating.push_back(requester);
    return true;
}

void ManualUpdaterOnDemand::Update(float deltaTime) {
    const auto self = Watch(*this);
    for (size_t index = _updating.size(); index-- > 0;) {
        const Requester requester = _updating.at(index);
        const bool more = WantsMore(requester, deltaTime);
        if (self.expired()) return;
        if (more) continue;
        _updatingHash.erase(requester);
        _updating.erase(_updating.begin() + static_cast<ptrdiff_t>(index));
    }
}

void ManualUpdaterOnDemand::Update() { Update(Time::Delta()); }
