/*
 * Registers one job for each recipe file under audio/effects, which synthesizes the effects in it
 * and lists all of its events for the game. CookVariants writes the WAV files and notes their
 * names and length in the event, so it has to run before the event joins the list.
 */
#include <algorithm>
#include <stdexcept>

#include "../cooker.h"
#include "event_list.h"
#include "recipe_book.h"

namespace {

// Semitones from one variant to the next: enough to tell two shots apart, too little to sound like another weapon.
constexpr float VariantSpread = 0.6f;

void CookVariants(const CookContext& cook, const std::string& folder, RecipeEntry& entry) {
    SoundEvent& event = entry.event;
    // "event:/guns/shot" becomes "guns/shot", then "guns.shot", which keeps all files of one book
    // in a single folder.
    std::string name = event.path.substr(event.path.find('/') + 1);
    std::ranges::replace(name, '/', '.');

    for (int variant = 0; variant < entry.variants; ++variant) {
        SoundRecipe recipe = entry.recipe;
        // Spread evenly around the recipe's own pitch: three variants lie at -0.6, 0 and 0.6
        // semitones, two at -0.3 and 0.3, and a single one is unchanged.
        recipe.semitones += VariantSpread * static_cast<float>(2 * variant - (entry.variants - 1)) / 2;
        const Samples samples = Synthesize(recipe, variant + 1);
        // The event is as long as its longest variant. The samples are mono, so their count over
        // the rate gives seconds.
        event.length = std::max(event.length, static_cast<float>(samples.size()) / SampleRate);
        event.files.push_back(folder + "/" + name + "." + std::to_string(variant + 1) + ".wav");
        cook.Write(event.files.back(), EncodeWave(samples, 1));
    }
}

void CookRecipeBook(const CookContext& cook, const std::filesystem::path& source) {
    std::vector<SoundEvent> events;
    for (RecipeEntry& entry : ParseRecipeBook(cook.Read(source))) {
        try {
            // A snapshot has no samples to make, but is still listed.
            if (entry.event.kind == SoundEvent::Kind::Effect)
                CookVariants(cook, source.parent_path() / source.stem(), entry);
        } catch (const std::exception& error) {
            throw std::runtime_error(entry.event.path + ": " + error.what());
        }
        events.push_back(entry.event);
    }
    WriteEventList(cook, source, events);
}

}  // namespace

REGISTER_COOKER(SoundRecipes) {
    for (const auto& source : plan.Sources("audio/effects", ".json"))
        plan.Add({.inputs = {source}, .run = [source](const CookContext& cook) { CookRecipeBook(cook, source); }});
}
