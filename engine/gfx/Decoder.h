#pragma once

#include "core/Service.h"
#include "gfx/Bitmap.h"

#include <future>
#include <map>

namespace engine {

/// Decodes picture files for textures, several at once and while the engine does other things if it is told in time.
class Decoder : public Service<Decoder> {
public:
    /// Begins with these files at once.
    explicit Decoder(const std::vector<std::string>& files);

    /// Begins to decode a file on a thread of its own. Its pixels are kept until they are taken.
    void request(const std::string& file);
    /// The premultiplied pixels of a file, requested or not. Nothing when it is missing or damaged.
    std::optional<Bitmap> take(const std::string& file);

private:
    /// By full path.
    std::map<std::string, std::future<std::optional<Bitmap>>> _requests;
};

inline Decoder& decoder() {
    return Decoder::current();
}

} // namespace engine
