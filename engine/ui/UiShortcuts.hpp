// One-line tweens of UI objects, as the tween library's shortcuts for transforms: anchored position,
// size, graphic colour and alpha, canvas-group alpha and image fill. Each targets its component (kill
// by target works on it) and dies quietly with it.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

TweenPtr DOAnchorPos(RectTransform* t, Vec2 to, float duration);
TweenPtr DOAnchorPosX(RectTransform* t, float x, float duration);
TweenPtr DOAnchorPosY(RectTransform* t, float y, float duration);
TweenPtr DOPunchAnchorPos(RectTransform* t, Vec2 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenPtr DOSizeDelta(RectTransform* t, Vec2 to, float duration);
TweenPtr DOColor(Graphic* g, Color to, float duration);
TweenPtr DOFade(Graphic* g, float alpha, float duration);
TweenPtr DOFade(CanvasGroup* g, float alpha, float duration);
TweenPtr DOFillAmount(Image* image, float to, float duration);

}  // namespace engine
