#pragma once

#include "utils/persistence/binary_adapter.h"
#include "utils/persistence/file_adapter.h"

// A store of values by path. Implementations provide the bytes; the typed operations are the same for all.
class IPersistencyAdapter {
public:
    virtual ~IPersistencyAdapter() = default;

    template <class T>
    void Save(const std::string& path, const T& value) {
        SaveBytes(path, BinaryAdapter::Serialize(value));
    }

    // T's default when nothing is stored.
    template <class T>
    T Load(const std::string& path) const {
        return BinaryAdapter::Deserialize<T>(LoadBytes(path));
    }

    // A new T when nothing, or null, is stored.
    template <class T>
    T LoadOrNew(const std::string& path) const {
        return Load<std::optional<T>>(path).value_or(T{});
    }

    virtual bool Exists(const std::string& path) const = 0;
    virtual void Delete(const std::string& filePath) = 0;
    virtual void DeleteDir(const std::string& path, bool recursive) = 0;
    virtual void DeleteAll() = 0;

private:
    virtual void SaveBytes(const std::string& path, std::span<const uint8_t> bytes) = 0;
    virtual std::vector<uint8_t> LoadBytes(const std::string& path) const = 0;
};

// Keeps each value in a file of its own. Paths are appended to the base as they are, so the base ends in a separator.
class BinaryFilePersistencyAdapter final : public IPersistencyAdapter {
public:
    explicit BinaryFilePersistencyAdapter(std::string defaultPath) : _defaultPath(std::move(defaultPath)) {}

    bool Exists(const std::string& path) const override { return FileAdapter::Exists(_defaultPath + path); }
    void Delete(const std::string& filePath) override { FileAdapter::Delete(_defaultPath + filePath); }
    void DeleteDir(const std::string& path, bool recursive) override { FileAdapter::DeleteDir(_defaultPath + path, recursive); }
    void DeleteAll() override { FileAdapter::DeleteDir(_defaultPath, true); }

private:
    void SaveBytes(const std::string& path, std::span<const uint8_t> bytes) override {
        FileAdapter::WriteAllBytes(_defaultPath + path, bytes);
    }
    std::vector<uint8_t> LoadBytes(const std::string& path) const override {
        return FileAdapter::ReadAllBytes(_defaultPath + path);
    }

    std::string _defaultPath;
};
