/*
 * Builds sprites from the tables of cooked files and reads their pixels only on request. One
 * shared set of tables serves every load, and each sprite copies its entry and file name, which
 * LoadPixels and AlphaAt later use to reach the pixels.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/system/files.h"

namespace {

// The tables of the cooked files, each read once however many of its sprites are asked for.
class SpriteTables {
public:
    const SpriteFile::Entry* Find(const std::string& file, std::string_view name) {
        // The table is entered before the file is read, so a missing or damaged file leaves an
        // empty one: it is not tried again, and each name sought in it gives null.
        const auto [table, isNew] = _tables.try_emplace(file);
        try {
            if (isNew && Files::Exists(file)) table->second = SpriteFile::ReadTable(file);
        } catch (const std::runtime_error& error) {
            Log::ErrorOnce(error.what());
        }
        const auto entry = std::ranges::find(table->second, name, &SpriteFile::Entry::name);
        return entry == table->second.end() ? nullptr : &*entry;
    }

private:
    std::unordered_map<std::string, std::vector<SpriteFile::Entry>> _tables;
};

}  // namespace

REGISTER_TYPE(Sprite) { type.LoadWith(&Sprite::Load); }

std::unique_ptr<Asset> Sprite::Load(std::string_view path) {
    const auto from = [](std::string_view source, std::string_view name) -> std::unique_ptr<Sprite> {
        const std::string file = Resources::CookedFile("art/" + std::string(source) + SpriteFile::Extension);
        const SpriteFile::Entry* entry = Static<SpriteTables>().Find(file, name);
        if (!entry) return nullptr;
        auto sprite = std::make_unique<Sprite>();
        sprite->_file = file;
        sprite->_entry = *entry;
        // A picture of 200 by 100 pixels becomes 2 by 1 units; with its pivot in the middle, the
        // corner lies at (-1, -0.5).
        const Vec2 size = sprite->PixelSize() / PixelsPerUnit, corner = -size * sprite->Pivot();
        sprite->_bounds = {corner.x, corner.y, size.x, size.y};
        return sprite;
    };
    // Either a symbol of a sheet or a file of its own.
    if (const size_t slash = path.rfind('/'); slash != path.npos) {
        // "fx/basic/glow" is first sought as glow in the sheet fx/basic, then as a file of that
        // full path. If neither is found, the result is null.
        if (auto symbol = from(path.substr(0, slash), path.substr(slash + 1))) return symbol;
    }
    return from(path, "");
}

std::vector<uint32_t> Sprite::LoadPixels() const {
    try {
        return SpriteFile::ReadPixels(_file, _entry);
    } catch (const std::runtime_error& error) {
        Log::ErrorOnce(error.what());
        // As many pixels as the shape calls for, so that AlphaAt can index them like those of a
        // good file.
        return std::vector<uint32_t>(SpriteFile::PixelCount(Shape()));
    }
}

float Sprite::AlphaAt(Vec2 uv) const {
    const int width = Shape().pixelWidth, height = Shape().pixelHeight, stride = SpriteFile::Padded(width);
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
    // The first question reads the file and keeps the top byte of each pixel; later ones are
    // answered from memory.
    if (_alpha.empty()) {
        const std::vector<uint32_t> pixels = LoadPixels();
        _alpha.resize(static_cast<size_t>(stride) * SpriteFile::Padded(height));
        for (size_t i = 0; i < _alpha.size(); ++i) _alpha[i] = pixels[i] >> 24;
    }
    // Rows are stored from the top while uv.y rises from the bottom, so uv.y 1 is row 0 of the
    // picture. The margin then steps over the padding around it.
    const int x = ToInt(uv.x * width) + SpriteFile::Margin, y = ToInt((1 - uv.y) * height) + SpriteFile::Margin;
    return _alpha.at(y * stride + x) / 255.f;
}
