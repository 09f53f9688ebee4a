// The maker's parental gate and parents' panel as a scene shows them: built closed under `parent`,
// with every scene-set field wired. The gate's digits are big enough for any finger.
#pragma once
#include "engine/core/GameObject.hpp"

namespace Quenzibo {

class AgeVerification;
class ParentalPanel;

AgeVerification* BuildAgeVerification(engine::GameObject* parent = nullptr);
ParentalPanel* BuildParentalPanel(engine::GameObject* parent = nullptr);

}  // namespace Quenzibo
