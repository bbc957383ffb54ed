#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

class RectTransform;

// Ties a controller's properties to the objects and fields under one animator. A pose is one number per property.
// Only numbers that changed are written, so a part that stands still costs next to nothing and code may move it.
class PoseWriter {
public:
    // `rest` holds the pose at rest as far as it is known; what is missing is read from the objects and added.
    PoseWriter(SceneObject& root, std::span<const AnimatedProperty> properties, std::vector<float>& rest);

    void Write(std::span<const float> pose);

private:
    struct Binding {
        const AnimatedProperty* property;
        Ref<SceneObject> object{};
        Ref<Component> component{};
        // A widget is moved relative to its anchors, so that it keeps its place when the window changes.
        Ref<RectTransform> rect{};
        ptrdiff_t fieldOffset = 0;  // from the component
        float shown = 0;
        Vec2 tilt{0, 0};  // the turn out of the plane, which clips leave alone
        std::shared_ptr<void> restChoice{};

        void* Field() const;
        Vec3 Position() const;
        void SetPosition(Vec3 position) const;
        float Read();
        void Write(float value) const;
    };

    std::vector<Binding> _bindings;
};
