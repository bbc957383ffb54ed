#pragma once

#include "engine/scene/component.h"
#include "run/messages.h"

class Font;
class Label;

// Gives its label the Turkish-capable stand-in of its font while the game is in Turkish, and its own font back in
// any other language.
class AssetFontHandler : public Component {
public:
    static void Describe(TypeInfo<AssetFontHandler>& type);

    void UpdateFontAsset();

private:
    void OnStart() override;
    void SwapToTurkish();

    Ref<Label> _richTextLabel;
    Ref<Font> _originalFont;
};
