#pragma once

#include "core/Service.h"
#include "gfx/Texture.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>

namespace engine {

/// Memory of its own for a picture's pixels, in large pages where the system offers them. In small ones, a picture
/// costs thousands of page faults, each of which holds up the other threads that map memory, such as the one that opens
/// the window.
struct PixelMemory {
    std::size_t size = 0;
    void operator()(std::uint8_t* bytes) const;

    using Bytes = std::unique_ptr<std::uint8_t[], PixelMemory>;
    /// Null when there is not that much.
    static Bytes allocate(std::size_t size);
};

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
        PixelMemory::Bytes bytes{};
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
