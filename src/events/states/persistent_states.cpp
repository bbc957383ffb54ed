/*
 * Creates a PersistentBoolState at the first request for its path and keeps it in a static map for
 * later ones.
 */
#include "events/states/persistent_states.h"

namespace {
struct PersistentBoolStates {
    std::map<std::string, std::unique_ptr<PersistentBoolState>> dict;
};
}  // namespace

PersistentBoolState& PersistentBoolState::At(const std::string& path, bool startValue) {
    // A new path gets a null entry here, filled just below. For a known path startValue is
    // ignored.
    auto& state = Static<PersistentBoolStates>().dict[path];
    if (!state) state.reset(new PersistentBoolState(path, startValue));
    return *state;
}

PersistentBoolState::PersistentBoolState(std::string path, bool initialValue)
    : _path(std::move(path)), _defaltValue(initialValue), _undoValue(initialValue) {
    Shared().OnChange().Register(Bind(this, &PersistentBoolState::OnValueChange));
}
