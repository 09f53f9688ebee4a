// Marks the store's logo object; it does nothing else.
#pragma once
#include "engine/core/Component.hpp"

class LogoEffect : public engine::Component {};
