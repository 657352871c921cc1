/*
 * Turns PNG files into textures, with the slow part done on other threads. A request starts a
 * decode that reads the file, premultiplies its colours, halves a large picture if that is allowed
 * and works out the coverage. Taking the file waits for that result, or decodes on the spot when
 * nothing was requested, and then makes the texture on the caller's thread. A failure on the way
 * travels on as pixels without bytes, which ends in a null texture.
 */
#include "gfx/Decoder.h"

#include "core/Files.h"

#include <png.h>
#include <sys/mman.h>

#include <span>

namespace engine {
namespace {

/// Longer than any texture that a driver takes; a file that claims more is damaged.
constexpr png_uint_32 kLongestSide = 16384;

// Only for RGBA pixels: viewed as four-byte colours, an RGB picture would run a third past its
// end.
std::span<Color> colors(Decoder::Pixels& pixels) {
    return {reinterpret_cast<Color*>(pixels.bytes.get()), static_cast<std::size_t>(pixels.width) * pixels.height};
}

/// Opaque RGB if the file has no alpha, and RGBA otherwise. Empty when the file is damaged.
Decoder::Pixels read(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    struct Freer {
        png_image& image;
        ~Freer() { png_image_free(&image); }
    } const freer{image};
    if (!png_image_begin_read_from_file(&image, path.c_str()) || image.width > kLongestSide ||
        image.height > kLongestSide)
        return {};
    Decoder::Pixels pixels{.width = static_cast<int>(image.width), .height = static_cast<int>(image.height)};
    pixels.isOpaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = pixels.isOpaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // The size follows from the format, so that has to be set first. At the longest sides, 16384 x
    // 16384 x 4 bytes make 2^30, which still fits 32 bits.
    pixels.bytes = PixelMemory::allocate(PNG_IMAGE_SIZE(image));
    if (!pixels.bytes || !png_image_finish_read(&image, nullptr, pixels.bytes.get(), 0, nullptr))
        return {};
    return pixels;
}

bool isHalvable(const Decoder::Pixels& pixels) {
    // Odd sides are refused, since the last column or row would have no partner to be averaged
    // with.
    return static_cast<long>(pixels.width) * pixels.height >= Decoder::kHalvedFrom && pixels.width % 2 == 0 &&
           pixels.height % 2 == 0;
}

template <int kChannels>
void halveRows(const Decoder::Pixels& pixels, Decoder::Pixels& half) {
    const std::size_t pitch = static_cast<std::size_t>(pixels.width) * kChannels;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* above = pixels.bytes.get() + 2 * y * pitch;
        const std::uint8_t* below = above + pitch;
        // Dividing last is exact, because an even width makes the pitch even: 4 RGB pixels have a
        // pitch of 12, so row 3 of the half starts at byte 18.
        std::uint8_t* row = half.bytes.get() + y * pitch / 2;
        for (int x = 0; x < half.width; ++x, above += 2 * kChannels, below += 2 * kChannels, row += kChannels) {
            for (int channel = 0; channel < kChannels; ++channel) {
                const int sum =
                    above[channel] + above[channel + kChannels] + below[channel] + below[channel + kChannels];
                // Adding 2 rounds to the nearest: 1, 2, 2 and 2 sum to 7 and give 2, where plain
                // division would give 1.
                row[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

/// Averages each square of four pixels into one, which filters far better than drawing the whole picture shrunk.
Decoder::Pixels halved(const Decoder::Pixels& pixels) {
    Decoder::Pixels half{.width = pixels.width / 2, .height = pixels.height / 2, .isOpaque = pixels.isOpaque};
    const int channels = pixels.isOpaque ? 3 : 4;
    half.bytes = PixelMemory::allocate(static_cast<std::size_t>(half.width) * half.height * channels);
    if (half.bytes)
        (pixels.isOpaque ? halveRows<3> : halveRows<4>)(pixels, half);
    return half;
}

} // namespace

void PixelMemory::operator()(std::uint8_t* bytes) const {
    munmap(bytes, size);
}

PixelMemory::Bytes PixelMemory::allocate(std::size_t size) {
    void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED)
        return nullptr;
    // Comes before the first write, so that the first touch can already map a large page. It is a
    // hint, so its failure does not matter.
    madvise(bytes, size, MADV_HUGEPAGE);
    // The deleter carries the size, which munmap needs.
    return Bytes(static_cast<std::uint8_t*>(bytes), PixelMemory{size});
}

Decoder::Decoded Decoder::decode(const std::string& path, bool mayHalve) {
    Pixels pixels = read(path);
    if (!pixels.bytes)
        return {};
    if (!pixels.isOpaque) {
        // Has to come before halving: otherwise the unseen colours of clear pixels would bleed
        // into their neighbours' average.
        for (Color& pixel : colors(pixels))
            pixel = pixel.premultiplied();
    }
    const bool isHalved = mayHalve && isHalvable(pixels);
    if (isHalved && !(pixels = halved(pixels)).bytes)
        return {};
    // Measured after halving, so that it is in the texture's own pixels, and before the move
    // below, while the bytes are still here.
    CoverageMap coverage =
        pixels.isOpaque ? CoverageMap::opaque(pixels.width, pixels.height) : CoverageMap(colors(pixels), pixels.width);
    return {std::move(pixels), std::move(coverage), isHalved};
}

void Decoder::request(const std::string& file, bool mayHalve) {
    // A second request for the same path changes nothing, even if its mayHalve differs.
    if (const auto path = files().locate(file); path && !_requests.contains(*path))
        _requests[*path] = std::async(std::launch::async, [path, mayHalve] { return decode(*path, mayHalve); });
}

std::shared_ptr<Texture> Decoder::take(const std::string& file, bool mayHalve) {
    const auto path = files().locate(file);
    if (!path)
        return nullptr;
    const auto requested = _requests.extract(*path);
    // Extracting ends the request, so taking the file again decodes it again. A requested picture
    // keeps the mayHalve of its request, and the one given here is ignored.
    auto [pixels, coverage, isHalved] = requested ? requested.mapped().get() : decode(*path, mayHalve);
    if (!pixels.bytes)
        return nullptr;
    auto texture = std::make_shared<Texture>(pixels.width, pixels.height, pixels.bytes.get(), pixels.isOpaque);
    texture->setCoverage(std::move(coverage));
    texture->setDetail(isHalved ? 0.5f : 1);
    return texture;
}

} // namespace engine
