/*
 * Joins a texture and a stencil renderbuffer into an OpenGL ES framebuffer, leaving framebuffer 0
 * bound after creating or reading it.
 */
#include "gfx/Framebuffer.h"

#include <GLES2/gl2.h>

namespace engine {

Framebuffer::Framebuffer(int width, int height) : _texture(std::make_shared<Texture>(Bitmap(width, height))) {
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    glGenFramebuffers(1, &_handle);
    glBindFramebuffer(GL_FRAMEBUFFER, _handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    // New renderbuffer storage has undefined contents, and stencil values count from 0.
    glClear(GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Framebuffer::~Framebuffer() {
    // The texture is not deleted here, since others may share it.
    glDeleteFramebuffers(1, &_handle);
    glDeleteRenderbuffers(1, &_stencil);
}

Bitmap Framebuffer::read() const {
    Bitmap bitmap(_texture->width(), _texture->height());
    glBindFramebuffer(GL_FRAMEBUFFER, _handle);
    // The bitmap's first row is the framebuffer's row 0, which OpenGL counts from the bottom.
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return bitmap;
}

} // namespace engine
