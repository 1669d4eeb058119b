#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class CapsuleCollider;
class SpriteVisual;
class Template;
class Transform;
}  // namespace Engine

namespace Tarvolin::Gameplay::Cards {

/// A ghost of one unit that follows the finger while a spawn card is dragged: green where the unit may be placed,
/// red elsewhere. It may be placed where its capsule overlaps exactly one collider and that collider is a SpawnBox;
/// the other ghosts of the drag, which touch their neighbours, do not count.
/// It lives on a temporary entity for one drag only and changes nothing in the match.
class DraggedUnit final : public Engine::Component {
public:
    /// Copies the look of a unit template (its first active skin: the entities under it and their sprites, nothing
    /// that acts) under `parent`. Nothing is copied, with a warning, when the template has no active skin.
    static void CopyLook(const Engine::Template& unitTemplate, Engine::Transform& parent);

    /// Places the ghost under the pointer, through the main camera, shifted by `worldOffset` (world units) and by
    /// GeneralParameters::DraggedUnitYOffset, and draws its sprites over the battlefield ("Foreground").
    void Initialize(Engine::Vector3 worldOffset);
    /// Gives the ghost a sensor capsule of the unit's size, offset and direction.
    void AttachCollider(const Engine::CapsuleCollider& unitCollider);
    /// Follows the pointer's movement since the last call (times GeneralParameters::DraggedSensitivity), then
    /// CheckForAvailablePosition.
    void UpdatePosition();
    /// Whether the ghost may be placed where it stands; when it may, that place becomes LastAvailablePosition.
    void CheckForAvailablePosition();
    /// Colours every sprite of the look.
    void SetColor(Engine::Color color);

    [[nodiscard]] bool IsAvailableToSpawn() const { return isAvailableToSpawn; }
    /// The last place (world units) the ghost could be placed at; empty when it never could.
    [[nodiscard]] const std::optional<Engine::Vector3>& LastAvailablePosition() const { return lastAvailablePosition; }
    /// The ghost stands within GeneralParameters::MaxOffsetFromLastAvailableDistance (x and y only) of its last
    /// available place.
    [[nodiscard]] bool CanBePlacedInLastAvailablePosition() const;

    [[nodiscard]] const char* TypeName() const override { return "DraggedUnit"; }

    Engine::Color availableColor{0.2f, 1, 0.2f, 1};
    Engine::Color unavailableColor{1, 0.2f, 0.2f, 1};

private:
    [[nodiscard]] std::vector<Engine::SpriteVisual*> Renderers() const;

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::CapsuleCollider> coll;
    Engine::Vector2 prevInputPosition;
    std::optional<Engine::Vector3> lastAvailablePosition;
    bool isAvailableToSpawn = false;
};

}  // namespace Tarvolin::Gameplay::Cards
