#pragma once

#include <GLES3/gl3.h>

#include "engine/core/math.h"
#include "engine/graphics/gl/damage.h"

// A picture the size of the screen, drawn on now and then and copied from often: a copy between buffers of one size
// and format costs the device no shading, which a software rasteriser does as a plain copy of memory.
class KeptPicture {
public:
    KeptPicture();
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Makes it the buffer drawn on, at this size: what it held is lost when the size changes.
    void DrawOn(Vec2Int size);
    // Copies an area of it to the same place in a framebuffer, which it leaves bound for reading and drawing.
    void CopyTo(GLuint framebuffer, const PixelRect& area) const;

private:
    GLuint _framebuffer = 0, _colors = 0;
    Vec2Int _size{0, 0};
};
