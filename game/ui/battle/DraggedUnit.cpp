/*
 * Makes the ghost that stands in for a unit while its card is dragged, and decides whether the
 * unit may be placed where the ghost is. The calls have an order: CopyLook creates the sprites,
 * Initialize puts them under the pointer and in front, AttachCollider gives the shape to test, and
 * UpdatePosition then follows the pointer. Each update ends in an overlap test that sets the
 * colour and remembers the last position that fitted. Card reads those results on release to
 * accept or refuse the drop.
 */
#include "game/ui/battle/DraggedUnit.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteVisual.h"
#include "game/combat/SpawnBox.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin::Gameplay::Cards {

namespace {

// Matches by the end of the type name, so "HeroSkin" counts and "SkinLoader" does not. Only the
// node's own components are examined, not its children.
bool IsSkin(const Engine::Template::Node& node) {
    for (const auto& component : node.components)
        if (component.type.ends_with("Skin")) return true;
    return false;
}

/// The node's entity with its transform and its sprites only: a ghost must not fight, animate or collide.
void CopyNode(const Engine::Template::Node& node, Engine::Transform& parent) {
    Engine::Entity& entity = Engine::Entity::Create(node.name, &parent);
    entity.Activate(node.active);
    Engine::Transform& transform = entity.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const auto& component : node.components) {
        // Everything that is not a sprite is skipped, but the node itself is still created, since
        // its transform positions the children.
        if (component.type != "SpriteVisual") continue;
        auto& visual = entity.Add<Engine::SpriteVisual>();
        if (const Engine::JsonValue* sprite = component.fields.Find("sprite"); sprite && sprite->IsString())
            visual.SetSprite(Engine::Assets::Load<Engine::Sprite>(sprite->AsString()));
        if (const Engine::JsonValue* order = component.fields.Find("sortingOrder"); order && order->IsInteger())
            visual.SetSortingOrder(int(order->AsInteger()));
    }
    // Children hang under the new entity, so their local positions, rotations and scales keep
    // their meaning.
    for (const auto& child : node.children) CopyNode(child, transform);
}

}  // namespace

void DraggedUnit::CopyLook(const Engine::Template& unitTemplate, Engine::Transform& parent) {
    // Only direct children of the root are considered, and the first active skin wins; further
    // skins are ignored so the ghost does not show two looks at once.
    for (const auto& child : unitTemplate.Root().children) {
        if (child.active && IsSkin(child)) {
            CopyNode(child, parent);
            return;
        }
    }
    Engine::Log::Warning("DraggedUnit", "the unit template '" + unitTemplate.Source() +
                                            "' has no active skin, so its dragged ghost shows nothing");
}

void DraggedUnit::Initialize(Engine::Vector3 worldOffset) {
    cam = Engine::Camera::Main();
    // UpdatePosition moves by the difference from this value, so it must be set here or the first
    // update would make the ghost jump.
    prevInputPosition = Engine::Input::PointerPosition();
    Engine::Vector3 position = worldOffset + Engine::Vector3{0, Global::GeneralParameters().DraggedUnitYOffset(), 0};
    if (cam) {
        Engine::Vector3 eye = cam->GetTransform().Position();
        // The depth is the camera's distance to the plane z = 0: a camera at z = -10 gives 10. The
        // resulting z is dropped, so the ghost keeps the z of its offset.
        Engine::Vector3 under = cam->ScreenToWorldPoint({prevInputPosition.x, prevInputPosition.y, -eye.z});
        position = position + Engine::Vector3{under.x, under.y, 0};
    } else {
        Engine::Log::Error("DraggedUnit", "there is no main camera to place the dragged units under the finger");
    }
    GetTransform().SetPosition(position);
    // Affects only sprites that exist by now, which is why the look is copied before this call.
    for (Engine::SpriteVisual* renderer : Renderers()) renderer->SetSortingLayerName("Foreground");
}

void DraggedUnit::AttachCollider(const Engine::CapsuleCollider& unitCollider) {
    Engine::CapsuleCollider& capsule = GetEntity().Add<Engine::CapsuleCollider>();
    capsule.SetSize(unitCollider.Size());
    capsule.SetDirection(unitCollider.Direction());
    capsule.SetOffset(unitCollider.Offset());
    // A sensor reports overlaps without pushing anything, so the ghost does not shove units on the
    // field.
    capsule.SetSensor(true);
    coll = &capsule;
}

void DraggedUnit::UpdatePosition() {
    Engine::Vector2 pointer = Engine::Input::PointerPosition();
    if (cam) {
        Engine::Vector2 moved = pointer - prevInputPosition;
        // Subtracting the world point of the screen origin cancels the camera's own position and
        // leaves only the movement. A movement worth 0.4 world units at a sensitivity of 1.5
        // shifts the ghost by 0.6.
        Engine::Vector3 world = cam->ScreenToWorldPoint({moved.x, moved.y, 0}) - cam->ScreenToWorldPoint({0, 0, 0});
        world.z = 0;
        GetTransform().SetPosition(GetTransform().Position() + world * Global::GeneralParameters().DraggedSensitivity());
    }
    // Stored even without a camera. A second call with an unmoved pointer therefore adds no
    // movement and only repeats the overlap test.
    prevInputPosition = pointer;
    CheckForAvailablePosition();
}

void DraggedUnit::CheckForAvailablePosition() {
    // The ghosts of one card stand 0.5 apart, as wide as a unit, so neighbours touch: they are not in the way.
    std::vector<Engine::Collider*> overlapping;
    if (coll)
        for (Engine::Collider* collider : Engine::Physics::QueryOverlapping(*coll))
            if (!collider->Find<DraggedUnit>()) overlapping.push_back(collider);
    // The spawn box must be the one and only overlap: the box alone is accepted, the box plus a
    // unit makes two and is refused, and open ground makes none. Without a collider the list stays
    // empty, so the ghost is unavailable.
    isAvailableToSpawn = overlapping.size() == 1 && overlapping.front()->Find<Buildings::SpawnBox>() != nullptr;
    // Kept when the ghost leaves the area, so a release slightly outside can still use it.
    if (isAvailableToSpawn) lastAvailablePosition = GetTransform().Position();
    SetColor(isAvailableToSpawn ? availableColor : unavailableColor);
}

bool DraggedUnit::CanBePlacedInLastAvailablePosition() const {
    if (!lastAvailablePosition) return false;
    Engine::Vector3 here = GetTransform().Position();
    float dx = here.x - lastAvailablePosition->x;
    float dy = here.y - lastAvailablePosition->y;
    // Measured in the plane, ignoring z, with the limit included. A ghost 0.3 and 0.4 away from
    // its last good position is 0.5 off, so a limit of 0.6 accepts it.
    return std::sqrt(dx * dx + dy * dy) <= Global::GeneralParameters().MaxOffsetFromLastAvailableDistance();
}

void DraggedUnit::SetColor(Engine::Color color) {
    for (Engine::SpriteVisual* renderer : Renderers()) renderer->SetColor(color);
}

// Searched anew on each call, so sprites added later are also coloured and no list has to be kept
// in step.
std::vector<Engine::SpriteVisual*> DraggedUnit::Renderers() const {
    return GetEntity().FindAllBelow<Engine::SpriteVisual>(true);
}

}  // namespace Tarvolin::Gameplay::Cards
