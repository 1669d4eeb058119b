/*
 * Fits an interface tree to the screen and converts points between the screen and the canvas's
 * world. Place takes the root rect's size from ScaleFactor, then writes a transform that lays the
 * rect over the screen or in front of the camera. Canvas and rect point at each other without
 * owning: AddRequiredComponents makes the link and the destructor undoes it. Activation and
 * deactivation maintain a shared list, from which Roots picks and orders the tree heads.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
// Active canvases in activation order; a canvas leaves when deactivated (destruction deactivates).
std::vector<Canvas*> activeCanvases;
}  // namespace

std::span<const std::string_view> EnumNames(ECanvasMode) {
    static constexpr std::string_view names[] = {"Overlay", "Camera"};
    return names;
}

Canvas::~Canvas() {
    std::erase(activeCanvases, this);
    // A rect still linked here outlives the canvas and must not keep pointing at it.
    if (rect) rect->AttachCanvas(nullptr);
}

void Canvas::AddRequiredComponents(Entity& entity) {
    rect = &entity.FindOrAdd<UiRect>();
    rect->AttachCanvas(this);
}

UiRect& Canvas::GetRect() const {
    assert(rect && "Canvas::GetRect: the canvas is on no entity (or its rect was destroyed)");
    return *rect;
}

void Canvas::OnActivated() { activeCanvases.push_back(this); }
void Canvas::OnDeactivated() { std::erase(activeCanvases, this); }

void Canvas::SetCamera(Camera* value) { camera = value; }

Camera* Canvas::WorldCamera() const {
    if (mode == ECanvasMode::Overlay) return nullptr;
    return camera ? camera.Get() : Camera::Main();
}

float Canvas::ScaleFactor() const {
    Vector2 screen = Renderer::ScreenSize();
    // The logarithms below need positive sizes; a scale of 1 also keeps the division in Size
    // valid.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = std::log(screen.x / ReferenceSize.x);
    float byHeight = std::log(screen.y / ReferenceSize.y);
    // Blending logarithms gives a geometric mean: a 2160 × 1920 screen has ratios 2 and 1, so at
    // 0.5 the scale is about 1.41, where a plain average would give 1.5.
    return std::exp(Math::LerpUnclamped(byWidth, byHeight, scaleByHeight));
}

Vector2 Canvas::Size() const { return Renderer::ScreenSize() / ScaleFactor(); }

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* eye = WorldCamera();
    return eye ? eye->ScreenToWorldPoint({screen.x, screen.y, planeDistance}).XY() : screen;
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
    Camera* eye = WorldCamera();
    return eye ? eye->WorldToScreenPoint({world.x, world.y, 0}).XY() : world;
}

bool Canvas::IsRoot() const { return rect && !rect->ParentRect(); }

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    for (Canvas* c : activeCanvases)
        if (c->IsRoot()) roots.push_back(c);
    // Stable, so canvases of equal mode and sorting order stay in activation order.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->mode != b->mode) return a->mode == ECanvasMode::Camera;
        return a->SortingOrder() < b->SortingOrder();
    });
    return roots;
}

void Canvas::Place() {
    if (!rect) return;
    Vector2 size = Size();
    // With both anchors on one point the parent's size adds nothing, so extraSize alone sets the
    // rect's size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->offset = {};
    rect->extraSize = size;

    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    Vector3 target;
    float scale;
    if (Camera* eye = WorldCamera()) {
        target = eye->GetTransform().Position() + Vector3{0, 0, planeDistance};
        // World units per canvas unit, taken from the height: a view 10 units high over a
        // 1920-unit canvas gives about 0.0052.
        scale = size.y > 0 ? eye->VisibleWorldSize().y / size.y : 1.f;
    } else {
        Vector2 screen = Renderer::ScreenSize();
        // The rect is centred on its pivot, so it goes to mid-screen; z keeps its present value.
        target = {screen.x / 2, screen.y / 2, position.z};
        scale = ScaleFactor();
    }
    // Writes only on change: every write bumps the transform's version, which caches downstream watch.
    if (position != target) transform.SetPosition(target);
    Vector3 wanted{scale, scale, 1};
    if (transform.LocalScale() != wanted) transform.SetLocalScale(wanted);
    if (transform.LocalRotation() != 0) transform.SetLocalRotation(0);
}

void Canvas::Draw(RenderContext& context) const {
    if (mode == ECanvasMode::Camera && IsRoot()) UiPainter::PaintCanvas(context, *this);
}

void Canvas::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("mode", mode);
    f.Field("scaleByHeight", scaleByHeight, {0, 1});
    f.Field("planeDistance", planeDistance);
    f.Field("camera", camera);
}

}  // namespace Engine
