#pragma once

#include "gfx/Blend.h"
#include "gfx/Texture.h"

#include <vector>

namespace engine {

/// For the renderer's own use: all that one pass draws. It leaves out what a later picture hides, and gathers the rest
/// into as few batches as give the same result: a piece joins an earlier batch if it overlaps nothing drawn since.
class DrawList {
public:
    /// What the pieces of one draw call have in common.
    struct State {
        /// Null for a plain colour.
        std::shared_ptr<Texture> texture{};
        Blend blend{};
        Rect clip;
        /// A pixel's stencil value counts the clips that it lies inside. Drawing reaches those with this value.
        int stencilDepth = 0;
        /// Other than 0, the pieces are not seen but add this to the stencil where their alpha is above the threshold.
        int stencilChange = 0;
        float alphaThreshold = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    struct Piece {
        State state;
        /// In the texture's pixels, which `place` maps into the design space.
        Rect box;
        Transform place;
        Color color;
        /// Only the half at the box's origin is drawn.
        bool isTriangle = false;
        /// Drawn so small that it needs mipmaps.
        bool isShrunk = false;
        /// Of the texture's picture, in the same pixels as the box.
        Coverage coverage{};
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct Batch {
        State state;
        Rect bounds;
        bool isShrunk = true;
        bool isOpaque = true;
        /// Triangles in the design space.
        std::vector<Vertex> vertices{};
    };

    /// `space` is all that can be seen.
    explicit DrawList(const Rect& space) : _space(space) {}

    void add(Piece piece);
    std::vector<Batch> batches() const;

private:
    std::vector<Piece> visiblePieces() const;
    std::optional<Rect> hiddenBy(const Piece& piece) const;
    bool isLarge(const Rect& box) const;

    Rect _space;
    std::vector<Piece> _pieces;
};

} // namespace engine
