/*
 * Finds the sprites of a body and tells which way they show.
 */
#include "combat/characters/body_parts.h"

#include "engine/graphics/sprite_renderer.h"

Ref<SceneObject> BodyParts::Facing(SceneObject& body) { return body.Find("Facing"); }

std::vector<Ref<SpriteRenderer>> BodyParts::Renderers(SceneObject& body) {
    const auto facing = Facing(body);
    return (facing ? *facing : body).GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
}

// A negative cross product means a mirrored rig; a flipped sprite in such a rig shows unmirrored
// again.
bool BodyParts::IsMirrored(const SpriteRenderer& renderer) {
    const Affine& place = renderer.Owner().ToWorld();
    return renderer.FlipX() != (Cross(ToVec2(place.x), ToVec2(place.y)) < 0);
}
