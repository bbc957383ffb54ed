#pragma once

#include "events/watchable.h"

// Something that needs a call every frame, but only for a while.
class IUpdatableOnDemand : public virtual Watchable {
public:
    // True to be called again in the next frame.
    virtual bool Update(float delta) = 0;
};

// Calls a requester once a frame, with the scaled frame time, until it is done or destroyed.
class IUpdaterOnDemand : public virtual Watchable {
public:
    // True when the requester was not being updated already.
    virtual bool RequestUpdate(IUpdatableOnDemand& updateRequester) = 0;
};
