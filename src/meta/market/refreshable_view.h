#pragma once

// What shows something that a refreshable renews, and can draw it again from the current data.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};
