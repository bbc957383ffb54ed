#pragma once

#include <vector>

#include "engine/core/ref.h"

class SceneObject;
class SpriteRenderer;

// A body is a rig of sprites. What turns, flashes and vanishes with the character hangs under its child "Facing";
// the shadow lies beside that.
namespace BodyParts {
// Empty for a body that is a single sprite.
Ref<SceneObject> Facing(SceneObject& body);
// Those under "Facing" or, without one, all of the body's; hidden parts too.
std::vector<Ref<SpriteRenderer>> Renderers(SceneObject& body);
// Whether the sprite shows mirrored, by its own flag or by its rig.
bool IsMirrored(const SpriteRenderer& renderer);
}  // namespace BodyParts
