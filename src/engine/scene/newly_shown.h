#pragma once

class SceneObject;

// What code has just shown: a popup that comes up a moment before a tap must not take the tap the player aimed at what
// lay under it. The pointer leaves presses alone on anything shown within the last moment, as FreshPress does for keys.
namespace NewlyShown {
inline constexpr float Seconds = 0.3f;

// Called when an object is set active and shows with it.
void Note(const SceneObject& object);
// Whether it, or one of its parents, was shown within the last `Seconds` of unscaled time.
bool IsNew(const SceneObject& object);
// Takes presses at once: what the player's own touch has just brought up, such as the run's touch controls.
void Forget(const SceneObject& object);
}  // namespace NewlyShown
