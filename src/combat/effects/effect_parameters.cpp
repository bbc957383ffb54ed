/*
 * Looks the text up only when it is a key.
 */
#include "combat/effects/effect_parameters.h"

#include "utils/localization/rosetta_stone.h"

std::string TextEffectParameters::LocalizedText() const { return textAsKey ? RosettaStone::GetText(text) : text; }
