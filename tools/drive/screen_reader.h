#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// What a player can see and reach, for the commands and bots that play by the screen.
namespace ScreenReader {
// Active and, for UI, neither faded out, scaled to nothing, masked away nor off the screen. It may still be covered.
bool IsShown(const SceneObject& object);
// The first shown object whose path ends in `tail`.
Ref<SceneObject> FindShown(std::string_view tail);

// In screen pixels.
Vec2 CenterOf(const SceneObject& object);
// Why a press on the object's centre would not reach it; nothing when it would.
std::optional<std::string> Obstacle(SceneObject& object);
// Every object on screen that a press would reach and that would act on it.
std::vector<Ref<SceneObject>> Tappable();
}  // namespace ScreenReader
