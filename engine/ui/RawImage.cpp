#include "engine/ui/RawImage.hpp"

namespace engine {

void RawImage::SetNativeSize() {}

}  // namespace engine
