#include "gfx/Decoder.h"

#include "core/Files.h"

#include <SDL_image.h>

namespace engine {
namespace {

std::optional<Bitmap> decode(const std::string& path) {
    auto bitmap = Bitmap::load(path);
    if (bitmap)
        bitmap->premultiply();
    return bitmap;
}

} // namespace

Decoder::Decoder(const std::vector<std::string>& files) {
    // Left to the first decoding, this would not be safe from several threads.
    IMG_Init(IMG_INIT_PNG);
    for (const std::string& file : files)
        request(file);
}

void Decoder::request(const std::string& file) {
    if (const auto path = files().locate(file); path && !_requests.contains(*path))
        _requests[*path] = std::async(std::launch::async, decode, *path);
}

std::optional<Bitmap> Decoder::take(const std::string& file) {
    const auto path = files().locate(file);
    if (!path)
        return std::nullopt;
    const auto requested = _requests.extract(*path);
    return requested ? requested.mapped().get() : decode(*path);
}

} // namespace engine
