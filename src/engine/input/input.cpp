/*
 * Answers the game's questions from one shared InputState, which the hook in the Input phase
 * brings up to date. Named buttons and axes are looked up in the InputBindings asset and merged
 * from their keys and gamepad buttons on each call, while key and pointer queries read the state
 * directly. SetTextInput mutes only the keys behind named controls.
 */
#include "engine/input/input.h"

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_state.h"

namespace {

struct InputSettings {
    Ref<InputBindings> bindings = Resources::Load<InputBindings>("InputBindings");
    bool isTyping = false;
    // The frame in which a text field let go of the caret. The Return or Escape that did it is the field's alone.
    int64_t typingEnded = -1;
};

const InputState& State() { return Static<InputState>(); }
const InputBindings& Bindings() { return *Static<InputSettings>().bindings; }

// Polling comes first, so that events which have just arrived count in this frame. A headless run
// polls no devices but still begins the frame, for events queued by other means.
const FrameHook readInput(Phase::Input, 0, [] {
    if (!Application::Settings().headless) Static<InputDevices>().Poll();
    Static<InputState>().BeginFrame();
});

template <class Map>
const typename Map::mapped_type* FindBinding(const Map& bindings, std::string_view name) {
    const auto found = bindings.find(name);
    if (found != bindings.end()) return &found->second;
    Log::ErrorOnce(fmt::format("InputBindings has no button or axis \"{}\"", name));
    return nullptr;
}

ButtonState Read(const ButtonBinding& binding) {
    ButtonState any;
    const InputSettings& settings = Static<InputSettings>();
    // A skipped key loses its wasHeld along with held, so one that is down when typing starts
    // gives no release, and one still down afterwards gives no press.
    if (!settings.isTyping && settings.typingEnded != Time::Frame()) {
        for (const EKey key : binding.keys) any |= State().Key(key);
    }
    for (const EPadButton button : binding.pad) any |= State().PadButton(button);
    return any;
}

ButtonState ReadButton(std::string_view name) {
    const ButtonBinding* binding = FindBinding(Bindings().buttons, name);
    return binding ? Read(*binding) : ButtonState{};
}

// The dead zone is round, so that a stick held near an axis does not snap to it.
float ReadStick(EPadAxis axis) {
    const bool isLeft = axis == EPadAxis::LeftX || axis == EPadAxis::LeftY;
    const float tilt = Length(Vec2(State().PadAxis(isLeft ? EPadAxis::LeftX : EPadAxis::RightX),
                                   State().PadAxis(isLeft ? EPadAxis::LeftY : EPadAxis::RightY)));
    // With a dead zone of 0.2, a stick at (0.36, 0.48) has a tilt of 0.6, half way from 0.2 to 1,
    // so its x reads 0.36 / 0.6 * 0.5 = 0.3. A centred stick would divide by zero.
    return tilt > 0 ? State().PadAxis(axis) / tilt * InverseLerp(Bindings().deadZone, 1, tilt) : 0;
}

}  // namespace

bool Input::GetButton(std::string_view name) { return ReadButton(name).held; }
bool Input::GetButtonDown(std::string_view name) { return ReadButton(name).Pressed(); }
bool Input::GetButtonUp(std::string_view name) { return ReadButton(name).Released(); }

float Input::GetAxis(std::string_view name) {
    const AxisBinding* binding = FindBinding(Bindings().axes, name);
    if (!binding) return 0;
    // Opposite buttons held together cancel to 0.
    const int pull = Read(binding->positive).held - Read(binding->negative).held;
    return pull == 0 && binding->stick ? ReadStick(*binding->stick) : static_cast<float>(pull);
}

bool Input::GetKey(EKey key) { return State().Key(key).held; }
bool Input::GetKeyDown(EKey key) { return State().Key(key).Pressed(); }
bool Input::GetKeyUp(EKey key) { return State().Key(key).Released(); }
bool Input::GetKeyTyped(EKey key) { return State().KeyTyped(key); }

std::span<const Pointer> Input::Pointers() { return State().Pointers(); }
EInputDevice Input::LastDevice() { return State().LastDevice(); }
// The mouse is never erased from the front of the list, so this is valid with no fingers too.
std::span<const Pointer> Input::Touches() { return Pointers().subspan(1); }
Pointer Input::Mouse() { return Pointers().front(); }
Pointer Input::PrimaryPointer() { return Touches().empty() ? Mouse() : Touches().front(); }
bool Input::GetMouseButtonDown(EMouseButton button) { return State().MouseButton(button).Pressed(); }
Vec2 Input::Wheel() { return State().Wheel(); }

void Input::SetTextInput(bool active) {
    InputSettings& settings = Static<InputSettings>();
    // Only a change from on to off marks the frame; turning off what is already off must not mute
    // the keys.
    if (settings.isTyping && !active) settings.typingEnded = Time::Frame();
    settings.isTyping = active;
    if (!Application::Settings().headless) InputDevices::SetTextInput(active);
}

const std::string& Input::TypedText() { return State().TypedText(); }

void Input::AddEventFilter(std::function<bool(const SDL_Event&)> filter) {
    Static<InputDevices>().AddFilter(std::move(filter));
}
