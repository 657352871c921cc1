#pragma once

#include "gfx/Texture.h"

namespace engine {

/// A texture that can be drawn into, with a stencil of its own. It starts out transparent.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    unsigned handle() const { return _handle; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    Bitmap read() const;

private:
    std::shared_ptr<Texture> _texture;
    unsigned _handle = 0;
    unsigned _stencil = 0;
};

} // namespace engine
