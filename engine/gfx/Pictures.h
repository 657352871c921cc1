#pragma once

#include "core/Service.h"
#include "gfx/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Json;

/// Pictures shown one after the other.
struct FrameAnimation {
    std::vector<Picture> frames;
    float secondsPerFrame = 0.1f;
};

/// The caches of textures, of the frames of sprite sheets and of frame animations.
class Pictures : public Service<Pictures> {
public:
    using FrameList = std::map<std::string, Picture>;

    /// The frame of that name in a loaded sheet, or else the picture file. An empty name gives an empty picture; so
    /// does a missing or damaged file, which is reported.
    Picture get(const std::string& name);

    /// Both begin to decode, in the background, what is about to be asked for: a picture, or a frame list's page.
    void prepare(const std::string& name);
    void prepareFrames(const std::string& file);
    /// Either, before the pictures have a cache: for the first scene, while the window opens. A name that is no ".png"
    /// is a frame list's.
    static void prepareFirst(const std::string& name);

    /// Reads a frame list without adding it to the cache of frames.
    FrameList loadFrames(const std::string& file);
    void addSheet(const std::string& file);
    void removeSheet(const std::string& file);
    /// Null when no loaded sheet has it.
    const Picture* findFrame(const std::string& name) const;

    /// Keeps under `name` an animation of the frames "<prefix>01.png", "<prefix>02.png" and so on, up to the first
    /// missing one and below number `count`. False when there is no such frame.
    bool addAnimation(const std::string& prefix, const std::string& name, int count);
    void removeAnimation(const std::string& name);
    /// Null when there is none.
    const FrameAnimation* findAnimation(const std::string& name) const;

    /// Drops the textures that nothing shows. The cache also does so by itself when they have piled up.
    void removeUnusedTextures();

private:
    /// A large whole picture, or the page of a shrinkable sheet, is decoded at half its size if the window's pixels
    /// are that much coarser than its own.
    static bool mayHalve();
    static void requestPage(const Json& frameList);
    std::shared_ptr<Texture> texture(const std::string& file, bool mayHalve = false);
    long unusedPixels() const;

    std::map<std::string, std::shared_ptr<Texture>> _textures;
    std::map<std::string, FrameList> _sheets;
    std::map<std::string, FrameAnimation> _animations;
};

inline Pictures& pictures() {
    return Pictures::current();
}

} // namespace engine
