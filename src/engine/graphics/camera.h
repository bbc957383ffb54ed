#pragma once

#include "engine/scene/component.h"

class Material;

// Looks straight down on the world from its object's place. The screen's height spans twice its size.
class Camera : public Component {
public:
    static void Describe(TypeInfo<Camera>& type);
    // The one that draws: the youngest that is active and enabled. Empty when there is none.
    static Ref<Camera> Main();

    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // A material whose "_LUT" recolours the whole world by its "_Contribution".
    const Ref<Material>& ScreenEffect() const { return _screenEffect; }
    void SetScreenEffect(Ref<Material> material) { _screenEffect = material; }
    // Shifts the view without moving the object.
    void SetShake(Vec2 offset) { _shake = offset; }

    float Aspect() const;
    // Takes the screen, from -1 to 1 both ways, to the world.
    Affine View() const;
    Rect VisibleArea() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1), the screen likewise in pixels. z is the distance in
    // front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;

private:
    void OnCreate() override;

    float _size = 5;
    Color _background = Color::Black;
    Ref<Material> _screenEffect;
    Vec2 _shake{0, 0};
};
