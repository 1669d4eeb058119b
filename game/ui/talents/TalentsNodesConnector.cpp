/*
 * Lays an image between two talent nodes and swaps its sprite once both are purchased. Initialize
 * stores the pair, places the line and checks the state at once; only a line that is still
 * inactive subscribes to the manager's purchases. UpdateState drops that subscription when it
 * succeeds, so the swap happens once.
 */
#include "game/ui/talents/TalentsNodesConnector.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/Global.h"
#include "game/talents/TalentsManager.h"
#include "game/ui/talents/TalentNode.h"

namespace Tarvolin::Talents {

void TalentsNodesConnector::Reflect(Engine::Fields& fields) {
    fields.Field("activeConnectionSprite", activeConnectionSprite);
}

void TalentsNodesConnector::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Image>(); }

void TalentsNodesConnector::OnCreated() {
    image = GetEntity().Find<Engine::Image>();
    rect = Engine::UiRect::Of(GetEntity());
}

void TalentsNodesConnector::Initialize(TalentNode& from, TalentNode& to) {
    connectedNodes = {Engine::Ref<TalentNode>(&from), Engine::Ref<TalentNode>(&to)};
    const Engine::UiRect* fromRect = Engine::UiRect::Of(from.GetEntity());
    const Engine::UiRect* toRect = Engine::UiRect::Of(to.GetEntity());
    if (rect && fromRect && toRect) {
        Engine::Vector2 start = fromRect->Offset();
        Engine::Vector2 along = toRect->Offset() - start;
        rect->SetAnchors(fromRect->AnchorMin(), fromRect->AnchorMax());
        rect->SetOffset(start);
        rect->SetHeight(along.Length());
        // The line's template stands upright (along +y), hence the quarter turn off the direction's angle.
        float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
        // A node straight above gives along = (0, 200), an angle of 90 and so no rotation; one up
        // and to the right at (200, 200) gives 45 - 90 = -45.
        GetTransform().SetLocalRotation(degrees - 90);
    }
    UpdateState();
    if (!isActive)
        if (TalentsManager* manager = Global::TalentsManager())
            talentPurchaseSubscription = manager->OnTalentPurchase.Add([this](TalentNode* bought) {
                // A purchase reported without a node could concern either end, so it is checked
                // too; one naming an unrelated node is skipped.
                if (!bought || bought == connectedNodes[0].Get() || bought == connectedNodes[1].Get()) UpdateState();
            });
}

void TalentsNodesConnector::UpdateState() {
    if (isActive) return;
    for (const Engine::Ref<TalentNode>& node : connectedNodes)
        if (!node || node->GetNodeState() != TalentNode::State::Purchased) return;
    isActive = true;
    // Without a readable sprite the line keeps its template's look but still counts as active.
    if (image)
        if (auto sprite = activeConnectionSprite.Get()) image->SetSprite(std::move(sprite));
    talentPurchaseSubscription.Reset();
}

}  // namespace Tarvolin::Talents
