/*
 * Collects the pieces of a pass, added from back to front, and turns them into triangles grouped
 * by state. Asking for batches first walks the pieces from the front, to drop or cut what solid
 * pieces before them hide. It then walks the remains from the back and appends each to a batch
 * that it can join without changing the order of overlapping pictures. The added pieces stay as
 * they are throughout.
 */
#include "gfx/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

using Piece = DrawList::Piece;
using Batch = DrawList::Batch;

/// Below this share of the window, cutting a piece up costs more than drawing it whole.
constexpr float kLargeShare = 0.02f;
/// In points: what is hidden ends this far inside what hides it, which leaves room for rounding.
constexpr float kOverlap = 1;

// An upright piece covers exactly its bounds, so rectangles are enough to reason about it.
bool isUpright(const Piece& piece) {
    return piece.place.b == 0 && piece.place.c == 0 && !piece.isTriangle;
}

bool isInside(const Rect& box, const Rect& outer) {
    return outer.contains(box.origin()) && outer.contains({box.right(), box.top()});
}

/// Replaces each box by the up to four that remain around a hole.
void cutOut(std::vector<Rect>& boxes, const Rect& hole) {
    // A box of 10 x 10 at the origin with a hole of 4 x 5 at (2, 3) leaves 10 x 3 below, 10 x 2
    // above, 2 x 5 to the left and 4 x 5 to the right: 80 of its 100. A hole over the whole box
    // leaves nothing.
    for (const Rect& box : std::exchange(boxes, {})) {
        const Rect cut = hole.clippedTo(box);
        if (cut.size().isEmpty()) {
            boxes.push_back(box);
            continue;
        }
        for (const Rect& rest :
             {Rect{box.x, box.y, box.width, cut.y - box.y}, Rect{box.x, cut.top(), box.width, box.top() - cut.top()},
              Rect{box.x, cut.y, cut.x - box.x, cut.height},
              Rect{cut.right(), cut.y, box.right() - cut.right(), cut.height}}) {
            if (constexpr float kSliver = 1e-3f; rest.width > kSliver && rest.height > kSliver)
                boxes.push_back(rest);
        }
    }
}

Batch& batchFor(std::vector<Batch>& batches, const DrawList::State& state, const Rect& bounds) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->state == state) {
            batch->bounds = batch->bounds.unitedWith(bounds);
            return *batch;
        }
        // Going further back would draw the piece beneath something that it should cover. With
        // batches A and B, a piece of A's state joins A only if it misses B's bounds; otherwise it
        // opens a third batch.
        if (batch->bounds.intersects(bounds))
            break;
    }
    return batches.emplace_back(Batch{state, bounds});
}

void append(Batch& batch, const Piece& piece) {
    const Texture* texture = piece.state.texture.get();
    batch.isShrunk = batch.isShrunk && piece.isShrunk;
    batch.isOpaque = batch.isOpaque && (!texture || texture->isOpaque()) && piece.color.a == 255;

    const Color color = piece.color.premultiplied();
    const auto corner = [&](float across, float up) {
        // The box is in the texture's pixels, so dividing a corner by the texture's size gives its
        // uv directly.
        const Vec2 point = piece.box.origin() + piece.box.size().at({across, up});
        const Vec2 uv = texture ? Vec2{point.x / texture->width(), point.y / texture->height()} : Vec2();
        return DrawList::Vertex{piece.place.apply(point), uv, color};
    };
    batch.vertices.insert(batch.vertices.end(), {corner(0, 0), corner(1, 0), corner(0, 1)});
    if (!piece.isTriangle)
        batch.vertices.insert(batch.vertices.end(), {corner(0, 1), corner(1, 0), corner(1, 1)});
}

} // namespace

void DrawList::add(Piece piece) {
    const Rect bounds = piece.place.apply(piece.box);
    // A colour without alpha premultiplies to nothing, but a destination factor of Zero still
    // wipes what lies below, so such a piece is kept.
    const bool leavesNoMark = piece.color.a == 0 && piece.state.blend.destination != BlendFactor::Zero;
    if (!leavesNoMark && bounds.area() > 0 && bounds.intersects(piece.state.clip))
        _pieces.push_back(std::move(piece));
}

bool DrawList::isLarge(const Rect& box) const {
    return box.area() > kLargeShare * _space.area();
}

std::optional<Rect> DrawList::hiddenBy(const Piece& piece) const {
    const State& state = piece.state;
    const bool isPlain = state.blend == Blend() && state.stencilDepth == 0 && state.stencilChange == 0;
    if (!isPlain || !isUpright(piece) || piece.isShrunk || piece.color.a != 255)
        return std::nullopt;
    const Rect solid = state.texture ? piece.coverage.solid.clippedTo(piece.box) : piece.box;
    const Rect seen = piece.place.apply(solid).clippedTo(state.clip);
    // Grown outwards, so that pieces reaching right up to the window's edge count as hidden too.
    // Any other cover shrinks instead: one from 0 to 200 hides 1 to 199.
    if (isInside(_space, seen.grownBy(kOverlap / 10)))
        return _space.grownBy(kOverlap);
    return isLarge(seen) ? std::optional(seen.grownBy(-kOverlap)) : std::nullopt;
}

/// From the front to the back.
std::vector<Piece> DrawList::visiblePieces() const {
    std::vector<Piece> visible;
    visible.reserve(_pieces.size());
    std::vector<Rect> hidden;
    for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
        const Rect bounds = piece->place.apply(piece->box).clippedTo(piece->state.clip);
        if (std::ranges::any_of(hidden, [&](const Rect& cover) { return isInside(bounds, cover); }))
            continue;
        // A triangle is never cut, because each remaining box would be halved along a diagonal of
        // its own.
        if (!isLarge(bounds) || piece->isTriangle) {
            visible.push_back(*piece);
            continue;
        }

        std::vector<Rect> rest{piece->box};
        if (piece->state.texture && !piece->isShrunk)
            cutOut(rest, piece->coverage.hollow);
        // Covers are in the design space and the box is in the texture's pixels, so they are
        // mapped back. For a turned piece, the mapped rectangle would be larger than the cover and
        // cut away visible parts.
        if (const auto toBox = piece->place.inverse(); toBox && isUpright(*piece)) {
            for (const Rect& cover : hidden)
                cutOut(rest, toBox->apply(cover));
        }
        for (const Rect& box : rest)
            visible.emplace_back(*piece).box = box;
        // Comes after the cutting, or the piece would hide itself. It counts even if nothing of
        // the piece remains.
        if (const auto cover = hiddenBy(*piece))
            hidden.push_back(*cover);
    }
    return visible;
}

std::vector<Batch> DrawList::batches() const {
    std::vector<Batch> batches;
    const std::vector<Piece> pieces = visiblePieces();
    // The pieces come front first, so this restores the drawing order that batchFor relies on.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        append(batchFor(batches, piece->state, piece->place.apply(piece->box)), *piece);
    return batches;
}

} // namespace engine
