/*
 * Opens, finds and closes windows for the templates in the header, which pass a class as a name
 * and a type test. Opening removes a visible window of that class, then Create copies its template
 * into a layer, gives it its parameters and shows it. FindScreen looks through the existing
 * windows, and Hide starts a window's closing. Completion callbacks ride on the window's own Shown
 * and Hided events through AddOneShot.
 */
#include "game/ui/UIController.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/TreeOrder.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::UI {
namespace {
/// Calls `call` the next time `event` is raised, once. The listener owns its own subscription, so it lives with the
/// window's event: until that raise, or until the window goes without raising it.
void AddOneShot(Engine::Event<>& event, UIController::Callback call) {
    // Shared because the listener must hold the subscription that its own Add call has yet to
    // return.
    auto subscription = std::make_shared<Engine::Subscription>();
    *subscription = event.Add([subscription, call = std::move(call)] {
        // Dropped before the call, so a callback that raises the event again does not run twice.
        subscription->Reset();
        call();
    });
}
}  // namespace

void UIController::Reflect(Engine::Fields& fields) {
    fields.Field("hudLayer", hudLayer);
    fields.Field("screensLayer", screensLayer);
    fields.Field("popupsLayer", popupsLayer);
    fields.Field("canvas", canvas);
}

UIScreenBase* UIController::TopPopup() const {
    if (!popupsLayer) return nullptr;
    const auto& popups = popupsLayer->GetTransform().Children();
    // Goes backwards because later siblings draw over earlier ones.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        Engine::Entity& entity = (*it)->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        if (UIScreenBase* popup = entity.Find<UIScreenBase>(); popup && !popup->IsHidden()) return popup;
    }
    return nullptr;
}

void UIController::OnFrame() {
    if (!Engine::Input::KeyPressedThisFrame(Engine::EKey::Escape)) return;
    // Only the top one: a popup under a window that keeps the back key stays too.
    if (UIScreenBase* popup = TopPopup(); popup && popup->ClosesOnBack()) Hide(popup, nullptr);
}

UIScreenBase* UIController::FindScreen(Matches matches) const {
    // The same answer as walking every component below the controller in tree order, from the few windows there are.
    UIScreenBase* first = nullptr;
    // The order of Existing does not matter: of all matches, the one earliest in the tree wins.
    for (UIScreenBase* screen : UIScreenBase::Existing())
        if (!screen->IsDestroying() && !screen->IsHidden() && ReachedBelow(*screen) && matches(*screen) &&
            (!first || Engine::TreeOrder::Before(*screen, *first)))
            first = screen;
    return first;
}

bool UIController::ReachedBelow(const UIScreenBase& screen) const {
    const Engine::Transform& top = GetTransform();
    // Climbs from the window towards the root. An inactive entity on the way, or a root reached
    // without meeting the controller, means the window does not count.
    for (const Engine::Transform* t = &screen.GetTransform(); t; t = t->Parent()) {
        if (!t->GetEntity().IsActiveInTree()) return false;
        if (t == &top) return true;
    }
    return false;
}

Engine::Transform& UIController::Layer(const Engine::Ref<Engine::UiRect>& layer, std::string_view field) const {
    if (layer) return layer->GetTransform();
    Engine::Log::Error("UIController", fmt::format("'{}': the field '{}' names no layer; the window opens on the "
                                                   "controller's own element", GetEntity().Name(), field));
    return GetTransform();
}

UIScreenBase* UIController::Create(std::string_view className, Matches matches, Engine::Transform& layer,
                                   std::shared_ptr<UIScreenParameters> parameters, Callback onShown) {
    // For example, the class name "HintScreen" gives "Screens/HintScreen".
    std::string path = fmt::format("Screens/{}", className);
    std::shared_ptr<Engine::Template> source = Engine::Assets::Load<Engine::Template>(path);
    if (!source) return nullptr;  // Assets logged why
    Engine::Entity& root = Engine::Templates::Copy(*source, &layer);
    UIScreenBase* screen = nullptr;
    for (UIScreenBase* candidate : root.FindAll<UIScreenBase>())
        if (matches(*candidate)) {
            screen = candidate;
            break;
        }
    if (!screen) {
        Engine::Log::Error("UIController", fmt::format("{}.json: the root has no {} component; the window is not shown",
                                                       path, className));
        // The copy already hangs in the layer, so it must be removed before giving up.
        Engine::Destroy(&root);
        return nullptr;
    }
    // Parameters and the Shown listener go in before Show, so the window starts with its data and
    // the event cannot be missed.
    screen->SetScreenParameters(std::move(parameters));
    if (onShown) AddOneShot(screen->Shown, std::move(onShown));
    screen->Show();
    return screen;
}

void UIController::Hide(UIScreenBase* screen, Callback onHidden) {
    if (!screen) {
        // Nothing is open, so the caller's next step runs straight away instead of waiting for an
        // event.
        if (onHidden) onHidden();
        return;
    }
    // Subscribed before Hide, so a Hided raised during that call is still caught.
    if (onHidden) AddOneShot(screen->Hided, std::move(onHidden));
    screen->Hide();
}

}  // namespace Tarvolin::UI
