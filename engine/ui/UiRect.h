#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace Engine {

class Canvas;
class FitToContent;
class LayoutElement;
class LayoutGroup;
class UiClip;
class UiComponent;
class UiGraphic;
class UiGroup;

/// The rectangle of an interface element, placed relative to its parent's rect. Units are canvas units: pixels of
/// the reference portrait screen (1080 × 1920), whatever the real screen's size.
///
/// Anchors (fractions of the parent rect, from its bottom-left) span a box in the parent; the rect's size is that
/// box's size plus the extra size, and its pivot point (a fraction of its own size) sits at the offset
/// from the box's point at the pivot. With both anchors equal the extra size is just the size; with anchors (0, 0)
/// and (1, 1) and no extra size the rect fills its parent.
///
/// The rect owns its transform's local x and y: it writes them when it changes and at every layout pass. Moving the
/// transform (a tween of its position, SetPosition) moves the offset by the same amount; rotation and
/// scale stay the transform's and turn and scale the element around its pivot. Children are drawn in sibling order:
/// a later sibling draws over an earlier one.
class UiRect final : public Component {
public:
    ~UiRect() override;

    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    /// Offset of the pivot from the anchor box's point at the pivot, in canvas units (moves of the transform included).
    [[nodiscard]] Vector2 Offset() const;
    void SetOffset(Vector2 value);
    /// The rect's size minus the anchor box's size, in canvas units.
    [[nodiscard]] Vector2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vector2 value);

    /// Width and height in canvas units, from the anchors, the extra size and the parent's size as they are now.
    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }
    /// Sets the extra size so the rect gets this size with its current anchors and parent.
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// The rect in its own space: the pivot at the origin, canvas units.
    [[nodiscard]] Rect LocalRect() const;
    /// Fills the parent: anchors (0, 0) and (1, 1), no extra size, no offset.
    void Stretch();

    /// World position of the pivot: for an overlay canvas world points are screen points, for a camera canvas
    /// world units.
    [[nodiscard]] Vector3 WorldPosition() const;
    /// Moves the element (through its offset) so its pivot lands on `world`; z is kept.
    void SetWorldPosition(Vector3 world);
    /// The rect's corners in world space, counter-clockwise from the bottom-left, as the transforms are now.
    void WorldCorners(Vector3 (&corners)[4]) const;

    /// The parent entity's rect; null at the top of an interface tree.
    [[nodiscard]] UiRect* ParentRect() const;
    /// The canvas at the root of this element's tree; null when it is under none.
    [[nodiscard]] Canvas* GetCanvas() const;

    // Geometry of the last layout pass: what was drawn and what the pointer is tested against.

    /// True once a layout pass has placed the element.
    [[nodiscard]] bool IsLaidOut() const { return laidOut; }
    /// The map from this rect's space to its canvas's world at the last layout pass.
    [[nodiscard]] const UiMatrix& LaidOutMatrix() const { return laidOutMatrix; }
    /// LocalRect() as of the last layout pass.
    [[nodiscard]] const Rect& LaidOutRect() const { return laidOutRect; }
    /// A screen point in this rect's space (canvas units, pivot at the origin); nullopt before the first layout or
    /// when the element is scaled to nothing.
    [[nodiscard]] std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    [[nodiscard]] Vector2 LocalToScreen(Vector2 local) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screen) const;
    /// The axis-aligned screen box around the drawn rect.
    [[nodiscard]] Rect ScreenBounds() const;

    /// The parts beside the rect on its entity; null (or empty) when absent. Non-owning.
    [[nodiscard]] Canvas* OwnCanvas() const { return canvas; }
    [[nodiscard]] UiGroup* Group() const { return group; }
    [[nodiscard]] UiClip* Clip() const { return clip; }
    [[nodiscard]] LayoutGroup* Layout() const { return layoutGroup; }
    [[nodiscard]] FitToContent* Fitter() const { return fitter; }
    [[nodiscard]] LayoutElement* Element() const { return layoutElement; }
    [[nodiscard]] const std::vector<UiGraphic*>& Graphics() const { return graphics; }

    /// The rect of an entity, or null.
    [[nodiscard]] static UiRect* Of(const Entity& entity);

    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "UiRect"; }

private:
    friend class UiComponent;
    friend class Canvas;
    friend class UiLayout;
    friend class LayoutGroup;

    void Attach(UiComponent& part);
    void Detach(UiComponent& part);
    void AttachCanvas(Canvas* value) { canvas = value; }

    [[nodiscard]] bool IsCanvasRoot() const;
    [[nodiscard]] Vector2 SizeWithin(Vector2 parentSize) const;
    [[nodiscard]] Vector2 PositionWithin(const Rect& parentRect) const;
    [[nodiscard]] Rect ParentLocalRect() const;
    /// Takes in a move someone made to the transform since the rect last placed it.
    void AdoptTransformMove();
    /// Writes the transform's local x, y from the anchors (the parent's rect given, or looked up now).
    void Place(const Rect& parentRect);
    void Place() { Place(ParentLocalRect()); }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offset{};
    Vector2 extraSize{100, 100};

    bool placed = false;  // the transform holds lastPlaced since the rect wrote it
    Vector2 lastPlaced{};

    bool laidOut = false;
    UiMatrix laidOutMatrix;
    Rect laidOutRect;
    uint64_t preferredPass = 0;  // the layout pass preferredSize was measured in
    Vector2 preferredSize{};

    Canvas* canvas = nullptr;
    UiGroup* group = nullptr;
    UiClip* clip = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    FitToContent* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<UiGraphic*> graphics;
    std::vector<UiComponent*> parts;
};

}  // namespace Engine
