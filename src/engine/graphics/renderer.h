#pragma once

#include "engine/graphics/sorting_group.h"

class Material;
class SpriteBatch;

// A component that is seen. While it is active and enabled, and its bounds touch the view, it is asked to draw once a
// frame, in its turn. Frames that nobody looks at draw nothing, so Draw must not change the game.
class Renderer : public Sortable {
public:
    static void Describe(TypeInfo<Renderer>& type);
    Renderer();
    ~Renderer() override;

    virtual Rect WorldBounds() const = 0;
    // The batch comes with this renderer's material set.
    virtual void Draw(SpriteBatch& batch) = 0;
    // An overlay draws in screen pixels, over the world and its screen effect, with or without a camera. It is never
    // culled and belongs to no sorting group.
    virtual bool IsOverlay() const { return false; }

    // This renderer's own copy of its material, made on first use: changing it changes no other object.
    Ref<Material> GetMaterial();
    // The material that it draws with, which others may share. Empty means plain.
    Ref<Material> SharedMaterial() const;
    void SetMaterial(Ref<Material> material);

private:
    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
};
