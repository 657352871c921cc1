#include "gfx/Decoder.h"

#include "core/Files.h"

#include <SDL_image.h>

#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Either opaque RGB or premultiplied RGBA. Baked pictures are one or the other, so their pixels are never copied.
Surface decode(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGB24)
        return surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (surface) {
        for (Color& pixel : std::span(static_cast<Color*>(surface->pixels), surface->w * surface->h))
            pixel = pixel.premultiplied();
    }
    return surface;
}

Surface decodeOnItsOwnThread(const std::string& path) {
    Surface picture = decode(path);
    // SDL keeps its last error for each thread, and frees it only for threads that it has started.
    SDL_TLSCleanup();
    return picture;
}

} // namespace

Decoder::Decoder(const std::vector<std::string>& files) {
#ifdef __GLIBC__
    // With a heap for each thread, every one of them would keep the memory of the largest picture that it has decoded.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Left to the first decoding, this would not be safe from several threads.
    IMG_Init(IMG_INIT_PNG);
    for (const std::string& file : files)
        request(file);
}

void Decoder::request(const std::string& file) {
    if (const auto path = files().locate(file); path && !_requests.contains(*path))
        _requests[*path] = std::async(std::launch::async, decodeOnItsOwnThread, *path);
}

std::shared_ptr<Texture> Decoder::take(const std::string& file) {
    const auto path = files().locate(file);
    if (!path)
        return nullptr;
    const auto requested = _requests.extract(*path);
    const Surface surface = requested ? requested.mapped().get() : decode(*path);
    if (!surface)
        return nullptr;
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    return std::make_shared<Texture>(surface->w, surface->h, surface->pixels, opaque);
}

} // namespace engine
