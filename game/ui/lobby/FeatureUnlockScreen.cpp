/*
 * Shows a feature's icon, name and header, and hands out the icon's rect so that a caller can move
 * it. The widgets are checked before use, so a screen authored without one still shows the others.
 */
#include "game/ui/lobby/FeatureUnlockScreen.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/Configs/SoundID.h"

namespace Tarvolin::Meta::UI::Tabs {

void FeatureUnlockScreen::Reflect(Engine::Fields& fields) {
    fields.Field("icon", icon);
    fields.Field("headerText", headerText);
    fields.Field("featureNameText", featureNameText);
    fields.Field("rootGroup", rootGroup);
    fields.Field("headerTextID", headerTextID);
    fields.Field("showSound", showSound);
}

void FeatureUnlockScreen::Show() {
    UIScreenBase::Show();
    (void)showSound.Play();
}

void FeatureUnlockScreen::SetFeature(std::shared_ptr<const Engine::Sprite> iconSprite, const std::string& featureName,
                                     const std::string& headerString) {
    if (icon && iconSprite) icon->SetSprite(std::move(iconSprite));
    if (featureNameText) featureNameText->SetText(featureName);
    if (!headerText) return;
    // SetKey takes a localisation key and SetText a finished string, so a caller's own header
    // replaces the localised one entirely.
    if (headerString.empty()) headerText->SetKey(headerTextID.ID());
    else headerText->SetText(headerString);
}

// Null when no icon is authored, so callers have to check before moving it.
Engine::UiRect* FeatureUnlockScreen::IconTransform() const {
    return icon ? Engine::UiRect::Of(icon->GetEntity()) : nullptr;
}

}  // namespace Tarvolin::Meta::UI::Tabs
