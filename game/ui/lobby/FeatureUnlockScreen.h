#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/LocalizationID.h"
#include "game/ui/UIScreenBase.h"
#include "game/core/Configs/SoundID.h"

namespace Engine {
class Fields;
class Image;
class Sprite;
class Text;
class UiGroup;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Meta::UI::Tabs {

/// The popup that announces a newly unlocked lobby feature: its icon, name and a header. TabsPanel drives it and
/// flies its icon into the tab; the player cannot close it.
class FeatureUnlockScreen final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "FeatureUnlockScreen";

    /// Fills the popup; an empty `headerString` shows the localised `headerTextID`. A null sprite keeps the icon.
    void SetFeature(std::shared_ptr<const Engine::Sprite> iconSprite, const std::string& featureName,
                    const std::string& headerString);
    [[nodiscard]] Engine::UiRect* IconTransform() const;
    /// Everything but the icon; null when not authored.
    [[nodiscard]] Engine::UiGroup* RootGroup() const { return rootGroup.Get(); }

    /// "icon", "headerText", "featureNameText", "rootGroup", "headerTextID".
    /// Plays showSound as it opens.
    void Show() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Text> featureNameText;
    Engine::Ref<Engine::UiGroup> rootGroup;
    SoundID showSound;
    LocalizationID headerTextID;
};

}  // namespace Tarvolin::Meta::UI::Tabs
