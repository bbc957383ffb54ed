/*
 * Writes a texture's pixels to an opaque PNG through SDL surfaces, creating the folder first.
 */
#include "engine/graphics/texture.h"

#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/system/files.h"

void Texture::SavePng(const std::string& file) const {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty()) Files::CreateFolders(folder);
    // This surface borrows the pixels without copying them, and they are only read, hence the
    // const_cast. Its format ignores the top byte, so premultiplied colours come out as if laid
    // over black.
    const Surface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_XBGR8888),
                         SDL_FreeSurface);
    const Surface opaque(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
        throw FileError("Cannot write " + file + ": " + SDL_GetError());
    }
}
