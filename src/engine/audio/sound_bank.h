#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_event.h"

// Every sound event and snapshot that the cook has made. Reach it through Static<SoundBank>().
class SoundBank {
public:
    SoundBank();

    // Null for an unknown path.
    std::shared_ptr<const SoundEvent> Find(std::string_view path) const;

private:
    void ReadList(const std::string& file);

    std::map<std::string, std::shared_ptr<const SoundEvent>, std::less<>> _events;
};
