#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class Image;
class Sprite;

// The game's logo in one language.
class LogoData : public Asset {
public:
    static void Describe(TypeInfo<LogoData>& type);

    const std::string& Culture() const { return _culture; }
    Ref<Sprite> CultureLogo() const { return _cultureLogo; }

private:
    std::string _culture;
    Ref<Sprite> _cultureLogo;
};

// Shows the logo of the chosen language; the first logo, the English one, for any other. It follows a change of
// language in the options.
class LogoSelector : public Component {
public:
    static void Describe(TypeInfo<LogoSelector>& type);

    void Relocalize();

private:
    void OnStart() override;
    void OnEnable() override { Relocalize(); }

    Ref<Image> _logoImage;
    std::vector<Ref<LogoData>> _logoDatas;
};
