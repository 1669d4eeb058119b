#pragma once
// Engine-internal: the Box2D world of one scene. Game code uses PhysicsBody, the colliders and Physics.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"

class b2Body;
class b2World;

namespace Engine {

class Collider;
class PhysicsBody;
struct BodyPose;

/// One Box2D world per scene (gravity (0, -9.81)), made on first use through Scene::Extension and gone with the
/// scene. It keeps the live bodies and colliders of the scene, follows what code changed before each step and query,
/// steps, writes poses back and delivers the contact hooks.
class PhysicsWorld final : public SceneExtension {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    [[nodiscard]] Scene& GetScene() const { return scene; }
    [[nodiscard]] b2World& Box2D();

    /// Brings Box2D up to date with the transforms, layers and hierarchy as code left them.
    void Sync();
    /// One fixed step of `seconds`: Sync, the Box2D step (8 velocity and 3 position iterations), poses back to the
    /// transforms of dynamic and kinematic bodies, then OnContact and OnSensor for the touches that began.
    void Step(float seconds);

    /// Whether the collider's layer is in a Layers mask.
    [[nodiscard]] static bool InLayers(const Collider& collider, uint32_t mask);
    /// A static Box2D body at a pose, for a collider without a PhysicsBody.
    [[nodiscard]] b2Body* CreateStaticBody(const BodyPose& pose);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);

private:
    struct Impl;
    void WriteBack();
    void Deliver();

    Scene& scene;
    std::unique_ptr<Impl> impl;
    std::vector<Collider*> colliders;  // live ones, in no particular order
    std::vector<PhysicsBody*> bodies;
    uint64_t layersRevision;
};

}  // namespace Engine
