#pragma once

namespace engine {

/// For the engine's own use: the shaders that draw a tinted texture, or a plain colour.
class Program {
public:
    enum Attribute : unsigned { kPosition, kUv, kColor };

    /// One that tests alpha leaves out the pixels at or below a threshold, which a stencil needs.
    Program(bool usesTexture, bool testsAlpha);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use(float alphaThreshold = 0) const;

private:
    unsigned _handle;
    int _threshold;
};

} // namespace engine
