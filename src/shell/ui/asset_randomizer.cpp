/*
 * Activates one random child and hides none, so the children should start out inactive.
 */
#include "shell/ui/asset_randomizer.h"

#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(AssetRandomizer) {}

void AssetRandomizer::OnStart() { Owner().Child(Random::Range(0, Owner().ChildCount()))->SetActive(true); }
