/*
 * Simulates and draws particle effects described in JSON. At each step a ParticleSystem works out
 * how far it has moved and how many particles may still be born, and passes both to its emitters
 * in turn. An emitter ages and moves its living particles, removes the dead and only then adds new
 * ones, which therefore start unmoved. Inside a ParticleBatch the limit is shared with the sibling
 * systems; elsewhere each system has its own.
 */
#include "anim/ParticleSystem.h"

#include "core/Files.h"
#include "core/Json.h"
#include "gfx/Pictures.h"
#include "gfx/Renderer.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

/// A value drawn evenly from between the two numbers of `range`.
float drawFrom(Vec2 range) {
    // One generator serves all emitters and is not seeded, so its sequence is the same in every
    // run of the program.
    static std::minstd_rand generator;
    return std::lerp(range.x, range.y, std::uniform_real_distribution<float>()(generator));
}

// Rounding can make the drawn number equal to `count`, hence the upper bound. `count` must be at
// least 1, because `count - 1` would wrap round at 0.
std::size_t drawIndex(std::size_t count) {
    return std::min(count - 1, static_cast<std::size_t>(drawFrom({0, static_cast<float>(count)})));
}

} // namespace

/// One stream of like particles. The keys are those of docs/CONTENT.md.
class ParticleSystem::Emitter {
public:
    explicit Emitter(const Json& json)
        : _life(json["life"].pair({1, 1})), _speed(json["speed"].pair()), _direction(json["direction"].pair({0, 360})),
          _size(json["size"].pair({32, 32})), _endScale(json["endScale"].pair({1, 1})),
          _rotation(json["rotation"].pair()), _spin(json["spin"].pair()), _area(json["area"].size()),
          _gravity(json["gravity"].pair()), _drag(json["drag"].number()), _fadeIn(json["fadeIn"].number()),
          _fadeOut(json["fadeOut"].number(0.3f)), _blend(json["additive"].flag() ? kBlendAdd : Blend()),
          _trails(json["trail"].flag()), _rate(json["rate"].number()), _delayLeft(json["delay"].number()),
          _streamLeft(json["duration"].number(INFINITY)), _due(json["burst"].number()) {
        for (const Json& name : json["pictures"].items())
            _pictures.push_back(pictures().get(name.text()));
        for (const Json& color : json["colors"].items())
            _colors.push_back(color.color());
        // drawIndex needs at least one entry to choose from. An empty picture put in here is
        // skipped by draw, though its particles still live and count.
        _pictures.resize(std::max<std::size_t>(_pictures.size(), 1));
        _colors.resize(std::max<std::size_t>(_colors.size(), 1));
    }

    int count() const { return static_cast<int>(_particles.size()); }
    // Over means that nothing lives, no whole particle is waiting and the stream can bring no
    // more. A burst still held back by its delay counts as waiting.
    bool isOver() const { return _particles.empty() && _due < 1 && (_rate <= 0 || _streamLeft <= 0); }

    /// `moved` is how far the emitter has come since the last step, `room` how many particles may be born.
    void advance(float seconds, Vec2 moved, int room) {
        for (Particle& particle : _particles) {
            // Age is a share of life: with a life of 2 seconds, a step of 0.5 adds 0.25.
            particle.age += seconds / particle.life;
            // The lower bound keeps a strong drag from reversing the motion. A drag of 50 in a
            // step of 0.1 would give a factor of -4, and 0 is used instead.
            particle.velocity = (particle.velocity + _gravity * seconds) * std::max(0.0f, 1 - _drag * seconds);
            // Positions are relative to the system, so a trail takes the system's own movement off
            // again to leave its particles where they were in the world.
            particle.position += particle.velocity * seconds - (_trails ? moved : Vec2());
            particle.rotation += particle.spin * seconds;
        }
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });

        // The delay holds back births only; the particles above have already been moved.
        if ((_delayLeft -= seconds) > 0)
            return;
        if (_streamLeft > 0)
            _due += _rate * seconds;
        _streamLeft -= seconds;
        // The fraction waits for the next step: a rate of 25 in steps of 0.1 gives 2.5, so 2 are
        // born, and then 3. Whole particles that find no room are dropped, not postponed.
        const float whole = std::floor(_due);
        _due -= whole;
        for (int born = 0; born < room && static_cast<float>(born) < whole; ++born)
            emit();
    }

    void draw(const Brush& brush) const {
        for (const Particle& particle : _particles) {
            const Picture& picture = _pictures[particle.picture];
            if (!picture)
                continue;
            // `size` is the width to draw at. A size of 32 with a picture 64 wide gives a scale of
            // 0.5; halfway through life an end scale of 2 makes that 0.75.
            const float scale = particle.size / picture.size.width * std::lerp(1.0f, particle.endScale, particle.age);
            // Both fades are shares of the life, and the lower result counts. With a fade-out of
            // 0.3, a particle at age 0.85 has a falling share of 0.5.
            const float rising = _fadeIn > 0 ? particle.age / _fadeIn : 1;
            const float falling = _fadeOut > 0 ? (1 - particle.age) / _fadeOut : 1;
            const Color color = particle.color * kWhite.withAlpha(255 * std::min(rising, falling));
            const Transform placed = Transform::of(particle.position, particle.rotation, {scale, scale});
            renderer().draw(picture, Rect::around({}, picture.size),
                            {brush.transform * placed, brush.color * color, _blend});
        }
    }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;
        float size;
        float endScale;
        float rotation;
        float spin;
        std::size_t picture;
        Color color;
        /// From 0 at birth to 1.
        float age = 0;
    };

    void emit() {
        // Drawing from -0.5 to 0.5 spreads the births around the system's position rather than to
        // one side of it.
        const Vec2 position = _area.at({drawFrom({-0.5f, 0.5f}), drawFrom({-0.5f, 0.5f})});
        const Vec2 velocity = Transform::of({}, drawFrom(_direction)).apply(Vec2{0, drawFrom(_speed)});
        // Life is kept above 0 because advance divides by it.
        _particles.push_back({position, velocity, std::max(drawFrom(_life), kTimeTolerance), drawFrom(_size),
                              drawFrom(_endScale), drawFrom(_rotation), drawFrom(_spin), drawIndex(_pictures.size()),
                              _colors[drawIndex(_colors.size())]});
    }

    /// Ranges that each particle draws from.
    Vec2 _life, _speed, _direction, _size, _endScale, _rotation, _spin;
    Size _area;
    Vec2 _gravity;
    float _drag, _fadeIn, _fadeOut;
    Blend _blend;
    bool _trails;
    float _rate, _delayLeft, _streamLeft;
    /// Particles that wait to be born.
    float _due;
    std::vector<Picture> _pictures;
    std::vector<Color> _colors;
    std::vector<Particle> _particles;
};

ParticleSystem::ParticleSystem(const std::string& file) {
    for (const Json& emitter : Json::load(file)["emitters"].items())
        _emitters.emplace_back(emitter);
    if (_emitters.empty())
        files().reportUnusable(file);
    setPlaysBack();
}

// Defined here because destroying the vector needs the complete Emitter, which the header only
// declares.
ParticleSystem::~ParticleSystem() = default;

int ParticleSystem::particleCount() const {
    int count = 0;
    for (const Emitter& emitter : _emitters)
        count += emitter.count();
    return count;
}

bool ParticleSystem::isOver() const {
    return std::ranges::all_of(_emitters, &Emitter::isOver);
}

void ParticleSystem::playBack(float seconds) {
    // The place of the last step, seen from the present one, is the way come, reversed: after a
    // move from 100 to 110 without turn or scale it lies at -10, so `moved` is 10. In the first
    // step the stored position is not yet the system's own, but no particle exists that it could
    // shift.
    const Vec2 moved = Vec2() - toLocal(std::exchange(_lastWorldPosition, worldPosition()));
    const auto* batch = dynamic_cast<const ParticleBatch*>(parent());
    // Room is counted anew for each emitter, so births in one leave less for the next. Particles
    // that die during this very advance still take up room.
    for (Emitter& emitter : _emitters)
        emitter.advance(seconds, moved, batch ? batch->room() : kMostParticles - particleCount());
    if (_removesItself && isOver())
        removeFromParent();
}

void ParticleSystem::draw(const Brush& brush) {
    for (const Emitter& emitter : _emitters)
        emitter.draw(brush);
}

// Only direct children count. The result can be negative if systems join with particles already
// alive, and then none are born.
int ParticleBatch::room() const {
    int room = _capacity;
    for (const Node* child : children()) {
        if (const auto* system = dynamic_cast<const ParticleSystem*>(child))
            room -= system->particleCount();
    }
    return room;
}

} // namespace engine
