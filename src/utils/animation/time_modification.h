#pragma once

#include "events/request_key.h"

// Sets the engine's time scale from keyed requests, so that several systems can slow or stop time and each undo only
// its own. The newest request wins; with none the scale is 1.
namespace TimeModification {

void Request(float value, RequestKey key);
void Remove(const RequestKey& key);
void Clear();
// Writes the winning value, also over a scale that other code has set.
void UpdateTimeScale();

}  // namespace TimeModification
