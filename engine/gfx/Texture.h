#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "gfx/Bitmap.h"
#include "gfx/Coverage.h"

#include <memory>

namespace engine {

/// A picture on the graphics card, with premultiplied alpha.
class Texture : public Counted<Texture> {
public:
    /// The bitmap's colours must be premultiplied.
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap.width(), bitmap.height(), bitmap.pixels().data(), false) {}
    /// Opaque pixels have three bytes, others four. Each row starts at a multiple of four bytes.
    Texture(int width, int height, const void* pixels, bool opaque);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return _width; }
    int height() const { return _height; }
    bool isOpaque() const { return _opaque; }
    unsigned handle() const { return _handle; }
    const CoverageMap& coverage() const { return _coverage; }
    void setCoverage(CoverageMap coverage) { _coverage = std::move(coverage); }
    /// Its pixels to each of its picture file's along a side: 1, or less if the file was decoded smaller.
    float detail() const { return _detail; }
    void setDetail(float detail) { _detail = detail; }

    /// Tiles beyond its edges. Its sides should be powers of two.
    void setRepeating(bool repeating);
    void setSmooth(bool smooth) { _smooth = smooth; }
    /// Tells the texture that it has been drawn into.
    void contentChanged() { _hasMipmaps = false; }

    void ensureMipmaps();
    /// Makes it the current texture. Its mipmaps are used only where it is drawn much `shrunk`.
    void bind(bool shrunk);

private:
    unsigned _handle = 0;
    int _width;
    int _height;
    int _filter = 0;
    CoverageMap _coverage;
    float _detail = 1;
    bool _opaque;
    bool _smooth = true;
    bool _hasMipmaps = false;
};

/// A part of a texture that is drawn as one picture. One without a texture draws nothing.
struct Picture {
    /// How finely picture files are baked.
    static constexpr float kPixelsPerPoint = 2;

    std::shared_ptr<Texture> texture{};
    /// In pixels from the texture's first row, the picture's top.
    Rect region{};
    /// In points.
    Size size{};
    /// Where a bone holds it, in shares of its size.
    Vec2 pivot{0.5f, 0.5f};
    /// Inside the region.
    Coverage coverage{};

    static Picture whole(std::shared_ptr<Texture> texture, float pixelsPerPoint);
    /// A piece of it, given in points from its lower left corner.
    Picture part(const Rect& points) const;

    explicit operator bool() const { return texture != nullptr; }
};

} // namespace engine
