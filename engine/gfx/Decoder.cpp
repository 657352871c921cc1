#include "gfx/Decoder.h"

#include "core/Files.h"

#include <SDL_image.h>

#include <span>

namespace engine {
namespace {

bool isHalvable(const SDL_Surface& surface) {
    return static_cast<long>(surface.w) * surface.h >= Decoder::kHalvedFrom && surface.w % 2 == 0 && surface.h % 2 == 0;
}

template <int kChannels>
void halveRows(const SDL_Surface& surface, SDL_Surface& half) {
    for (int y = 0; y < half.h; ++y) {
        const auto* above = static_cast<const std::uint8_t*>(surface.pixels) + 2 * y * surface.pitch;
        const auto* below = above + surface.pitch;
        auto* row = static_cast<std::uint8_t*>(half.pixels) + y * half.pitch;
        for (int x = 0; x < half.w; ++x, above += 2 * kChannels, below += 2 * kChannels, row += kChannels) {
            for (int channel = 0; channel < kChannels; ++channel) {
                const int sum =
                    above[channel] + above[channel + kChannels] + below[channel] + below[channel + kChannels];
                row[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

/// Averages each square of four pixels into one, which filters far better than drawing the whole picture shrunk.
Surface halved(const SDL_Surface& surface) {
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, surface.w / 2, surface.h / 2, surface.format->BitsPerPixel,
                                                surface.format->format));
    if (half)
        (surface.format->BytesPerPixel == 4 ? halveRows<4> : halveRows<3>)(surface, *half);
    return half;
}

} // namespace

// Baked pictures come in one of the two formats, so their pixels are never copied unless they are halved.
Decoder::Decoded Decoder::decode(const std::string& path, bool mayHalve) {
    Surface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGB24 &&
        surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    const bool isOpaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (!isOpaque) {
        for (Color& pixel : std::span(static_cast<Color*>(surface->pixels), surface->w * surface->h))
            pixel = pixel.premultiplied();
    }
    const bool isHalved = mayHalve && isHalvable(*surface);
    if (isHalved && !(surface = halved(*surface)))
        return {};
    const std::span pixels(static_cast<const Color*>(surface->pixels), surface->w * surface->h);
    CoverageMap coverage = isOpaque ? CoverageMap::opaque(surface->w, surface->h) : CoverageMap(pixels, surface->w);
    return {std::move(surface), std::move(coverage), isHalved};
}

Decoder::Decoder() {
    // Left to the first decoding, this would not be safe from several threads.
    IMG_Init(IMG_INIT_PNG);
}

void Decoder::request(const std::string& file, bool mayHalve) {
    if (const auto path = files().locate(file); path && !_requests.contains(*path))
        _requests[*path] = std::async(std::launch::async, [path, mayHalve] {
            Decoded decoded = decode(*path, mayHalve);
            // The reason why a file is damaged would outlive a thread that SDL has not started.
            SDL_TLSCleanup();
            return decoded;
        });
}

std::shared_ptr<Texture> Decoder::take(const std::string& file, bool mayHalve) {
    const auto path = files().locate(file);
    if (!path)
        return nullptr;
    const auto requested = _requests.extract(*path);
    auto [surface, coverage, isHalved] = requested ? requested.mapped().get() : decode(*path, mayHalve);
    if (!surface)
        return nullptr;
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    auto texture = std::make_shared<Texture>(surface->w, surface->h, surface->pixels, opaque);
    texture->setCoverage(std::move(coverage));
    texture->setDetail(isHalved ? 0.5f : 1);
    return texture;
}

} // namespace engine
