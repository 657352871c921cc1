/*
 * Finds pictures by name, first among the frames of the loaded sheets and then as files of their
 * own. Preparing only asks the decoder to begin; the texture is taken from it when a picture or
 * sheet is really needed, and then stays in a cache. Textures that nothing but the cache holds are
 * dropped once they add up to too many pixels. Frames and animations hold their textures, which
 * keeps those loaded.
 */
#include "gfx/Pictures.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "gfx/Decoder.h"
#include "gfx/View.h"

namespace engine {
namespace {

/// Enough for the loading screen and the pop-ups, which come again and again; a room is more.
constexpr long kUnusedPixelsKept = 4'000'000;
/// Whole pictures as large as the window are backgrounds and boards, which are never drawn much larger than the
/// window's scale. Where that leaves at most this many of the window's pixels to each of theirs, half of them suffice.
constexpr float kHalvedBelow = 0.6f;

} // namespace

Picture Pictures::get(const std::string& name) {
    if (const Picture* frame = findFrame(name))
        return *frame;
    auto whole = name.empty() ? nullptr : texture(name, mayHalve());
    if (!whole)
        return {};
    // A halved texture has a detail of 0.5, so its scale is halved too and the picture keeps its
    // size in points.
    const float pixelsPerPoint = Picture::kPixelsPerPoint * whole->detail();
    return Picture::whole(std::move(whole), pixelsPerPoint);
}

void Pictures::prepare(const std::string& name) {
    if (!name.empty() && !findFrame(name) && !_textures.contains(name))
        decoder().request(name, mayHalve());
}

void Pictures::prepareFrames(const std::string& file) {
    if (const Json list = Json::load(file); !_textures.contains(list["page"].text()))
        requestPage(list);
}

void Pictures::prepareFirst(const std::string& name) {
    // Neither frames nor loaded textures are looked up here, unlike in prepare. Any name without
    // this ending is read as a sheet's list.
    if (name.ends_with(".png"))
        decoder().request(name, mayHalve());
    else
        requestPage(Json::load(name));
}

void Pictures::requestPage(const Json& list) {
    decoder().request(list["page"].text(), list["shrinkable"].flag() && mayHalve());
}

bool Pictures::mayHalve() {
    // At a ratio of 0.5, a picture 2000 pixels wide covers 1000 of the window's, so half its
    // pixels are enough.
    return view().pixelsPerPoint() / Picture::kPixelsPerPoint <= kHalvedBelow;
}

std::shared_ptr<Texture> Pictures::texture(const std::string& file, bool mayHalve) {
    // A loaded texture is returned at the size it has, whatever mayHalve says now.
    if (const auto found = _textures.find(file); found != _textures.end())
        return found->second;
    // Makes room before the next texture is decoded. Textures in use do not count and are not
    // removed, so the total may be higher.
    if (unusedPixels() > kUnusedPixelsKept)
        removeUnusedTextures();
    auto decoded = decoder().take(file, mayHalve);
    if (!decoded) {
        files().reportUnusable(file);
        return nullptr;
    }
    return _textures[file] = std::move(decoded);
}

long Pictures::unusedPixels() const {
    long pixels = 0;
    for (const auto& [file, texture] : _textures) {
        // A count of 1 means that the cache's own pointer is the last one.
        if (texture.use_count() == 1)
            pixels += static_cast<long>(texture->width()) * texture->height();
    }
    return pixels;
}

void Pictures::removeUnusedTextures() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Pictures::FrameList Pictures::loadFrames(const std::string& file) {
    const Json list = Json::load(file);
    const std::string pageFile = list["page"].text();
    if (pageFile.empty()) {
        files().reportUnusable(file);
        return {};
    }
    const auto page = texture(pageFile, list["shrinkable"].flag() && mayHalve());
    // Without a page, the frames still get their sizes and pivots, but no texture.
    const float detail = page ? page->detail() : 1;
    FrameList frames;
    for (const auto& [name, frame] : list["frames"].members()) {
        const Json rect = frame["rect"];
        const Rect baked{rect.at(0).number(), rect.at(1).number(), rect.at(2).number(), rect.at(3).number()};
        const Size size{baked.width / Picture::kPixelsPerPoint, baked.height / Picture::kPixelsPerPoint};
        // The list gives rectangles in the full page's pixels. On a halved page, 100, 40, 60, 20
        // becomes 50, 20, 30, 10, while the size in points still comes from the full rectangle.
        const Rect region{baked.x * detail, baked.y * detail, baked.width * detail, baked.height * detail};
        frames[name] = {page, region, size, frame["pivot"].pair({0.5f, 0.5f}),
                        page ? page->coverage().of(region) : Coverage()};
    }
    return frames;
}

void Pictures::addSheet(const std::string& file) {
    // A sheet that could not be read is kept as an empty list, so it is not loaded again until it
    // is removed.
    if (!_sheets.contains(file))
        _sheets[file] = loadFrames(file);
}

void Pictures::removeSheet(const std::string& file) {
    // The page stays in the cache, and may be dropped later once no picture holds it.
    _sheets.erase(file);
}

const Picture* Pictures::findFrame(const std::string& name) const {
    for (const auto& [file, frames] : _sheets) {
        if (const auto found = frames.find(name); found != frames.end())
            return &found->second;
    }
    return nullptr;
}

bool Pictures::addAnimation(const std::string& prefix, const std::string& name, int count) {
    FrameAnimation animation;
    for (int number = 1; number < count; ++number) {
        const Picture* frame = findFrame(fmt::format("{}{:02}.png", prefix, number));
        if (!frame)
            break;
        // A copy, so the animation keeps its frames and their page after the sheet is removed.
        animation.frames.push_back(*frame);
    }
    // An animation already stored under this name is then left as it was.
    if (animation.frames.empty())
        return false;
    _animations[name] = std::move(animation);
    return true;
}

void Pictures::removeAnimation(const std::string& name) {
    _animations.erase(name);
}

const FrameAnimation* Pictures::findAnimation(const std::string& name) const {
    const auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : &found->second;
}

} // namespace engine
