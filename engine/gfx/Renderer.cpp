#include "gfx/Renderer.h"

#include "gfx/Program.h"
#include "gfx/View.h"

#include <GLES2/gl2.h>

#include <chrono>

namespace engine {
namespace {

/// Beside the game's space, in a window of another shape.
constexpr Color kBarColor{64, 40, 51};
/// With fewer screen pixels than this to a texture's pixel, plain filtering begins to skip some.
constexpr float kShrunkBelow = 0.45f;

GLenum toGl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::OneMinusSourceAlpha: break;
    }
    return GL_ONE_MINUS_SRC_ALPHA;
}

/// To within what rounding leaves of a pixel.
bool covers(const Rect& cover, const Rect& box) {
    constexpr float kSlack = 0.1f;
    return cover.x <= box.x + kSlack && cover.y <= box.y + kSlack && cover.right() >= box.right() - kSlack &&
           cover.top() >= box.top() - kSlack;
}

int rounded(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

} // namespace

Renderer::Renderer()
    : _plainProgram(std::make_unique<Program>(false)), _white(std::make_shared<Texture>(Bitmap(1, 1, kWhite))) {
    _plainProgram->use();
    for (const auto attribute : {Program::kPosition, Program::kUv, Program::kColor})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::drawFrame(const Drawing& drawing) {
    _statistics = {};
    glClearColor(kBarColor.r / 255.0f, kBarColor.g / 255.0f, kBarColor.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawPass(view().viewport(), view().designSize(), false, drawing);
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
    // Upside down, so that the texture's first row is the picture's top, as in any other.
    drawPass(Rect::of(size), size, true, drawing);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target.texture()->contentChanged();
}

void Renderer::drawPass(const Rect& viewport, Size space, bool upsideDown, const Drawing& drawing) {
    const float up = upsideDown ? -1 : 1;
    _toUnit = Transform::of({}, 0, {2 / space.width, up * 2 / space.height}, space.center());
    _toPixels = Transform::of(viewport.center(), 0, viewport.size().center()) * _toUnit;
    _clip = Rect::of(space);
    glViewport(rounded(viewport.x), rounded(viewport.y), rounded(viewport.width), rounded(viewport.height));
    drawing();
    flush();
    glDisable(GL_SCISSOR_TEST);
}

Renderer::Batch* Renderer::batchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds, const Brush& brush) {
    const bool leavesNoMark = brush.color.a == 0 && brush.blend.destination != BlendFactor::Zero;
    if (leavesNoMark || bounds.size().isEmpty() || !bounds.intersects(_clip))
        return nullptr;

    const bool opaque = texture->isOpaque() && brush.color.a == 255 && brush.blend == Blend();
    const bool upright = brush.transform.b == 0 && brush.transform.c == 0;
    if (opaque && upright && covers(bounds, _clip))
        dropBatches();

    for (std::size_t index = _batchCount; index-- > 0;) {
        Batch& batch = _batches[index];
        if (batch.texture == texture && batch.blend == brush.blend) {
            batch.bounds = batch.bounds.unitedWith(bounds);
            batch.opaque = batch.opaque && brush.color.a == 255;
            return &batch;
        }
        if (batch.bounds.intersects(bounds))
            break;
    }

    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch = {texture, brush.blend, true, opaque, bounds, std::move(batch.vertices)};
    return &batch;
}

void Renderer::draw(const Picture& picture, const Rect& box, const Brush& brush) {
    Batch* batch = picture ? batchFor(picture.texture, brush.transform.apply(box), brush) : nullptr;
    if (!batch)
        return;

    const Rect& region = picture.region;
    const Transform perTexel = Transform::of({}, 0, {box.width / region.width, box.height / region.height});
    batch->shrunk = batch->shrunk && (_toPixels * brush.transform * perTexel).magnification() < kShrunkBelow;

    const Transform toUnit = _toUnit * brush.transform;
    const Color color = brush.color.premultiplied();
    const auto corner = [&](float across, float up) {
        const Vec2 texel = region.origin() + region.size().at({across, 1 - up});
        const Vec2 uv{texel.x / picture.texture->width(), texel.y / picture.texture->height()};
        return Vertex{toUnit.apply(box.origin() + box.size().at({across, up})), uv, color};
    };
    const Vertex first = corner(0, 0);
    const Vertex opposite = corner(1, 1);
    batch->vertices.insert(batch->vertices.end(), {first, corner(1, 0), opposite, first, opposite, corner(0, 1)});
}

void Renderer::fill(const Rect& box, const Brush& brush) {
    fill(std::array<Vec2, 4>{box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}, brush);
}

void Renderer::fill(std::span<const Vec2> polygon, const Brush& brush) {
    if (polygon.size() < 3)
        return;
    Rect box = Rect::around(polygon[0], {});
    for (const Vec2 point : polygon)
        box = box.unitedWith(Rect::around(point, {}));
    Batch* batch = batchFor(_white, brush.transform.apply(box), brush);
    if (!batch)
        return;

    batch->shrunk = false;
    const Transform toUnit = _toUnit * brush.transform;
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        for (const Vec2 point : {polygon[0], polygon[last - 1], polygon[last]})
            batch->vertices.push_back({toUnit.apply(point), {0.5f, 0.5f}, brush.color.premultiplied()});
    }
}

void Renderer::dropBatches() {
    for (Batch& batch : std::span(_batches).first(std::exchange(_batchCount, 0))) {
        batch.vertices.clear();
        batch.texture.reset();
    }
}

void Renderer::flush() {
    const auto begin = std::chrono::steady_clock::now();
    for (Batch& batch : std::span(_batches).first(_batchCount)) {
        batch.texture->bind(batch.shrunk);
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
        const Vertex& first = batch.vertices.front();
        glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(Program::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
        ++_statistics.drawCalls;
    }
    dropBatches();
    _statistics.glSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void Renderer::setScissor(const Rect& box) {
    flush();
    _clip = box;
    const Rect pixels = _toPixels.apply(box);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rounded(pixels.x), rounded(pixels.y), rounded(pixels.right()) - rounded(pixels.x),
              rounded(pixels.top()) - rounded(pixels.y));
}

void Renderer::clipToRect(const Rect& box, const Drawing& content) {
    const Rect outer = _clip;
    const Rect inner = box.clippedTo(outer);
    if (inner.size().isEmpty())
        return;
    setScissor(inner);
    content();
    setScissor(outer);
}

void Renderer::clipToStencil(const Drawing& stencil, float alphaThreshold, const Drawing& content) {
    changeStencil(stencil, alphaThreshold, +1);
    content();
    changeStencil(stencil, alphaThreshold, -1);
}

// A pixel's stencil value counts the clips that it lies inside, and drawing reaches those inside all of them.
void Renderer::changeStencil(const Drawing& stencil, float alphaThreshold, int change) {
    flush();
    if (!_stencilProgram)
        _stencilProgram = std::make_unique<Program>(true);
    _stencilProgram->use(alphaThreshold);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, change > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stencil();
    flush();

    _stencilDepth += change;
    _plainProgram->use();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (_stencilDepth == 0)
        glDisable(GL_STENCIL_TEST);
}

} // namespace engine
