/*
 * Makes the credits' lines one per frame, then moves their container until it has passed, and
 * leaves through the animator or by a held skip. Update drives the movement and does nothing but
 * set the time scale until MakeTexts sets _animate. Two flags keep the steps single:
 * _hasTriggeredEnd for the animator's trigger and _hasTriggeredFinish for leaving. The time scale
 * is global, so it goes back to 1 on leaving and on destruction.
 */
#include "shell/story/credits_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "run/loading/global_loading_manager.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(CreditsScreen) {
    FIELD(_localizationEntries);
    FIELD(_scrollSpeed);
    FIELD(_animator);
    FIELD(_container);
    FIELD(_titlePrefab);
    FIELD(_namePrefab);
    FIELD(_spacePrefab);
    FIELD(_nextSceneName);
    FIELD(_skipTime);
    FIELD(_skipFill);
    METHOD(StartSkip);
    METHOD(StopSkip);
    METHOD(Skip);
}

void CreditsScreen::OnStart() {
    MusicManager::Instance().PlayMusic(Sound::Instance()->CreditsMusic);
    StartRoutine(MakeTexts());
}

// The scene may be replaced from outside while a finger speeds it up.
void CreditsScreen::OnDestroy() { Time::SetScale(1); }

// The keys count from 1, so 10 entries read credits1 to credits10 over ten frames.
Routine CreditsScreen::MakeTexts() {
    for (int line = 1; line <= _localizationEntries; ++line) {
        AddLine(RosettaStone::Interpret(fmt::format("credits{}", line)));
        co_await NextFrame();
    }
    // Read once the last line is made and before _animate lets Update move the container, since
    // Scroll measures its way from here.
    _startPosY = _container->AnchoredPosition().y;
    _animate = true;
}

void CreditsScreen::AddLine(const std::string& text) {
    const Ref<SceneObject> list = _container->Owner();
    if (text == "SPACE") {
        Instantiate(_spacePrefab, list);
    } else if (text.starts_with("<b>")) {
        // "<b>Art</b>" becomes "Art": the marks only choose the title's template and are not
        // shown.
        Instantiate(_titlePrefab, list)->GetComponent<Label>()->SetText(Replace(Replace(text, "<b>", ""), "</b>", ""));
    } else {
        Instantiate(_namePrefab, list)->GetComponent<Label>()->SetText(text);
    }
}

void CreditsScreen::Update() {
    constexpr float FastForward = 5;
    // Set again in each frame, so letting go brings back 1. Once leaving has begun, a touch no
    // longer counts.
    Time::SetScale(Input::PrimaryPointer().held && !_hasTriggeredFinish ? FastForward : 1);
    if (!_animate) return;
    Scroll();
    // The loading cover drops a request while it is still opening on this scene.
    if (_hasTriggeredFinish || GlobalLoadingManager::Instance()->IsLoading()) return;
    if (_animator->CurrentState() == "Finish") return Finish();

    // Holding the control is a touch too, so scaled time would fill the gauge five times as fast.
    _skipFill->SetFillAmount(_skip.Advance(Time::UnscaledDelta(), _skipTime));
    if (_skipFill->FillAmount() >= 1) Skip();
}

void CreditsScreen::Scroll() {
    // The delta is scaled, so at speed 100 a frame of 0.02 seconds moves 2 units, and 10 while
    // touched.
    const Vec2 position = _container->AnchoredPosition() + Vec2(0, _scrollSpeed * Time::Delta());
    _container->SetAnchoredPosition(position);
    // A list 3000 high in a parent 1000 high must move more than 4000 units. The distance is taken
    // as absolute, so a negative speed comes to an end as well.
    const float wholeWay = _container->Size().y + _container->ParentRect()->Size().y;
    if (_hasTriggeredEnd || std::abs(position.y - _startPosY) <= wholeWay) return;
    _hasTriggeredEnd = true;
    _animator->SetTrigger("end");
}

// Only a skip stops the music here; the ending through the animator does not.
void CreditsScreen::Skip() {
    Finish();
    MusicManager::Instance().Stop(true);
}

void CreditsScreen::Finish() {
    Time::SetScale(1);
    // Update checks this flag before it looks at the animator or the gauge, so it makes no second
    // request.
    _hasTriggeredFinish = true;
    const auto loading = GlobalLoadingManager::Instance();
    loading->GoToMenuFromCredits() ? loading->GoToMenu() : loading->GoToSpecificScene(EnumName(_nextSceneName));
}
