#pragma once

#include "core/Service.h"
#include "gfx/Texture.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>

namespace engine {

/// Decodes picture files into textures, several at once and while the engine does other things if it is told in time.
class Decoder : public Service<Decoder> {
public:
    /// Begins to decode a file on a thread of its own. Its pixels are kept until they are taken. A large picture that
    /// `mayHalve` is decoded at half its size.
    void request(const std::string& file, bool mayHalve = false);
    /// The texture of a file, requested or not. Null when it is missing or damaged.
    std::shared_ptr<Texture> take(const std::string& file, bool mayHalve = false);

    /// From this many pixels on, a picture that may be halved is.
    static constexpr long kHalvedFrom = 1'000'000;

    /// Decoded pixels, row after row from the top: either opaque RGB or premultiplied RGBA.
    struct Pixels {
        int width = 0;
        int height = 0;
        bool isOpaque = false;
        std::unique_ptr<std::uint8_t[]> bytes{};
    };

private:
    struct Decoded {
        Pixels pixels;
        CoverageMap coverage;
        bool isHalved = false;
    };

    static Decoded decode(const std::string& path, bool mayHalve);

    /// By full path.
    std::map<std::string, std::future<Decoded>> _requests;
};

inline Decoder& decoder() {
    return Decoder::current();
}

} // namespace engine
