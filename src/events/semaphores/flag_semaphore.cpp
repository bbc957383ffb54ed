/*
 * Keeps the holders of each name and announces when the first arrives or the last leaves. An
 * emptied name stays in the map until its release is announced.
 */
#include "events/semaphores/flag_semaphore.h"

#include <algorithm>

void FlagSemaphore::Lock(std::string lockName, const RequestKey& activator) {
    std::vector<RequestKey>& holders = _activators[lockName];
    if (std::ranges::find(holders, activator) != holders.end()) return;
    holders.push_back(activator);
    if (holders.size() == 1) _changeStateEvent.Trigger(lockName, true);
}

void FlagSemaphore::Release(std::string lockName, const RequestKey& releaser) {
    auto lock = _activators.find(lockName);
    // With two holders, the first release leaves one and announces nothing.
    if (lock == _activators.end() || std::erase(lock->second, releaser) == 0 || !lock->second.empty()) return;
    if (!AnnounceRelease(lockName)) return;
    // A listener may have locked the name again, or cleared it.
    lock = _activators.find(lockName);
    if (lock != _activators.end() && lock->second.empty()) _activators.erase(lock);
}

void FlagSemaphore::Clear() {
    std::vector<std::string> names;
    // Listeners may change the map during the announcements, so the loop below runs over copies.
    for (const auto& [name, holders] : _activators) names.push_back(name);
    for (const std::string& name : names) {
        _activators[name].clear();
        if (!AnnounceRelease(name)) return;
    }
    _activators.clear();
}

bool FlagSemaphore::AnnounceRelease(const std::string& lockName) {
    // Taken before the event, since afterwards `this` may be gone.
    const auto self = Watch(*this);
    _changeStateEvent.Trigger(lockName, false);
    return !self.expired();
}
