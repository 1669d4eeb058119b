/*
 * Each frame Advance ages and moves the live particles, drops the expired ones, then emits what
 * the rate and bursts owe for the time that passed. EmitBetween works out that debt for one
 * stretch of a cycle and Emit creates the particles, up to the live limit. Play and Stop only
 * switch emission, so particles keep moving after a stop. Draw derives size and colour from age
 * and builds one quad per particle.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
constexpr float WorldGravity = 9.81f;

float Pick(Range range) { return Random::Range(range.min, range.max); }
}  // namespace

template <typename Visit>
void ParticleEmitter::ForSelfAndChildren(bool withChildren, Visit visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    for (ParticleEmitter* emitter : GetEntity().FindAllBelow<ParticleEmitter>(true)) visit(*emitter);
}

void ParticleEmitter::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) {
        if (e.playing) return;
        e.playing = true;
        // Stop leaves the cycle state as it was, so the restart has to clear it here, including
        // the fraction of a particle still owed.
        e.cycleTime = 0;
        e.cycleDone = false;
        e.rateCarry = 0;
    });
}

void ParticleEmitter::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) { e.playing = false; });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) { e.particles.clear(); });
}

void ParticleEmitter::OnActivated() {
    // Each child emitter gets its own activation, so only this one starts here.
    if (settings.playOnActivate) Play(false);
}

void ParticleEmitter::OnFrame() { Advance(Time::DeltaTime()); }

float ParticleEmitter::QualityFactor() const { return Renderer::Quality() == ERenderQuality::Low ? 0.5f : 1.f; }

// The count is taken as given, but the live limit is scaled by quality. Rounding up keeps a limit
// of 1 from becoming 0 at half quality; a limit of 5 becomes 3.
void ParticleEmitter::Emit(int count) {
    const Transform& transform = GetTransform();
    size_t limit = size_t(std::max(0.f, std::ceil(float(settings.maxParticles) * QualityFactor())));
    for (int i = 0; i < count && particles.size() < limit; ++i) {
        Vector2 local, direction{0, 1};
        switch (settings.shape) {
            case EEmitterShape::Circle:
                local = Random::InsideUnitCircle() * settings.radius;
                // A point exactly at the centre has no outward direction to normalise, so it gets
                // a random one.
                direction = local == Vector2{} ? Random::OnUnitCircle() : local.Normalized();
                break;
            case EEmitterShape::Cone:
                local = {Random::Range(-settings.radius, settings.radius), 0};
                direction = Math::Rotate({0, 1}, Random::Range(-settings.angle, settings.angle));
                break;
            case EEmitterShape::Box:
                // Braces evaluate left to right, which fixes the order of the two draws; a seeded
                // run depends on that order. A side of 2 gives offsets from -1 to 1.
                local = {Random::Range(-settings.boxSize.x, settings.boxSize.x) / 2,
                         Random::Range(-settings.boxSize.y, settings.boxSize.y) / 2};
                break;
        }
        Particle p;
        p.position = transform.TransformPoint(local).XY();
        p.velocity = transform.TransformDirection(direction) * Pick(settings.speed);
        p.age = 0;
        // The lower bound keeps the division by lifetime in Draw valid.
        p.lifetime = std::max(1e-3f, Pick(settings.lifetime));
        p.size = Pick(settings.size);
        p.rotation = Pick(settings.rotation);
        particles.push_back(p);
    }
}

void ParticleEmitter::EmitScaled(int authoredCount) {
    if (authoredCount <= 0) return;
    // Rounds to the nearest whole particle but keeps at least one, so a small burst does not
    // vanish: 3 at half quality is 1.5, which becomes 2.
    Emit(std::max(1, int(std::lround(float(authoredCount) * QualityFactor()))));
}

void ParticleEmitter::EmitBetween(float from, float to) {
    // At rate 10 and full quality a frame of 0.05 s adds 0.5, so one particle comes out every
    // second frame.
    rateCarry += std::max(0.f, settings.rate) * (to - from) * QualityFactor();
    int due = Math::ClampToInt(std::floor(rateCarry), 0, std::numeric_limits<int>::max());
    // Settled before Emit runs, so particles refused by the live limit are not owed later.
    rateCarry -= float(due);
    Emit(due);
    for (const ParticleBurst& burst : settings.bursts)
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            float at = burst.time + float(cycle) * burst.interval;
            // The half-open interval lets a burst on the border between two frames fire once.
            // Advance splits its time at the cycle's end, so a burst timed at or past the duration
            // does not fire.
            if (at >= from && at < to) EmitScaled(burst.count);
        }
}

void ParticleEmitter::Advance(float seconds) {
    // Old particles move before new ones are emitted, so a new particle is first drawn at its
    // birth position with age 0. Velocity changes before position, so gravity acts within the same
    // step.
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity.y -= settings.gravity * WorldGravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing && !cycleDone) {
        // A zero duration would leave a looping emitter's time unspent and the loop below would
        // not end.
        float duration = std::max(1e-3f, settings.duration);
        float remaining = seconds;
        // A long frame may span several cycles of a looping emitter; each gets its rate and bursts.
        while (remaining > 0 && !cycleDone) {
            float left = duration - cycleTime;
            if (remaining < left) {
                EmitBetween(cycleTime, cycleTime + remaining);
                cycleTime += remaining;
                break;
            }
            // With a duration of 1, a cycle time of 0.75 and a frame of 0.5 s, this emits for
            // [0.75, 1) and the next pass for [0, 0.25).
            EmitBetween(cycleTime, duration);
            remaining -= left;
            cycleTime = 0;
            cycleDone = !settings.looping;
        }
    }
    // Until the last particle dies the emitter counts as playing, so a Play call in that time does
    // not restart it.
    if (playing && cycleDone && particles.empty()) playing = false;
}

void ParticleEmitter::Draw(RenderContext& context) const {
    if (particles.empty()) return;
    Rect cell = GetMaterial().MainTextureCell();
    float aspect = 1;
    if (sprite && sprite->PixelSize().y > 0) {
        Vector2 pixels = sprite->PixelSize();
        // The shape comes from the drawn cell, not the whole sheet: 256 by 64 pixels with a cell a
        // quarter wide and full height gives 64 / 64 = 1.
        aspect = pixels.x * cell.width / (pixels.y * cell.height);
    }
    mesh.clear();
    meshIndices.clear();
    for (const Particle& p : particles) {
        float t = Math::Clamp01(p.age / p.lifetime);
        float height = p.size * Math::LerpUnclamped(1, settings.endSizeFactor, t);
        Color color = Color::Lerp(settings.startColor, settings.endColor, t);
        // Both vectors are half extents from the centre, so the quad turns about its middle and
        // p.size is its full height at birth.
        Vector2 across = Math::Rotate({height * aspect / 2, 0}, p.rotation);
        Vector2 up = Math::Rotate({0, height / 2}, p.rotation);
        int first = int(mesh.size());
        // Texture v runs down while world y runs up, so the lower corners take the cell's larger
        // v.
        mesh.push_back({p.position - across - up, color, {cell.x, cell.y + cell.height}});
        mesh.push_back({p.position + across - up, color, {cell.x + cell.width, cell.y + cell.height}});
        mesh.push_back({p.position + across + up, color, {cell.x + cell.width, cell.y}});
        mesh.push_back({p.position - across + up, color, {cell.x, cell.y}});
        for (int offset : {0, 1, 2, 0, 2, 3}) meshIndices.push_back(first + offset);
    }
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    context.DrawWorldTriangles(texture, mesh, meshIndices, DrawStyle::FromMaterial(GetMaterial()));
}

void ParticleEmitter::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("settings", settings);
    ReflectSprite(f, "sprite", sprite);
}

}  // namespace Engine
