/*
 * Holds who is signed in, whether the access button and the overlay are shown, and a queue of
 * answers, all in one Platform object. Calls change the button and the overlay at once, but
 * notices to the receivers go through the queue, which a frame hook empties. A profile switch is
 * queued too, so the current id stays the old one until the hook runs.
 */
#include "engine/system/publisher/publisher.h"

#include <fmt/core.h>
#include <limits.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/system/publisher/publisher_overlay.h"

namespace {

struct Platform {
    Platform() { SignIn(Application::Settings().profile); }

    void SignIn(const std::string& id) {
        // An id that is refused leaves the profile empty, which means signed out. An empty id does
        // the same without a warning, since nothing differs from what was asked.
        profileId = Publisher::IsValidId(id) ? id : "";
        if (profileId != id) Log::Warning("\"{}\" cannot be the name of a profile", id);
    }

    std::string profileId;
    std::vector<std::shared_ptr<PublisherEventReceiver>> receivers;
    std::vector<Action<>> answers;
    // Made when it is first needed, and kept across scene loads.
    Ref<PublisherOverlay> overlay;
    bool isButtonShown = false;
    bool isOverlayOpen = false;
};

// The whole queue is taken out before the first answer runs. An answer that calls AnswerLater
// therefore adds to a fresh queue, served by the next run of the hook, and cannot disturb this
// loop.
const FrameHook deliverAnswers(Phase::Platform, 0, [] {
    auto* platform = StaticIfMade<Platform>();
    if (!platform) return;
    for (const Action<>& answer : std::exchange(platform->answers, {})) Guarded({}, answer);
});

template <class... A>
void Notify(void (PublisherEventReceiver::*notice)(const A&...), const A&... arguments) {
    // A copy, so that a receiver may register another while it is being told; the newcomer hears
    // from the next notice on.
    const auto receivers = Static<Platform>().receivers;
    for (const auto& receiver : receivers) Guarded({}, [&] { ((*receiver).*notice)(arguments...); });
}

void NotifyUserState() {
    PublisherState state;
    // With nobody signed in, currentProfile stays unset, and that is how receivers learn of a
    // sign-out.
    if (const std::string id = Publisher::CurrentProfileId(); !id.empty())
        state.currentProfile = {id, PublisherLocale::Parse(Application::Settings().locale)};
    Notify(&PublisherEventReceiver::OnUserStateChange, state);
}

void RefreshOverlay() {
    Platform& platform = Static<Platform>();
    // Hiding what was never shown makes no overlay.
    if (!platform.overlay && (platform.isButtonShown || platform.isOverlayOpen))
        platform.overlay = PublisherOverlay::Create();
    if (platform.overlay) platform.overlay->Show(platform.isButtonShown, platform.isOverlayOpen);
}

void SetOverlayOpen(bool open) {
    // Asking for the state it already has sends no second notice.
    if (std::exchange(Static<Platform>().isOverlayOpen, open) == open) return;
    RefreshOverlay();
    Publisher::AnswerLater(
        [open] { Notify(open ? &PublisherEventReceiver::OnUiVisible : &PublisherEventReceiver::OnUiHidden); });
}

}  // namespace

PublisherLocale PublisherLocale::Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    PublisherLocale locale;
    locale.language = name.substr(0, name.find_first_of("-_"));
    // A part of four letters is a script, not a country.
    const size_t last = name.find_last_of("-_");
    // The length counted here includes the separator, so a country has at most three characters:
    // "es-MX" gives 3 and "es-419" gives 4, which pass, while "zh-Hant" gives 5 and leaves the
    // country empty.
    if (last != std::string_view::npos && name.size() - last <= 4) locale.country = name.substr(last + 1);

    if (locale.language == "zh") {
        const bool byCountry = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        const auto names = [&](std::string_view script) { return name.find(script) != std::string_view::npos; };
        // A script that is named wins over the country: "zh-TW" becomes "zh-Hant", but
        // "zh-Hans-HK" stays "zh-Hans", as does a bare "zh".
        locale.language = names("Hant") || (byCountry && !names("Hans")) ? "zh-Hant" : "zh-Hans";
    }
    return locale;
}

void Publisher::RegisterEventReceiver(std::shared_ptr<PublisherEventReceiver> receiver) {
    Static<Platform>().receivers.push_back(std::move(receiver));
}

void Publisher::CheckUser() { AnswerLater(NotifyUserState); }

void Publisher::ShowAccessButton() {
    Static<Platform>().isButtonShown = true;
    RefreshOverlay();
}

void Publisher::HideAccessButton() {
    Static<Platform>().isButtonShown = false;
    RefreshOverlay();
}

bool Publisher::IsAccessButtonShown() { return Static<Platform>().isButtonShown; }

void Publisher::OpenOverlay() { SetOverlayOpen(true); }

void Publisher::CloseOverlay() { SetOverlayOpen(false); }

void Publisher::SwitchProfile(const std::string& id) {
    // Closing comes first, so that OnUiHidden, if the overlay was open, is queued ahead of the
    // change of user.
    CloseOverlay();
    // The game learns of the change in the same breath, or it could write one profile's save into the other's slot.
    AnswerLater([id] {
        Static<Platform>().SignIn(id);
        NotifyUserState();
    });
}

std::string Publisher::CurrentProfileId() { return Static<Platform>().profileId; }

std::vector<std::string> Publisher::ProfileIds() {
    // The set sorts the ids and drops doubles. The current one is put in by hand because its
    // folder may not exist yet; while signed out it is empty, and the check below removes it.
    std::set<std::string> ids{CurrentProfileId()};
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(Application::Settings().cloud, unreadable)) {
        if (entry.is_directory(unreadable)) ids.insert(entry.path().filename());
    }
    std::erase_if(ids, [](const std::string& id) { return !IsValidId(id); });
    return {ids.begin(), ids.end()};
}

bool Publisher::IsValidId(std::string_view id) {
    constexpr size_t MaxBytes = 100;
    // A file name may be NAME_MAX (255) bytes long. After the id's own come the ending of the profile's save, the
    // number of a kept damaged copy and the ending of a write's temporary file: far less than this room.
    constexpr size_t LongestFileName = NAME_MAX - 60;
    // The byte is taken as unsigned, or the bytes of a UTF-8 letter could count as negative and be
    // refused as control characters.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    // Both lengths matter, because a percent sign grows to three bytes in a file name. With a
    // NAME_MAX of 255 the limit is 195: of 100 bytes, 47 percent signs make 194 and pass, 48 make
    // 196 and fail.
    return !id.empty() && id.size() <= MaxBytes && id.front() != '.' && std::ranges::none_of(id, isUnsafe) &&
           FileNameOf(id).size() <= LongestFileName;
}

std::string Publisher::FileNameOf(std::string_view id) {
    std::string name;
    for (const unsigned char letter : id) {
        // So "a/b" becomes "a%2Fb", while an id that is already "a%2Fb" becomes "a%252Fb".
        if (letter == '/' || letter == '\\' || letter == '%' || letter < 0x20 || letter == 0x7f) {
            name += fmt::format("%{:02X}", letter);
        } else {
            name += static_cast<char>(letter);
        }
    }
    return name;
}

void Publisher::AnswerLater(Action<> answer) { Static<Platform>().answers.push_back(std::move(answer)); }
