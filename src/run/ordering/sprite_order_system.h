#pragma once

#include "engine/scene/component.h"

class OrderableSpriteEntity;

// The world is seen at a slant, so what stands lower on the screen is drawn later. This orders all the moving sprites
// of a scene in one loop.
class SpriteOrderSystem : public Component {
public:
    static void Describe(TypeInfo<SpriteOrderSystem>& type);
    // The first one created; empty in a scene without one.
    static Ref<SpriteOrderSystem> Instance();
    // The drawing order of something that stands where this object is.
    static int OrderAt(const SceneObject& reference) { return ToInt(-100 * reference.Position().y); }

    void AddSpriteEntity(Ref<OrderableSpriteEntity> entity) { _spritesEntities.push_back(entity); }
    void RemoveSpriteEntity(Ref<OrderableSpriteEntity> entity) { std::erase(_spritesEntities, entity); }

private:
    void OnCreate() override;
    void LateUpdate() override;

    std::vector<Ref<OrderableSpriteEntity>> _spritesEntities;
};
