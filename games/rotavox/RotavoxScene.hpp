// The animal wheel's scene.
#pragma once

namespace Tumblewick::Games::Rotavox {

void BuildRotavoxScene();

}  // namespace Tumblewick::Games::Rotavox
