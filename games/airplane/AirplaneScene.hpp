// The airplane game's scene: sky, clouds, balloons, the plane, the objective panel and the category menu.
#pragma once

namespace Tumblewick::Games::Airplane {

void BuildAirplaneScene();

}  // namespace Tumblewick::Games::Airplane
