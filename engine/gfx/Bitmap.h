#pragma once

#include "core/Color.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Pixels in memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kTransparent);
    explicit Bitmap(SDL_Surface& surface);

    /// Decodes the PNG or JPEG at a full path.
    static std::optional<Bitmap> load(const std::string& path);
    /// Both tell whether the whole file was written. A JPEG has no alpha.
    bool saveJpeg(const std::string& path) const;
    bool savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    /// Transparent outside the bitmap.
    Color at(int column, int row) const;
    const std::vector<Color>& pixels() const { return _pixels; }
    Color* data() { return _pixels.data(); }

    void flipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

} // namespace engine
