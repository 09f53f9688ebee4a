// The letter carousel's scene.
#pragma once

namespace Tumblewick::Games::MusicalLearning {

void BuildMusicalLearningScene();

}  // namespace Tumblewick::Games::MusicalLearning
