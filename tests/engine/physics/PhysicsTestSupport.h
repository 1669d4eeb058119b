#pragma once
// Shared set-up of the physics tests: whole physics steps, a ground, balls and crates, and a hook recorder.
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace Tarvolin::Testing {

/// Records the contact and sensor hooks its entity receives, with copies of what they carried.
class ContactRecorder : public Engine::Component {
public:
    struct Touch {
        std::string other;
        Engine::Vector2 relativeVelocity;
        std::vector<Engine::ContactPoint> points;
    };
    std::vector<Touch> contacts;
    std::vector<std::string> sensors;

    void OnContact(const Engine::Contact& contact) override {
        contacts.push_back({contact.other->GetEntity().Name(), contact.relativeVelocity, contact.points});
    }
    void OnSensor(const Engine::Collider& other) override { sensors.push_back(other.GetEntity().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    /// Runs frames of exactly one physics step each.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Engine::Tick(Engine::Time::FixedDeltaTime);
    }

    /// A static slab one unit thick whose top is at `top`.
    static Engine::Entity& Ground(float top = 0, const char* name = "Ground", float width = 40) {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.GetTransform().SetPosition({0, top - 0.5f});
        e.Add<Engine::BoxCollider>().SetSize({width, 1});
        return e;
    }

    static Engine::Entity& Ball(Engine::Vector2 at, const char* name = "Ball", float radius = 0.25f) {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.GetTransform().SetPosition(at);
        e.Add<Engine::PhysicsBody>();
        e.Add<Engine::CircleCollider>().SetRadius(radius);
        return e;
    }

    static Engine::Entity& Crate(Engine::Vector2 at, const char* name = "Crate", Engine::Vector2 size = {1, 1}) {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.GetTransform().SetPosition(at);
        e.Add<Engine::PhysicsBody>();
        e.Add<Engine::BoxCollider>().SetSize(size);
        return e;
    }

    static Engine::PhysicsBody& BodyOf(Engine::Entity& e) { return *e.Find<Engine::PhysicsBody>(); }
    static Engine::Vector2 PositionOf(Engine::Entity& e) { return e.GetTransform().Position().XY(); }
};

}  // namespace Tarvolin::Testing
