/*
 * Keeps sprites with rectangles relative to the owner and draws those in view, in the order they
 * were added. Add widens _extent each time, so WorldBounds needs no walk through the list.
 */
#include "engine/rooms/decal_renderer.h"

#include <glm/common.hpp>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(DecalRenderer) { BASE(Renderer); }

void DecalRenderer::Add(Ref<Sprite> sprite, const Rect& area) {
    _decals.push_back({sprite, area});
    _extent = Rect::FromCorners(glm::min(_extent.Min(), area.Min()), glm::max(_extent.Max(), area.Max()));
}

Rect DecalRenderer::InWorld(const Rect& area) const {
    const Vec2 origin = Owner().Position2D();
    return {origin.x + area.x, origin.y + area.y, area.width, area.height};
}

Rect DecalRenderer::WorldBounds() const { return InWorld(_extent); }

void DecalRenderer::Draw(SpriteBatch& batch) {
    for (const Decal& decal : _decals) {
        // Worked out anew for each draw, so decals follow an owner that has moved.
        const Rect area = InWorld(decal.area);
        if (area.Overlaps(batch.Visible())) batch.Draw(decal.sprite.Get(), area, Color::White);
    }
}
