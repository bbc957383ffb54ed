#pragma once

#include <string>

#include "engine/scene/component.h"

// A text that collects debugging lines. Nothing in the game shows it.
class GUIDebug : public Component {
public:
    static void Describe(TypeInfo<GUIDebug>& type);

    static Ref<GUIDebug> Instance();
    static void Log(const std::string& message);
    const std::string& Text() const { return _debugString; }

private:
    std::string _debugString = "\n \n";
};
