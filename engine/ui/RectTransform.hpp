// The transform of UI objects: a rectangle placed by anchors on its parent's rectangle, a pivot, an
// anchored position and a size delta. Its local position is worked out from the parent's rectangle on
// every read, so it follows the anchors whenever the parent is resized.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, or nullptr when it has a plain transform (or there is no object).
    static RectTransform* Of(const GameObject* go);
    // The object's RectTransform, put in place of its plain transform (keeping the local position,
    // rotation and scale) when it has none: what canvases and graphics need to live on.
    static RectTransform* Ensure(GameObject* go);

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v) { pivot_ = v; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    Vec3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
    void setAnchoredPosition3D(Vec3 v) { anchoredPosition_ = {v.x, v.y}, z_ = v.z; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
    // The lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 v);
    // Anchors stretched over the whole parent with zero offsets.
    void Stretch();

    // The resolved rectangle in local space (its origin is the pivot).
    Rect rect() const;
    // The parent's rectangle, or an empty one at the origin under a plain transform.
    Rect parentRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec3 (&corners)[4]) const;
    void GetWorldCorners(Vec3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 p) override;

  private:
    Vec2 AnchorReference() const;
    // A root canvas keeps its rectangle on the screen: refreshed before each read.
    void DriveIfCanvasRoot() const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    float z_ = 0;
};

// A new object under `parent` with a RectTransform of `size` centred on the parent.
GameObject* CreateUIObject(std::string name, GameObject* parent, Vec2 size = {100, 100});
// The same, anchored at one point of the parent (a fraction of its rectangle, e.g. {0.5, 0.5} the centre).
GameObject* CreateUIObjectAt(std::string name, GameObject* parent, Vec2 anchor, Vec2 size);
// A new object filling the part of its parent between two anchors (all of it by default).
GameObject* CreateStretchedUIObject(std::string name, GameObject* parent, Vec2 anchorMin = {0, 0},
                                    Vec2 anchorMax = {1, 1});

}  // namespace engine
