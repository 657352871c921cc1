#pragma once

#include "core/Service.h"
#include "gfx/Surface.h"
#include "gfx/Texture.h"

#include <future>
#include <map>

namespace engine {

/// Decodes picture files into textures, several at once and while the engine does other things if it is told in time.
class Decoder : public Service<Decoder> {
public:
    /// Begins with these files at once.
    explicit Decoder(const std::vector<std::string>& files);

    /// Begins to decode a file on a thread of its own. Its pixels are kept until they are taken. A large picture that
    /// `mayHalve` is decoded at half its size.
    void request(const std::string& file, bool mayHalve = false);
    /// The pixels of a picture file.
    struct Decoded {
        /// Either opaque RGB or premultiplied RGBA. Null when the file is missing or damaged.
        Surface surface;
        CoverageMap coverage;
        bool isHalved = false;

        bool isOpaque() const { return surface->format->format == SDL_PIXELFORMAT_RGB24; }
        /// Gives them a texture of their own.
        std::shared_ptr<Texture> toTexture();
    };

    /// The pixels of a file, requested or not.
    Decoded take(const std::string& file, bool mayHalve = false);

    /// From this many pixels on, a picture that may be halved is.
    static constexpr long kHalvedFrom = 1'000'000;

private:
    static Decoded decode(const std::string& path, bool mayHalve);

    /// By full path.
    std::map<std::string, std::future<Decoded>> _requests;
};

inline Decoder& decoder() {
    return Decoder::current();
}

} // namespace engine
