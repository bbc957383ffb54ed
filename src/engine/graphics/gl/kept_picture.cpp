/*
 * Owns a framebuffer with one colour renderbuffer, which has no storage until DrawOn first gives
 * it a size, so that must come before CopyTo.
 */
#include "engine/graphics/gl/kept_picture.h"

KeptPicture::KeptPicture() {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colors);
}

KeptPicture::~KeptPicture() {
    glDeleteRenderbuffers(1, &_colors);
    glDeleteFramebuffers(1, &_framebuffer);
}

void KeptPicture::DrawOn(Vec2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // A call with the size unchanged only binds, and so keeps the picture.
    if (size == _size) return;
    GLint kept = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &kept);
    glBindRenderbuffer(GL_RENDERBUFFER, _colors);
    // The format of the buffer that it is copied to, so that a copy converts nothing.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colors);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(kept));
    _size = size;
}

void KeptPicture::CopyTo(GLuint framebuffer, const PixelRect& area) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // A scissored copy would be shaded.
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(area.left, area.bottom, area.right, area.top, area.left, area.bottom, area.right, area.top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    // The blit needed separate bindings for reading and drawing. Joining them again makes later
    // reads, such as a copy into a texture, come from the target rather than from this picture.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}
