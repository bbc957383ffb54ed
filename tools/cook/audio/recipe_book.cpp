/*
 * Turns a JSON file of recipes into entries, each holding an event and the recipe for its samples.
 * ParseRecipeBook walks the paths, ParseEntry settles which keys apply to one of them, and ReadKey
 * sends each key to the reader for its kind. The readers throw bare messages; the key and then the
 * path are put in front on the way out.
 */
#include "recipe_book.h"

#include <stdexcept>

#include "engine/core/json.h"

namespace {

constexpr float SnapshotFade = 0.5f;

// For keys that count something, where 0 would leave nothing to make or play.
int ReadCount(const Json& value) {
    if (value.AsInteger() < 1) throw std::invalid_argument("it must be 1 or more");
    return static_cast<int>(value.AsInteger());
}

// Sets one field from one key, in either the recipe or the event. An unknown key throws, so a
// misspelt one cannot pass unnoticed.
void ReadEffectKey(RecipeEntry& entry, const std::string& key, const Json& value) {
    SoundRecipe& recipe = entry.recipe;
    if (key == "layers") {
        for (const Json& line : value.Items()) recipe.layers.push_back(SoundLayer::Parse(line.AsString()));
    } else if (key == "volume") {
        recipe.volume = value.AsFloat();
    } else if (key == "pitch") {
        recipe.semitones = value.AsFloat();
    } else if (key == "loop") {
        recipe.loop = value.AsFloat();
        // Looping is derived from the recipe's value, so the two cannot disagree, and a "loop" of
        // 0 turns off one that was inherited.
        entry.event.loops = recipe.loop > 0;
    } else if (key == "echo") {
        recipe.echo = Ratio::Parse(value.AsString());
    } else if (key == "room") {
        recipe.room = value.AsFloat();
    } else if (key == "variants") {
        entry.variants = ReadCount(value);
    } else if (key == "max") {
        entry.event.maxInstances = ReadCount(value);
    } else if (key == "spatial") {
        entry.event.spatial = value.AsBool();
    } else if (key == "parameter") {
        entry.event.parameter = value.AsString();
    } else if (key == "bend") {
        entry.event.bend = value.AsFloat();
    } else {
        throw std::invalid_argument("an event has no such key");
    }
}

// The few keys that a snapshot has besides its fades. Those of an effect, such as "volume", are
// refused here.
void ReadSnapshotKey(MixSettings& mix, const std::string& key, const Json& value) {
    if (key == "music") {
        mix.music = value.AsFloat();
    } else if (key == "sfx") {
        mix.sfx = value.AsFloat();
    } else if (key == "lowPass") {
        mix.lowPass = value.AsFloat();
    } else {
        throw std::invalid_argument("a snapshot has no such key");
    }
}

// Fades belong to both kinds and are tried first. The rest depends on the event's kind, which must
// therefore be set before the first key is read.
void ReadKey(RecipeEntry& entry, const std::string& key, const Json& value) {
    if (key == "fadeIn") {
        entry.event.fadeIn = value.AsFloat();
    } else if (key == "fadeOut") {
        entry.event.fadeOut = value.AsFloat();
    } else if (entry.event.kind == SoundEvent::Kind::Snapshot) {
        ReadSnapshotKey(entry.event.mix, key, value);
    } else {
        ReadEffectKey(entry, key, value);
    }
}

// An effect's own keys lie over those of the event that it is "like", and those over the file's defaults.
Json EffectKeys(const Json& book, const Json& own) {
    // Merged from the weakest to the strongest, since a later merge wins: a "volume" in the
    // defaults gives way to one in the liked event, and that to the entry's own.
    Json keys = Json::EmptyObject();
    if (const Json* defaults = book.Find("defaults")) keys.Merge(*defaults);
    // Followed one step only: if the liked event has a "like" itself, that name is merged in as a
    // plain key and erased below.
    if (const Json* like = own.Find("like")) keys.Merge(book.At(like->AsString()));
    keys.Merge(own);
    // "like" has done its work, and ReadEffectKey would refuse it as unknown.
    keys.Erase("like");
    return keys;
}

// The prefix of the path decides the kind, and with it the starting values and the keys allowed.
RecipeEntry ParseEntry(const Json& book, const std::string& path, const Json& own) {
    RecipeEntry entry;
    entry.event.path = path;
    const bool isSnapshot = path.starts_with("snapshot:/");
    if (isSnapshot) {
        entry.event.kind = SoundEvent::Kind::Snapshot;
        entry.event.loops = true;
        // Set before the keys are read, so that the entry's own fades can replace them.
        entry.event.fadeIn = entry.event.fadeOut = SnapshotFade;
    } else if (!path.starts_with("event:/")) {
        throw std::invalid_argument("a path begins with \"event:/\" or \"snapshot:/\"");
    }

    // A snapshot takes nothing from the defaults, whose keys are meant for effects, and a "like"
    // in it is an unknown key.
    const Json keys = isSnapshot ? own : EffectKeys(book, own);
    for (const auto& [key, value] : keys.AsObject()) {
        try {
            ReadKey(entry, key, value);
        } catch (const std::exception& error) {
            throw std::invalid_argument(key + ": " + error.what());
        }
    }
    // Checked after the loop, because the two keys can come in either order and from different
    // layers of the merge.
    if (!entry.event.parameter.empty() && !entry.event.loops)
        throw std::invalid_argument("only a loop can follow a parameter");
    return entry;
}

}  // namespace

std::vector<RecipeEntry> ParseRecipeBook(std::string_view text) {
    const Json book = Json::Parse(text, Json::RepeatedKeys::Reject);
    std::vector<RecipeEntry> entries;
    for (const auto& [path, keys] : book.AsObject()) {
        try {
            // "defaults" sits among the paths but is no event; EffectKeys reads it for the others.
            if (path != "defaults") entries.push_back(ParseEntry(book, path, keys));
        } catch (const std::exception& error) {
            // The full message then reads like "event:/guns/shot: max: it must be 1 or more".
            throw std::invalid_argument(path + ": " + error.what());
        }
    }
    return entries;
}
