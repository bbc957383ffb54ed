/*
 * Rewrites a label's stencil settings late in the frame when its material no longer holds them.
 */
#include "shell/fonts/force_rich_text_stencil_values.h"

#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"

REGISTER_TYPE(ForceRichTextStencilValues) {
    FIELD(Renderer);
    FIELD(Stencil);
    FIELD(StencilComp);
    FIELD(StencilOp);
    FIELD(StencilReadMask);
    FIELD(StencilWriteMask);
}

void ForceRichTextStencilValues::LateUpdate() {
    if (!Renderer) return;
    // Fetched every frame, so a material that has been replaced is noticed too.
    const Ref<Material> material = Renderer->GetMaterial();
    // Only _Stencil is compared; the other four values are written along with it and not checked
    // themselves.
    if (!material || static_cast<int>(material->GetFloat("_Stencil")) == Stencil) return;
    material->SetFloat("_Stencil", static_cast<float>(Stencil));
    material->SetFloat("_StencilComp", static_cast<float>(StencilComp));
    material->SetFloat("_StencilOp", static_cast<float>(StencilOp));
    material->SetFloat("_StencilReadMask", static_cast<float>(StencilReadMask));
    material->SetFloat("_StencilWriteMask", static_cast<float>(StencilWriteMask));
}
