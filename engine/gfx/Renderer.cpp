#include "gfx/Renderer.h"

#include "gfx/View.h"

#include <GLES2/gl2.h>

#include <chrono>

namespace engine {
namespace {

/// Beside the game's space, in a window of another shape.
constexpr Color kBarColor{64, 40, 51};
/// With fewer screen pixels than this to a texture's pixel, plain filtering visibly skips some.
constexpr float kShrunkBelow = 0.38f;
/// A software driver draws nothing until it is flushed, and can draw what it has while the rest is sent. So a window's
/// frame of this many batches is flushed once a share of them is sent: the overlap saves more than the driver then
/// spends on reloading the window's pixels. In a frame of fewer batches it does not.
constexpr std::size_t kSplitFrom = 20;
constexpr std::size_t kSplitShare = 40;

GLenum toGl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::OneMinusSourceAlpha: break;
    }
    return GL_ONE_MINUS_SRC_ALPHA;
}

void setSwitch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void clearWindow() {
    glClearColor(kBarColor.r / 255.0f, kBarColor.g / 255.0f, kBarColor.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int rounded(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

} // namespace

Renderer::Renderer() {
    for (const auto attribute : {Program::kPosition, Program::kUv, Program::kColor})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    // The driver sets the window up at its first use; let it do that while the first scene is built.
    clearWindow();
    glFlush();
}

void Renderer::drawFrame(const Drawing& drawing) {
    _statistics = {};
    drawPass(view().viewport(), view().designSize(), Target::Window, drawing);
}

Bitmap Renderer::readFrame() const {
    Bitmap bitmap(rounded(view().frameSize().width), rounded(view().frameSize().height));
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    bitmap.flipVertically();
    return bitmap;
}

void Renderer::drawInto(Framebuffer& target, const Drawing& drawing) {
    const Size size = Picture::whole(target.texture(), 1).size;
    glBindFramebuffer(GL_FRAMEBUFFER, target.handle());
    drawPass(Rect::of(size), size, Target::Texture, drawing);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target.texture()->contentChanged();
}

void Renderer::drawPass(const Rect& viewport, Size space, Target target, const Drawing& drawing) {
    // Upside down in a texture, so that its first row is the picture's top, as in any other.
    const float up = target == Target::Texture ? -1 : 1;
    const Transform toUnit = Transform::of({}, 0, {2 / space.width, up * 2 / space.height}, space.center());
    _toPixels = Transform::of(viewport.center(), 0, viewport.size().center()) * toUnit;
    _state = {.clip = Rect::of(space)};
    _list = DrawList(_state.clip);
    drawing();
    auto batches = std::exchange(_list, DrawList(Rect())).batches();

    const auto begin = std::chrono::steady_clock::now();
    // Before the drawing starts: in its middle the driver would have to finish what it has, and start again.
    for (const DrawList::Batch& batch : batches) {
        if (batch.isShrunk && batch.state.texture)
            batch.state.texture->ensureMipmaps();
    }
    if (target == Target::Window)
        clearWindow();
    glViewport(rounded(viewport.x), rounded(viewport.y), rounded(viewport.width), rounded(viewport.height));
    const std::size_t split =
        target == Target::Window && batches.size() >= kSplitFrom ? batches.size() * kSplitShare / 100 : 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        submit(batches[index], toUnit);
        if (index + 1 == split)
            glFlush();
    }
    setState(_state, false);
    _statistics.glSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void Renderer::setState(const DrawList::State& state, bool opaque) const {
    setSwitch(GL_BLEND, !opaque || state.blend != Blend());
    glBlendFunc(toGl(state.blend.source), toGl(state.blend.destination));

    const Rect clip = _toPixels.apply(state.clip);
    setSwitch(GL_SCISSOR_TEST, state.clip != _state.clip);
    glScissor(rounded(clip.x), rounded(clip.y), rounded(clip.right()) - rounded(clip.x),
              rounded(clip.top()) - rounded(clip.y));

    const bool seen = state.stencilChange == 0;
    setSwitch(GL_STENCIL_TEST, state.stencilDepth > 0 || !seen);
    glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, seen ? GL_KEEP : state.stencilChange > 0 ? GL_INCR : GL_DECR);
    glColorMask(seen, seen, seen, seen);
}

void Renderer::submit(DrawList::Batch& batch, const Transform& toUnit) {
    const DrawList::State& state = batch.state;
    setState(state, batch.isOpaque);
    const std::pair kind{state.texture != nullptr, state.stencilChange != 0};
    _programs.try_emplace(kind, kind.first, kind.second).first->second.use(state.alphaThreshold);
    if (state.texture)
        state.texture->bind(batch.isShrunk);

    for (DrawList::Vertex& vertex : batch.vertices)
        vertex.position = toUnit.apply(vertex.position);
    const DrawList::Vertex& first = batch.vertices.front();
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Program::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    ++_statistics.drawCalls;
}

DrawList::Piece Renderer::pieceFor(const Rect& box, const Transform& inBrush, const Brush& brush) const {
    DrawList::Piece piece{_state, box, brush.transform * inBrush, brush.color};
    piece.state.blend = brush.blend;
    return piece;
}

void Renderer::draw(const Picture& picture, const Rect& box, const Brush& brush) {
    const Rect& region = picture.region;
    if (!picture || region.size().isEmpty())
        return;
    const Vec2 scale{box.width / region.width, -box.height / region.height};
    auto piece = pieceFor(region, Transform::of(box.center(), 0, scale, region.center()), brush);
    piece.state.texture = picture.texture;
    piece.coverage = picture.coverage;
    piece.isShrunk = (_toPixels * piece.place).magnification() < kShrunkBelow;
    _list.add(std::move(piece));
}

void Renderer::fill(const Rect& box, const Brush& brush) {
    _list.add(pieceFor(box, {}, brush));
}

void Renderer::fill(std::span<const Vec2> polygon, const Brush& brush) {
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        const Vec2 across = polygon[last - 1] - polygon[0];
        const Vec2 up = polygon[last] - polygon[0];
        auto piece = pieceFor({0, 0, 1, 1}, {across.x, across.y, up.x, up.y, polygon[0].x, polygon[0].y}, brush);
        piece.isTriangle = true;
        _list.add(std::move(piece));
    }
}

void Renderer::clipToRect(const Rect& box, const Drawing& content) {
    const Rect outer = std::exchange(_state.clip, box.clippedTo(_state.clip));
    if (!_state.clip.size().isEmpty())
        content();
    _state.clip = outer;
}

void Renderer::clipToStencil(const Drawing& stencil, float alphaThreshold, const Drawing& content) {
    const auto changeStencil = [&](int change) {
        _state.stencilChange = change;
        _state.alphaThreshold = alphaThreshold;
        stencil();
        _state.stencilChange = 0;
        _state.alphaThreshold = 0;
        _state.stencilDepth += change;
    };
    changeStencil(+1);
    content();
    changeStencil(-1);
}

} // namespace engine
