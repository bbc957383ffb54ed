#pragma once

#include "engine/core/statics.h"

// The base of a plain object that exists once: made at first use, untouched by scene loads, gone with the application.
template <class T>
class ClassSingleton {
public:
    static T& Instance() { return Static<T>(); }

    ClassSingleton(const ClassSingleton&) = delete;
    ClassSingleton& operator=(const ClassSingleton&) = delete;

protected:
    ClassSingleton() = default;
    ~ClassSingleton() = default;
};
