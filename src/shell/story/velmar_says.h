#pragma once

#include "engine/flowchart/commands.h"

// A line said by the Velmar in the field: whoever the player plays then, a backup too, says it. Its written speaker
// says it where no Velmar is in play, and where the Velmar in play is `unless`, the one it answers, so that no Velmar
// talks to itself.
class VelmarSays : public Say {
public:
    static void Describe(TypeInfo<VelmarSays>& type);

private:
    Ref<Speaker> SpeakerNow() const override;

    Ref<Speaker> _unless;
};
