#include "game/ui/common/ParentChanger.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::Utilities {
namespace {
float Divide(float a, float b) { return b != 0 ? a / b : a; }
}  // namespace

void ParentChanger::OnCreated() {
    // The element's place comes from the layout: refresh it so the remembered position is the one on screen.
    if (auto* rect = Engine::UiRect::Of(GetEntity())) {
        Engine::UiLayout::Refresh(*rect);
        defaultOffset = rect->Offset();
    }
    Engine::Transform& transform = GetTransform();
    defaultParent = transform.Parent();
    worldPosition = transform.Position();
    worldScale = transform.LossyScale();
}

void ParentChanger::OnFrame() { Hold(); }

void ParentChanger::Hold() {
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(worldPosition);
    Engine::Transform* parent = transform.Parent();
    if (!parent) {
        if (!missingParentReported) Engine::Log::Error("ParentChanger", "Default parent is missing");
        missingParentReported = true;
        return;
    }
    missingParentReported = false;
    Engine::Vector3 parentScale = parent->LossyScale();
    transform.SetLocalScale({Divide(worldScale.x, parentScale.x), Divide(worldScale.y, parentScale.y),
                             Divide(worldScale.z, parentScale.z)});
}

void ParentChanger::SetNewParent(Engine::Transform& parent) {
    GetTransform().SetParent(&parent, true);
    Hold();
}

void ParentChanger::SetDefaultParent() {
    GetTransform().SetParent(defaultParent.Get(), true);
    Hold();
    // Holding moved the element's offset while it stood under the other parent; back home, the layout places it
    // from the offset it had there.
    if (auto* rect = Engine::UiRect::Of(GetEntity())) rect->SetOffset(defaultOffset);
    Engine::Destroy(this);
}

}  // namespace Tarvolin::Utilities
