#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

// Keeps the text of every number it has been asked for, since damage numbers repeat all through a fight.
class FormatManager : public Component {
public:
    static void Describe(TypeInfo<FormatManager>& type);

    // The one in the scene; made if there is none.
    static Ref<FormatManager> Instance();

    const std::string& FormatNumber(int number);

private:
    std::unordered_map<int, std::string> _numbers;
};
