/*
 * Lets renderers share a material until one asks for its own copy, which then takes precedence
 * until another is set.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Renderer) {
    BASE(Sortable);
    FIELD_AS("material", _material);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Ref<Material> Renderer::GetMaterial() {
    if (!_ownMaterial) _ownMaterial = Material::CopyOf(_material);
    return _ownMaterial.get();
}

Ref<Material> Renderer::SharedMaterial() const { return _ownMaterial ? _ownMaterial.get() : _material; }

void Renderer::SetMaterial(Ref<Material> material) {
    // Going on would destroy the very copy that is being set.
    if (_ownMaterial && material == _ownMaterial.get()) return;
    _material = material;
    _ownMaterial.reset();
}
