// Position, z-rotation and scale of a game object relative to its parent, and the world-space maths.
// The engine is 2D: rotations are about z only, and z positions only order drawing.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// A 2D affine matrix: p' = (a*x + b*y + tx, c*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s);
};

class Transform : public Component {
  public:
    bool isBehaviour() const override { return false; }

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localEulerZ() const { return localRotation_; }
    void setLocalEulerZ(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 p);
    float eulerZ() const;  // world rotation in degrees
    void setEulerZ(float degrees);
    Vec3 lossyScale() const;

    Transform* parent() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 TransformVector(Vec2 v) const { return LocalToWorld().ApplyVector(v); }
    Vec2 right() const { return TransformVector({1, 0}).Normalized(); }
    Vec2 up() const { return TransformVector({0, 1}).Normalized(); }
    void Translate(Vec3 delta) { setPosition(position() + delta); }

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;

    // For callers that think in the scene tree: these forward to the game object.
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

  private:
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
