#pragma once
#include <array>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Image;
class Sprite;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Talents {

class TalentNode;

/// The line between two talent nodes of one tree, drawn behind them from the first node to the second; its
/// template's pivot is the line's start (bottom centre) and its height becomes the line's length. It switches to
/// `activeConnectionSprite` once both nodes are bought, and follows purchases until then.
class TalentsNodesConnector : public Engine::Component {
public:
    /// Joins `from` to `to` (siblings under the tree's root, with the same anchors as this line) and shows
    /// whether both are bought.
    void Initialize(TalentNode& from, TalentNode& to);
    /// The active look once both nodes are bought; it then stops following purchases.
    void UpdateState();

    [[nodiscard]] bool IsActive() const { return isActive; }
    /// Whether the line runs from `from` to `to`.
    [[nodiscard]] bool Connects(const TalentNode& from, const TalentNode& to) const {
        return connectedNodes[0].Get() == &from && connectedNodes[1].Get() == &to;
    }
    [[nodiscard]] Engine::UiRect* RectTransform() const { return rect.Get(); }

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    /// "activeConnectionSprite".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TalentsNodesConnector"; }

private:
    Engine::AssetRef<Engine::Sprite> activeConnectionSprite;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::UiRect> rect;
    std::array<Engine::Ref<TalentNode>, 2> connectedNodes;
    bool isActive = false;
    Engine::Subscription talentPurchaseSubscription;
};

}  // namespace Tarvolin::Talents
