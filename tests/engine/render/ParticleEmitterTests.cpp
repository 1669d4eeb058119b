/*
 * Checks when particle emitters create, keep and drop particles, and what they submit for drawing.
 * Most tests build an emitter, advance the engine by frames or seconds, and compare the live
 * particle count with the number worked out from bursts, rate and lifetime. Times add up within a
 * test, so each check depends on the steps before it. The checks sit between burst times or clear
 * of a lifetime's end, so that a frame more or less does not change the count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ParticleEmitter.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
class Particles : public RenderTest {
protected:
    /// An emitter with only the bursts given, particles living `lifetime` seconds, one cycle of `duration`.
    ParticleEmitter& MakeEmitter(std::vector<ParticleBurst> bursts, float lifetime = 10, float duration = 5,
                                 Transform* parent = nullptr) {
        Entity& entity = Entity::Create("Emitter", parent);
        ParticleEmitterSettings settings;
        // With no steady rate and a cap well above the bursts used here, the particle count comes
        // from the bursts alone.
        settings.rate = 0;
        settings.bursts = std::move(bursts);
        settings.lifetime = {lifetime, lifetime};
        settings.duration = duration;
        settings.looping = false;
        settings.maxParticles = 1000;
        // Settings first, then the component on an inactive entity, so activation plays the authored emitter.
        entity.Activate(false);
        auto& emitter = entity.Add<ParticleEmitter>();
        emitter.SetSettings(settings);
        entity.Activate(true);
        return emitter;
    }
};
}  // namespace

TEST_F(Particles, BurstsEmitTheirCountAtTheirTimes) {
    // The second burst gives 5 particles at 0.5, 0.6 and 0.7 seconds. The check after about 0.55
    // seconds sees 30 + 5 = 35, the one after about 0.85 sees 30 + 15 = 45, and the 10-second
    // lifetime keeps them all alive to the end.
    auto& emitter = MakeEmitter({{0, 30}, {0.5f, 5, 3, 0.1f}});
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 30u);
    Seconds(0.55f);
    EXPECT_EQ(emitter.ParticleCount(), 35u);
    Seconds(0.3f);
    EXPECT_EQ(emitter.ParticleCount(), 45u) << "three cycles of five";
    Seconds(1);
    EXPECT_EQ(emitter.ParticleCount(), 45u);
}

TEST_F(Particles, EmitHalfAsManyAtLowQuality) {
    struct Case {
        ERenderQuality quality;
        size_t expected;
    };
    for (Case c : {Case{ERenderQuality::Full, 30}, Case{ERenderQuality::Low, 15}}) {
        // Quality is set before the emitter exists, because the burst at time 0 is already counted
        // after the first frame.
        Renderer::SetQuality(c.quality);
        auto& emitter = MakeEmitter({{0, 30}});
        Frames(1);
        EXPECT_EQ(emitter.ParticleCount(), c.expected);
        DestroyNow(&emitter.GetEntity());
    }
}

TEST_F(Particles, EmitAtTheRateThroughLoopingCycles) {
    Entity& entity = Entity::Create("Rain");
    auto& emitter = entity.Add<ParticleEmitter>();
    ParticleEmitterSettings settings;
    settings.rate = 20;
    // One cycle alone would give 20 · 0.3 = 6 particles. Reaching about 40 in 2 seconds takes more
    // than six cycles with no emission lost where one wraps into the next; looping is left at its
    // default.
    settings.duration = 0.3f;
    settings.lifetime = {10, 10};
    emitter.SetSettings(settings);
    emitter.Play();
    Seconds(2);
    EXPECT_NEAR(double(emitter.ParticleCount()), 40, 1);
    EXPECT_TRUE(emitter.IsPlaying());
}

TEST_F(Particles, DieAtTheEndOfTheirLifetimeAndEndANonLoopingEmitter) {
    // The cycle ends at 0.2 seconds and the particles at 0.5, so the check after about 0.4 seconds
    // falls between the two, and the one after about 0.55 falls past both.
    auto& emitter = MakeEmitter({{0, 12}}, 0.5f, 0.2f);
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 12u);
    EXPECT_TRUE(emitter.IsPlaying());
    Seconds(0.4f);
    EXPECT_EQ(emitter.ParticleCount(), 12u);
    EXPECT_TRUE(emitter.IsPlaying()) << "the cycle is over but particles still live";
    Seconds(0.15f);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(Particles, StopEndsEmissionOfChildrenWhileLiveParticlesFinish) {
    auto& parent = MakeEmitter({{0, 4}, {1, 4}});
    auto& child = MakeEmitter({{0, 2}, {1, 2}}, 10, 5, &parent.GetTransform());
    Frames(1);
    parent.Stop();
    // After Stop an emitter no longer counts as playing even though its particles live on, unlike
    // one whose cycle simply ran out, which plays until the last particle dies.
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    Seconds(1.5f);
    EXPECT_EQ(parent.ParticleCount(), 4u) << "the second burst never came";
    EXPECT_EQ(child.ParticleCount(), 2u);
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0u);
}

TEST_F(Particles, PlayOnlyWhenAskedOrOnActivationIfAuthoredSo) {
    Entity& entity = Entity::Create("Spark");
    // The entity is inactive while the setting is made, so that the activation below is the moment
    // at which playOnActivate decides.
    entity.Activate(false);
    auto& emitter = entity.Add<ParticleEmitter>();
    ParticleEmitterSettings settings;
    settings.playOnActivate = false;
    emitter.SetSettings(settings);
    entity.Activate(true);
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.Play();
    EXPECT_TRUE(emitter.IsPlaying());
}

TEST_F(Particles, NeverExceedTheirMaximum) {
    Entity& entity = Entity::Create("Capped");
    auto& emitter = entity.Add<ParticleEmitter>();
    ParticleEmitterSettings settings;
    settings.maxParticles = 8;
    emitter.SetSettings(settings);
    // Emit takes effect at once: the count is checked without running a frame or calling Play.
    emitter.Emit(20);
    EXPECT_EQ(emitter.ParticleCount(), 8u);
}

TEST_F(Particles, FallUnderGravityAndDrawAsOneBatch) {
    MakeCamera();
    Entity& entity = Entity::Create("Dust");
    auto& emitter = entity.Add<ParticleEmitter>();
    ParticleEmitterSettings settings;
    settings.rate = 0;
    settings.speed = {0, 0};
    settings.gravity = 1;
    settings.shape = EEmitterShape::Box;
    // Zero speed and an empty box start all three particles at the origin at rest, so gravity
    // alone moves them.
    settings.boxSize = {0, 0};
    emitter.SetSettings(settings);
    emitter.Emit(3);
    Seconds(0.5f);
    const auto& draws = Null().Draws();
    auto batch = std::find_if(draws.begin(), draws.end(), [&](auto& d) { return d.source == emitter.InstanceId(); });
    ASSERT_NE(batch, draws.end());
    // One quad for each of the 3 particles: 3 · 4 vertices and 3 · 6 indices.
    EXPECT_EQ(batch->vertices.size(), 12u);
    EXPECT_EQ(batch->indexCount, 18u);
    // After half a second a particle at rest has fallen about 9.81 / 2 · 0.5² ≈ 1.2 units: some 59 pixels down.
    float centreY = (batch->vertices[0].position.y + batch->vertices[2].position.y) / 2;
    // The 960-pixel view shows 20 units, so a unit is 48 pixels and the origin lies at y = 480.
    // Corners 0 and 2 are opposite, so their midpoint is the particle's centre whatever its size.
    // The tolerance leaves room for movement in frame steps.
    EXPECT_NEAR(centreY - 480, 1.2 * 48, 6);
}
