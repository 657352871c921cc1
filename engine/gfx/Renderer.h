#pragma once

#include "core/Service.h"
#include "gfx/Blend.h"
#include "gfx/Framebuffer.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Program;

/// Where and how something is drawn.
struct Brush {
    Transform transform{};
    Color color = kWhite;
    Blend blend{};
};

/// The one road to the graphics card. It gathers what is drawn into as few draw calls as give the same picture: a quad
/// joins an earlier batch of its texture if it overlaps nothing drawn since, and what an opaque backdrop hides is not
/// drawn.
class Renderer : public Service<Renderer> {
public:
    using Drawing = std::function<void()>;

    /// What the last frame took.
    struct Statistics {
        int drawCalls = 0;
        /// The time spent inside the graphics library.
        double glSeconds = 0;
    };

    Renderer();
    ~Renderer();

    /// Clears the window and draws a frame in the view's design space.
    void drawFrame(const Drawing& drawing);
    /// The frame just drawn, bars included.
    Bitmap readFrame() const;
    /// Draws over what the framebuffer holds, at one pixel per point. Not to be called while a frame is drawn.
    void drawInto(Framebuffer& target, const Drawing& drawing);

    /// Stretches a picture over a box.
    void draw(const Picture& picture, const Rect& box, const Brush& brush);
    void fill(const Rect& box, const Brush& brush);
    /// The corners of a convex polygon, in order.
    void fill(std::span<const Vec2> polygon, const Brush& brush);

    /// Draws `content` only inside an upright box of the design space.
    void clipToRect(const Rect& box, const Drawing& content);
    /// Draws `content` only where `stencil` draws with an alpha above the threshold (0 to 1).
    void clipToStencil(const Drawing& stencil, float alphaThreshold, const Drawing& content);

    const Statistics& statistics() const { return _statistics; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        Blend blend;
        bool shrunk = true;
        bool opaque = true;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    void drawPass(const Rect& viewport, Size space, bool upsideDown, const Drawing& drawing);
    Batch* batchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds, const Brush& brush);
    void dropBatches();
    void flush();
    void setScissor(const Rect& box);
    void changeStencil(const Drawing& stencil, float alphaThreshold, int change);

    std::unique_ptr<Program> _plainProgram;
    std::unique_ptr<Program> _stencilProgram;
    std::shared_ptr<Texture> _white;
    /// Only the first `_batchCount` are in use; the rest keep their memory for later frames.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// From the design space to the pixels of what is drawn into, and on to the graphics library's unit square.
    Transform _toPixels;
    Transform _toUnit;
    Rect _clip;
    int _stencilDepth = 0;
    Statistics _statistics;
};

inline Renderer& renderer() {
    return Renderer::current();
}

} // namespace engine
