#include "gfx/Decoder.h"

#include "core/Files.h"

#include <SDL_image.h>

#include <span>

namespace engine {

// Baked pictures come in one of the two formats, so their pixels are never copied.
Decoder::Decoded Decoder::decode(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24) {
        const Rect all{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
        return {std::move(surface), {all, {}}};
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    const std::span pixels(static_cast<Color*>(surface->pixels), surface->w * surface->h);
    for (Color& pixel : pixels)
        pixel = pixel.premultiplied();
    const Coverage coverage = Coverage::of(pixels, surface->w);
    return {std::move(surface), coverage};
}

Decoder::Decoder(const std::vector<std::string>& files) {
    // Left to the first decoding, this would not be safe from several threads.
    IMG_Init(IMG_INIT_PNG);
    for (const std::string& file : files)
        request(file);
}

void Decoder::request(const std::string& file) {
    if (const auto path = files().locate(file); path && !_requests.contains(*path))
        _requests[*path] = std::async(std::launch::async, [path] {
            Decoded decoded = decode(*path);
            // The reason why a file is damaged would outlive a thread that SDL has not started.
            SDL_TLSCleanup();
            return decoded;
        });
}

std::shared_ptr<Texture> Decoder::take(const std::string& file) {
    const auto path = files().locate(file);
    if (!path)
        return nullptr;
    const auto requested = _requests.extract(*path);
    const auto [surface, coverage] = requested ? requested.mapped().get() : decode(*path);
    if (!surface)
        return nullptr;
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    auto texture = std::make_shared<Texture>(surface->w, surface->h, surface->pixels, opaque);
    texture->setCoverage(coverage);
    return texture;
}

} // namespace engine
