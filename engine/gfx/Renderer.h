#pragma once

#include "core/Service.h"
#include "gfx/DrawList.h"
#include "gfx/Framebuffer.h"
#include "gfx/Program.h"

#include <array>
#include <functional>
#include <map>
#include <span>

namespace engine {

/// Where and how something is drawn.
struct Brush {
    Transform transform{};
    Color color = kWhite;
    Blend blend{};
};

/// The one road to the graphics card. It notes all that a pass draws, and then sends it in few draw calls.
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
    enum class Target { Window, Texture };

    void drawPass(const Rect& viewport, Size space, Target target, const Drawing& drawing);
    DrawList::Piece pieceFor(const Rect& box, const Transform& inBrush, const Brush& brush) const;
    void setState(const DrawList::State& state, bool opaque) const;
    void submit(DrawList::Batch& batch, const Transform& toUnit);

    /// By whether they use a texture, and whether they test alpha. Each is made when it is first needed.
    std::map<std::pair<bool, bool>, Program> _programs;
    DrawList _list{Rect()};
    /// The clips that are open.
    DrawList::State _state;
    /// From the design space to the pixels of what is drawn into.
    Transform _toPixels;
    Statistics _statistics;
};

inline Renderer& renderer() {
    return Renderer::current();
}

} // namespace engine
