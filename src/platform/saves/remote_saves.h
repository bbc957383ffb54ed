#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PlayerSave;

// The saves of one device in the shared catalogue, in the order the catalogue gives them. A save that could not be
// read is null.
struct RemoteSaves {
    std::vector<std::pair<std::string, std::shared_ptr<PlayerSave>>> Lookup;
};

// Every device of the shared catalogue, with its saves.
struct RemoteSaveDevices {
    std::vector<std::pair<std::string, RemoteSaves>> Lookup;

    // From the catalogue's JSON: an object of devices, each an object of saves. "null" or nothing is an empty
    // catalogue. Throws a JsonError for anything else that is not such an object; of two saves with one name, the later
    // wins.
    static RemoteSaveDevices Parse(std::string_view text);
};
