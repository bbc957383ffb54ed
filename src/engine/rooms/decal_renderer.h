#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

class Sprite;

// Draws many small sprites that never move, without an object for each. They follow the object's position only.
class DecalRenderer : public Renderer {
public:
    static void Describe(TypeInfo<DecalRenderer>& type);

    // Later ones are drawn over earlier ones.
    void Add(Ref<Sprite> sprite, const Rect& area);

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch) override;

private:
    struct Decal {
        Ref<Sprite> sprite;
        Rect area;
    };

    Rect InWorld(const Rect& area) const;

    std::vector<Decal> _decals;
    Rect _extent;
};
