#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/StaticSceneService.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/UIScreenParameters.h"

namespace Engine {
class Canvas;
class Fields;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

/// Owns the layers windows are placed in, in the persistent first scene, and shows, finds and hides windows by their
/// class (T derives from UIScreenBase and names its template with T::ClassName). At most one visible window of a
/// class is open at a time; windows of different classes stay open side by side. Which layer draws over which is
/// the scene's sibling order.
///
/// The back key (Escape; a phone's back button) hides the top popup the way HideScreen does (UIScreenBase::Hide:
/// its fade, OnHide, then Hided), unless that popup keeps the back key from closing it; with no popup open it does
/// nothing.
class UIController : public StaticSceneService<UIController> {
public:
    using Callback = std::function<void()>;

    /// World-attached widgets (health bars).
    [[nodiscard]] Engine::UiRect* HUDLayer() const { return hudLayer.Get(); }
    [[nodiscard]] Engine::UiRect* PopupsLayer() const { return popupsLayer.Get(); }
    /// The interface canvas all layers sit on.
    [[nodiscard]] Engine::Canvas* MainCanvas() const { return canvas.Get(); }

    /// The first active T under the controller, any layer, that is not hiding; null when there is none.
    template <typename T>
    [[nodiscard]] T* GetScreen() const {
        return static_cast<T*>(FindScreen(&IsA<T>));
    }
    /// Opens a new T in the screens layer, first removing (without animation) an open T that is not hiding.
    /// onShown is called once its show fade has ended, never before this returns. Returns the window, or null when
    /// its template is missing or broken (logged; onShown is then never called).
    template <typename T>
    T* ShowScreen(std::shared_ptr<UIScreenParameters> parameters = nullptr, Callback onShown = nullptr) {
        Engine::Log::Info("UI", std::string("Show screen: ") + std::string(T::ClassName));
        return Open<T>(screensLayer, "screensLayer", std::move(parameters), std::move(onShown));
    }
    /// ShowScreen in the popups layer, without the log line.
    template <typename T>
    T* ShowPopup(std::shared_ptr<UIScreenParameters> parameters = nullptr, Callback onShown = nullptr) {
        return Open<T>(popupsLayer, "popupsLayer", std::move(parameters), std::move(onShown));
    }
    /// Hides the open T (see UIScreenBase::Hide) and calls onHidden once it is gone; when no T is open, or the open
    /// one is already hiding, onHidden is called at once.
    template <typename T>
    void HideScreen(Callback onHidden = nullptr) {
        Hide(GetScreen<T>(), std::move(onHidden));
    }

    /// The open popup drawn over the others: the last active window of the popups layer that is not hiding; null
    /// when there is none.
    [[nodiscard]] UIScreenBase* TopPopup() const;

    /// Answers the back key.
    void OnFrame() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "UIController"; }

private:
    using Matches = bool (*)(const UIScreenBase&);
    template <typename T>
    static bool IsA(const UIScreenBase& screen) {
        return dynamic_cast<const T*>(&screen) != nullptr;
    }
    template <typename T>
    T* Open(const Engine::Ref<Engine::UiRect>& layer, std::string_view layerField,
            std::shared_ptr<UIScreenParameters> parameters, Callback onShown) {
        if (T* open = GetScreen<T>()) open->HideImmediately();
        return static_cast<T*>(Create(T::ClassName, &IsA<T>, Layer(layer, layerField), std::move(parameters),
                                      std::move(onShown)));
    }

    [[nodiscard]] UIScreenBase* FindScreen(Matches matches) const;
    /// Whether walking the active part of the tree below the controller reaches the window's entity.
    [[nodiscard]] bool ReachedBelow(const UIScreenBase& screen) const;
    /// The layer, or the controller's own element (with a logged error) when the scene does not set it.
    [[nodiscard]] Engine::Transform& Layer(const Engine::Ref<Engine::UiRect>& layer, std::string_view field) const;
    UIScreenBase* Create(std::string_view className, Matches matches, Engine::Transform& layer,
                         std::shared_ptr<UIScreenParameters> parameters, Callback onShown);
    static void Hide(UIScreenBase* screen, Callback onHidden);

    Engine::Ref<Engine::UiRect> hudLayer;
    Engine::Ref<Engine::UiRect> screensLayer;
    Engine::Ref<Engine::UiRect> popupsLayer;
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Tarvolin::UI
