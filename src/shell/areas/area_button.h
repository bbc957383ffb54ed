#pragma once

#include "engine/scene/component.h"

class Image;

// Makes a picture on the map swell and darken a little while the pointer is on it. Content wires the two calls.
class AreaButton : public Component {
public:
    static void Describe(TypeInfo<AreaButton>& type);

    Ref<Collider> GetCollider() const { return _collider; }
    void SetCollider(Ref<Collider> value) { _collider = value; }

    void Focus();
    void Unfocus();

private:
    void OnCreate() override;
    void TurnTo(float scale, Color color);

    Ref<Image> _image;
    Ref<Collider> _collider;
};
