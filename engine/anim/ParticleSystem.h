#pragma once

#include "gfx/Texture.h"
#include "scene/Node.h"

namespace engine {

class Json;

/// A particle effect from a file, emitted at the node's position. It draws its random numbers from a generator of its
/// own. A missing or damaged file is reported and gives an effect that is over at once.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;

    /// Leaves its parent when the last particle has died.
    void setRemovesItself(bool removes) { _removesItself = removes; }
    int particleCount() const;
    bool isOver() const;

protected:
    void draw(const Brush& brush) override;
    void playBack(float seconds) override;

private:
    class Emitter;

    std::vector<Emitter> _emitters;
    Vec2 _lastWorldPosition;
    bool _removesItself = false;
};

/// A parent for particle systems that keeps their particles, taken together, within a number.
class ParticleBatch : public Node {
public:
    explicit ParticleBatch(int capacity) : _capacity(capacity) {}

    /// How many more particles its children may have.
    int room() const;

private:
    int _capacity;
};

} // namespace engine
