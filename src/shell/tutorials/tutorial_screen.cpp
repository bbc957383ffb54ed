#include "shell/tutorials/tutorial_screen.h"

#include "combat/characters/character_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/input/keyboard_layout.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/messages.h"
#include "shell/tutorials/tutorial_data.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {
// The fire button closes the popup too; a tap that was meant for a shot, just as the popup came, does not.
constexpr float CloseByButtonAfter = 0.5f;

// The key's name as a literal of a text expression, which cannot hold these signs.
std::string NameOf(EKey key) {
    const std::string name = KeyboardLayouts::Current().NameOf(key);
    return name.find_first_of("&()<>") == std::string::npos ? name : EnumName(key);
}

Ref<CharacterDataController> Player() {
    const Ref<GameplaySceneInitializer> run = GameplaySceneInitializer::Instance();
    return run ? run->PlayerData() : Ref<CharacterDataController>();
}
}  // namespace

REGISTER_TYPE(TutorialScreen) {
    FIELD(_sprite);
    FIELD(_text);
    FIELD(_keycap);
    FIELD(_close);
    FIELD(_page);
    FIELD(animator);
    FIELD(_animationTime);
    FIELD(OnEnd);
    METHOD(Close);
    METHOD(Dismiss);
}

void TutorialScreen::OnStart() {
    _close->OnClick().AddListener(Bind(this, &TutorialScreen::Close));
    _closeTutorialButton = "XAndroid";
    // Fire held from the fight behind the popup does not close it.
    _closePress = FreshPress(_closeTutorialButton);
    _closePress.Reset();
}

void TutorialScreen::Update() {
    if (_closeTutorialButton.empty()) return;
    const bool pressed = _closePress.Down();
    if (pressed && Time::UnscaledNow() - _shownAt >= CloseByButtonAfter) Close();
}

WiredEvent<>& TutorialScreen::Show(const TutorialDataPair& data, bool pauseTime, bool hasExtraValues,
                                   const std::string& extraValues) {
    _shownAt = Time::UnscaledNow();
    if (animator) animator->Play("Show");
    if (pauseTime) StartRoutine(PauseTimer());
    if (_sprite && data.Sprite) _sprite->SetSprite(data.Sprite);
    // The keys are the text's first values, the extra ones come after.
    std::string expression = data.Localization;
    for (const TutorialKeycap& keycap : data.Keys) expression += "&<" + NameOf(keycap.Key) + ">";
    if (hasExtraValues) expression += "&<" + extraValues + ">";
    if (_text) _text->SetTextCode(expression);
    ShowKeycaps(data.Keys);
    if (data.Key == ETutorialKey::gundexArrow) {
        OnAccepted.AddListener(Bind([] { RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::gundex}); }));
    }
    return OnEnd;
}

void TutorialScreen::ShowAsPage(int page, int pages) {
    if (_page) {
        _page->Owner().SetActive(pages > 1);
        _page->SetText(Format("{0}/{1}", page, pages));
    }
    if (page <= 1) return;
    for (const auto& popIn : Owner().GetComponentsInChildren<PopIn>()) CompleteTweens(Ref<SceneObject>(popIn->Owner()));
    if (animator) animator->PlayFrom("Show", 1);
}

void TutorialScreen::ShowKeycaps(const std::vector<TutorialKeycap>& keys) {
    if (!_keycap || !_sprite) return;
    const Vec2 picture = RectTransform::Of(_sprite->Owner())->Size();
    for (const TutorialKeycap& keycap : keys) {
        const Ref<Label> letter = Instantiate(_keycap, Ref<SceneObject>(_sprite->Owner()));
        const Vec2 at(keycap.At.x / picture.x, 1 - keycap.At.y / picture.y);
        const Ref<RectTransform> rect = RectTransform::Of(letter->Owner());
        rect->SetAnchors(at, at);
        rect->SetAnchoredPosition({0, 0});
        letter->SetFontSize(keycap.Size);
        letter->SetText(NameOf(keycap.Key));
        letter->Owner().SetActive(true);
    }
}

Routine TutorialScreen::PauseTimer() {
    // Only a run has a game to stop. A popup asked for in a run that comes up elsewhere (the run ended before its
    // turn) would stop the menu's clock, and with it whatever waits there on game time.
    const Ref<CharacterDataController> player = Player();
    if (!player) co_return;
    player->CanMove.Block(this);
    _holdsPlayer = true;
    co_await Seconds(_animationTime);
    Time::SetScale(0);
    _pausedTime = true;
}

void TutorialScreen::ReleasePlayer() {
    if (!std::exchange(_holdsPlayer, false)) return;
    if (const Ref<CharacterDataController> player = Player()) player->CanMove.Release(this);
}

void TutorialScreen::Close() { End(true); }

void TutorialScreen::Dismiss() { End(false); }

void TutorialScreen::End(bool accepted) {
    if (std::exchange(_closed, true)) return;
    StopAllRoutines();
    ReleasePlayer();
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    if (accepted) OnAccepted.Invoke();
    OnEnd.Invoke();
    // It lets go of the clock only if it stopped it: whatever else stopped it keeps it stopped.
    if (_pausedTime) Time::SetScale(1);
    Destroy(Owner());
}

void TutorialScreen::OnDestroy() {
    if (_closed) return;
    // Gone with its scene: what it held must not stay held.
    ReleasePlayer();
    if (_pausedTime) Time::SetScale(1);
    OnLost.Invoke();
}
