#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BoundingBox.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/ShapeBuilder.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsBody;
class PhysicsWorld;

/// Base of the shapes that take part in physics. A collider moves with the nearest PhysicsBody on its entity or an
/// ancestor; without one it is static (it still follows its entity when code moves it). Its shape follows the
/// entity's world scale: a negative x mirrors it, offset included. It takes its entity's layer (Entity::Layer), and
/// Layers plus its excluded layers decide what it touches. Disabled or inactive, it has no shape: no contacts, and no
/// query finds it. Changes made by code reach Box2D at the next physics step or query.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] Vector2 Offset() const { return offset; }
    /// Centre of the shape in the entity's local units (scaled and mirrored with it).
    void SetOffset(Vector2 value);
    [[nodiscard]] bool IsSensor() const { return sensor; }
    /// A sensor pushes nothing; overlaps that begin are reported through OnSensor on both sides.
    void SetSensor(bool value);
    [[nodiscard]] const std::optional<PhysicsMaterial>& Material() const { return material; }
    /// The collider's own material; unset, it wears its body's, else the default. Touches going on pick it up.
    void SetMaterial(std::optional<PhysicsMaterial> value);
    [[nodiscard]] uint32_t ExcludedLayers() const { return excludedLayers; }
    /// A Layers mask of layers this collider never touches, whatever the matrix says; touches going on with them end
    /// at the next step, and clearing the mask lets them begin again.
    void SetExcludedLayers(uint32_t mask);

    /// The body it moves with; null when it is static.
    [[nodiscard]] PhysicsBody* AttachedBody() const;
    /// World box around the shape; without a shape (disabled, zero size) a zero box at the entity's position.
    [[nodiscard]] BoundingBox Bounds() const;
    /// The point of the shape closest to `point`, in world units: `point` itself when it lies inside; the entity's
    /// position when the collider has no shape. A polygon in outline mode is hollow: its closest point is on the outline.
    [[nodiscard]] Vector2 ClosestPoint(Vector2 point) const;

    /// "sensor", "offset", "material" (a PhysicsMaterial asset), then the type's own fields.
    void Reflect(Fields& fields) final;
    void OnActivated() final;
    void OnDeactivated() final;

protected:
    /// Describes the shape in the entity's local space, offset included.
    virtual void DescribeShape(ShapeBuilder& builder) const = 0;
    /// The type's own authored fields.
    virtual void ReflectShape(Fields&) {}
    /// Call after changing a field DescribeShape reads: a live collider rebuilds its shape at once.
    void ShapeChanged();
    /// A size with negative or non-finite parts is logged (through `fields` while reading) and those parts become 0.
    [[nodiscard]] Vector2 CheckedSize(Vector2 size, std::string_view field, Fields* fields) const;
    /// Reports bad authored or set data: through `fields` (naming the file and field) while reading, else to the log.
    void Warn(std::string_view message, Fields* fields) const;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class Physics;

    [[nodiscard]] bool ShouldHaveShape() const;
    /// The nearest PhysicsBody up the hierarchy that has a Box2D body.
    [[nodiscard]] PhysicsBody* FindBody() const;
    [[nodiscard]] ShapeBuilder::Placement ComputePlacement() const;
    [[nodiscard]] PhysicsMaterial EffectiveMaterial() const;
    [[nodiscard]] int CheckedLayer() const;
    /// Puts the shape in Box2D again from scratch, on the right body and in the right world.
    void Build();
    /// Takes the shape out of Box2D.
    void Release();
    void ApplyMaterial();
    void Refilter();
    /// Follows what code changed since the last sync: pose, scale, re-parenting, scene and layer.
    void Sync();
    /// Syncs this collider and its body only (for Bounds and ClosestPoint).
    void SyncSelf() const;
    /// The world is going away: drop every pointer into it.
    void ForgetWorld();

    Vector2 offset;
    bool sensor = false;
    std::optional<PhysicsMaterial> material;
    AssetRef<PhysicsMaterial> authoredMaterial;
    uint32_t excludedLayers = 0;

    bool live = false;              // active and enabled, between OnActivated and OnDeactivated
    PhysicsWorld* world = nullptr;  // registered there while live
    size_t worldIndex = SIZE_MAX;
    Ref<PhysicsBody> body;
    b2Body* staticBody = nullptr;  // its own static body, when no PhysicsBody carries it
    std::vector<b2Fixture*> fixtures;
    ShapeBuilder::Placement placement;
    uint64_t syncedVersion = 0;
    int entityLayer = 0;  // the entity's layer when last seen
    int layer = 0;        // the layer the contact filter uses
};

}  // namespace Engine
