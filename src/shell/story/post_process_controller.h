#pragma once

#include "engine/audio/sound_path.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Image;
class Material;
class Sprite;

// The look of a memory: the camera's screen effect tinted by a colour table, a vignette over the screen, and the
// snapshot that muffles the mix. One per scene; a second one removes itself.
class PostProcessController : public Component {
public:
    static void Describe(TypeInfo<PostProcessController>& type);
    // The scene's controller. Logs an error when there is none.
    static Ref<PostProcessController> Instance();

    // `onComplete` comes when the change has been made, or at once when there is nothing to change.
    void SetFlashback(bool enable, Action<> onComplete = {});
    void SetLUT(Ref<Sprite> texture);
    // Back to the plain look.
    void ClearAll();
    bool IsFlashbackEnabled() const { return _isFlashbackEnabled; }

private:
    void OnCreate() override;
    void SetFlashbackFromStory(bool enable) { SetFlashback(enable); }

    Ref<Material> _material;
    Ref<Image> _vignette;
    float _tweenDuration = 0.6f;
    SoundPath _defaultSnapshot;
    bool _isFlashbackEnabled = false;
};
