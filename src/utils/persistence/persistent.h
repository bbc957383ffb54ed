#pragma once

#include <map>
#include <memory>

#include "engine/core/statics.h"
#include "utils/persistence/binary_adapter.h"
#include "utils/persistence/file_adapter.h"

template <class T>
class IValueCapsule {
public:
    virtual ~IValueCapsule() = default;
    virtual T Get() = 0;
    virtual void Set(const T& value) = 0;
};

// A value that may be absent, kept in a file of its own; setting it to nothing deletes the file. There is one instance
// per path. The file is read on the first Get and written on each change; when either throws, the next call tries again.
template <class T>
class Persistent final : public IValueCapsule<std::optional<T>> {
public:
    // The default stands in for a missing file. Only that of the first request for a path counts.
    static Persistent& At(const std::string& path, std::optional<T> defaultValue = std::nullopt) {
        auto& instance = Static<Registry>()._dict[path];
        if (!instance) instance.reset(new Persistent(path, std::move(defaultValue)));
        return *instance;
    }

    std::optional<T> Get() override {
        if (!_readed) {
            _t = FileAdapter::Exists(_path) ? BinaryAdapter::Deserialize<std::optional<T>>(FileAdapter::ReadAllBytes(_path))
                                            : _defaultValue;
            _readed = true;
        }
        return _t;
    }

    void Set(const std::optional<T>& value) override {
        if (_t && _t == value) return;
        if (value) {
            FileAdapter::WriteAllBytes(_path, BinaryAdapter::Serialize(*value));
        } else {
            FileAdapter::Delete(_path);
        }
        _t = value;
    }

private:
    struct Registry {
        std::map<std::string, std::unique_ptr<Persistent>> _dict;
    };

    Persistent(std::string path, std::optional<T> defaultValue)
        : _path(std::move(path)), _defaultValue(std::move(defaultValue)) {}

    std::string _path;
    std::optional<T> _defaultValue;
    std::optional<T> _t;
    bool _readed = false;
};

// The same for a value that is always there: T's default until something is stored.
template <class T>
class PersistentValue final : public IValueCapsule<T> {
public:
    static bool Exists(const std::string& path) {
        return Static<Registry>()._dict.contains(path) || FileAdapter::Exists(path);
    }

    static PersistentValue& At(const std::string& path) {
        auto& instance = Static<Registry>()._dict[path];
        if (!instance) instance.reset(new PersistentValue(path));
        return *instance;
    }

    // Stores the start value unless the path is already in use.
    static PersistentValue& At(const std::string& path, const T& startValue) {
        if (Exists(path)) return At(path);
        // Registered only once written, or a retry after a failed write would take the path for used.
        std::unique_ptr<PersistentValue> instance(new PersistentValue(path));
        instance->Set(startValue);
        return *(Static<Registry>()._dict[path] = std::move(instance));
    }

    T Get() override {
        if (!_t) _t = BinaryAdapter::Deserialize<T>(FileAdapter::ReadAllBytes(_path));
        return *_t;
    }

    void Set(const T& value) override {
        if (_t == value) return;
        FileAdapter::WriteAllBytes(_path, BinaryAdapter::Serialize(value));
        _t = value;
    }

private:
    struct Registry {
        std::map<std::string, std::unique_ptr<PersistentValue>> _dict;
    };

    explicit PersistentValue(std::string path) : _path(std::move(path)) {}

    std::string _path;
    std::optional<T> _t;
};
