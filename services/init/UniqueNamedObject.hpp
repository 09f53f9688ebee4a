// Marks the root object of an app-wide service, which instancers recognise by its object name.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class UniqueNamedObject : public engine::Component {};

}  // namespace Quenzibo
