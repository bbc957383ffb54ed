#pragma once

#include "engine/scene/component.h"

class Label;

// Keeps a label drawn inside a masked area with fixed stencil settings, written to its material once they drift.
class ForceRichTextStencilValues : public Component {
public:
    static void Describe(TypeInfo<ForceRichTextStencilValues>& type);

private:
    void LateUpdate() override;

    Ref<Label> Renderer;
    int Stencil = 0;
    int StencilComp = 0;
    int StencilOp = 0;
    int StencilReadMask = 0;
    int StencilWriteMask = 0;
};
