#pragma once

#include "engine/assets/resources.h"

// A data asset loaded at first use or, when there is none at its path, made with its defaults.
template <class T>
class GuaranteedSO {
public:
    explicit GuaranteedSO(std::string path) : _path(std::move(path)) {}

    Ref<T> Reference() const {
        if (!_reference) _reference = Resources::Find<T>(_path);
        if (!_reference) _reference = Resources::Create<T>();
        return _reference;
    }

private:
    mutable Ref<T> _reference;
    std::string _path;
};
