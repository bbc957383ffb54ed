#pragma once

#include "engine/scene/component.h"

class Sortable;

// One sprite, and the object whose height decides what it is drawn over.
struct OrderableSpriteRenderer {
    static void Describe(TypeInfo<OrderableSpriteRenderer>& type);

    Ref<Sortable> SpriteRenderer;  // Or the sorting group of a body that is several sprites.
    Ref<SceneObject> TransformReference;
    int PositionOffset = 0;
};

// Keeps an object's sprites in front of whatever stands higher on the screen. Static scenery is ordered once, when it
// starts; everything else every frame, by the SpriteOrderSystem.
class OrderableSpriteEntity : public Component {
public:
    static void Describe(TypeInfo<OrderableSpriteEntity>& type);

    std::vector<OrderableSpriteRenderer>& OrderableSpriteRenderers() { return _orderableSpriteRenderers; }
    void SetDepth();

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<OrderableSpriteRenderer> _orderableSpriteRenderers;
    // Orders itself too, which is what a scene without the system needs.
    bool _useUpdate = false;
    bool _static = false;
};
