// The cost of one physics step: Box2D alone against the same bodies through the engine's components (transform sync,
// pose write-back and contact hooks). Goal: the engine within 1.3x of Box2D alone at 500 bodies.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <memory>

#include "bench/BenchSupport.h"
#include "engine/Boot.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/time/Time.h"

namespace {
using namespace Engine;

// A pile: N bodies in a grid above a ground whose top is at y = -4, alternating 0.5 × 0.5 boxes and 0.5 × 0.8
// capsules (the size of a unit). Each pile is stepped this often and then built anew, so that the measured steps
// mix falling, colliding and resting bodies the same way for both variants.
constexpr int StepsPerPile = 250;
constexpr int Columns = 40;
constexpr Vector2 BoxSize{0.5f, 0.5f};
constexpr Vector2 CapsuleSize{0.5f, 0.8f};

Vector2 Cell(int i) { return {float(i % Columns - Columns / 2) * 0.6f, -3.f + float(i / Columns) * 0.9f}; }
bool IsCapsule(int i) { return i % 2 == 1; }

/// The same pile made directly in Box2D: capsules as a box and two circles, masses scaled to 1 kg as the engine does.
class RawPile {
public:
    explicit RawPile(int count) {
        b2BodyDef groundDef;
        groundDef.position.Set(0, -4.5f);
        b2PolygonShape groundShape;
        groundShape.SetAsBox(40, 0.5f);
        world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(Cell(i).x, Cell(i).y);
            b2Body* body = world.CreateBody(&def);
            if (IsCapsule(i)) {
                float radius = CapsuleSize.x / 2, halfStraight = CapsuleSize.y / 2 - radius;
                b2PolygonShape middle;
                middle.SetAsBox(radius, halfStraight);
                body->CreateFixture(&middle, 1);
                for (float end : {halfStraight, -halfStraight}) {
                    b2CircleShape cap;
                    cap.m_p.Set(0, end);
                    cap.m_radius = radius;
                    body->CreateFixture(&cap, 1);
                }
            } else {
                b2PolygonShape box;
                box.SetAsBox(BoxSize.x / 2, BoxSize.y / 2);
                body->CreateFixture(&box, 1);
            }
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I /= mass.mass;
            mass.mass = 1;
            body->SetMassData(&mass);
        }
    }
    void Step() { world.Step(Time::FixedDeltaTime, 8, 3); }

private:
    b2World world{b2Vec2(0, -9.81f)};
};

/// A game behaviour that reacts to touches, so that contact delivery has someone to deliver to.
class ContactCounter : public Component {
public:
    int touches = 0;
    void OnContact(const Contact&) override { ++touches; }
};

/// The same pile as entities with a PhysicsBody and a collider each, and a static ground entity.
class EnginePile {
public:
    explicit EnginePile(int count) {
        Scenes::Reset();
        Entity& ground = Entity::Create("Ground");
        ground.GetTransform().SetPosition({0, -4.5f});
        ground.Add<BoxCollider>().SetSize({80, 1});
        for (int i = 0; i < count; ++i) {
            Entity& e = Entity::Create(IsCapsule(i) ? "Unit" : "Crate");
            e.GetTransform().SetPosition(Cell(i));
            e.Add<PhysicsBody>();
            if (IsCapsule(i)) e.Add<CapsuleCollider>().SetSize(CapsuleSize);
            else e.Add<BoxCollider>().SetSize(BoxSize);
            e.Add<ContactCounter>();
        }
    }
    void Step() { Physics::Step(); }
};

template <typename Pile>
void StepPiles(benchmark::State& state) {
    int count = int(state.range(0));
    auto pile = std::make_unique<Pile>(count);
    int steps = 0;
    for (auto _ : state) {
        if (steps == StepsPerPile) {
            state.PauseTiming();
            pile.reset();
            pile = std::make_unique<Pile>(count);
            steps = 0;
            state.ResumeTiming();
        }
        pile->Step();
        ++steps;
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_PhysicsStepRaw(benchmark::State& state) { StepPiles<RawPile>(state); }

void BM_PhysicsStepEngine(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, ELogLevel::Error)) return;
    StepPiles<EnginePile>(state);
    Shutdown();
}
}  // namespace

BENCHMARK(BM_PhysicsStepRaw)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepEngine)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
