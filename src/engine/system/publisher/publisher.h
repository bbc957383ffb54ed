#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

struct PublisherLocale {
    std::string language;  // Such as "es"; Chinese is "zh-Hant" or "zh-Hans".
    std::string country;   // Such as "MX"; may be empty.

    // Takes "es-MX" as well as "es_MX.UTF-8".
    static PublisherLocale Parse(std::string_view name);
};

struct PublisherProfile {
    std::string gamerProfileId;
    PublisherLocale locale;
};

struct PublisherState {
    std::optional<PublisherProfile> currentProfile;
};

// What the platform tells the game. Each notice comes at the start of a frame, never inside a call of the game's.
class PublisherEventReceiver {
public:
    virtual ~PublisherEventReceiver() = default;
    virtual void OnUiVisible() = 0;
    virtual void OnUiHidden() = 0;
    virtual void OnUserStateChange(const PublisherState& state) = 0;
};

// The publisher's platform, played locally: who the player is, and the access button, which opens a small overlay for
// switching profile. A profile's saves are in CloudSlots.
namespace Publisher {
void RegisterEventReceiver(std::shared_ptr<PublisherEventReceiver> receiver);
// Answered by a user-state change on the next frame.
void CheckUser();

void ShowAccessButton();
void HideAccessButton();
bool IsAccessButtonShown();

// What the overlay does for the player.

void OpenOverlay();
void CloseOverlay();
// Closes the overlay and, from the next frame, makes this the current profile, which need not exist yet. An id that
// is not valid signs the player out.
void SwitchProfile(const std::string& id);
// Empty while nobody is signed in.
std::string CurrentProfileId();
// The current profile and every other that has been used with this cloud folder, sorted.
std::vector<std::string> ProfileIds();
// Profile and slot ids name files, so they must be short and hold no separator, control character or leading dot, and
// a profile's file name must leave room for the endings put after it.
bool IsValidId(std::string_view id);
// A profile's id as it stands in a file name: separators, control characters and percent signs are written as "%XX",
// percent signs too so that no two ids share a file.
std::string FileNameOf(std::string_view id);

// For the platform's services: runs `answer` at the start of the next frame, in the order of asking.
void AnswerLater(Action<> answer);
}  // namespace Publisher
