// A file of named scores (assets/audio/Sounds.json, Songs.json): { "scores": { name: score }, "noteSets":
// [ ... ] }. A note set turns one instrument and a list of pitches into one short score per pitch, named
// prefix + pitch: the xylophone's bars xylo_C4, xylo_D4, ... come from a single line.
#pragma once
#include <string>
#include <vector>

#include "tools/common/JsonFields.hpp"
#include "tools/synth/Score.hpp"

namespace content {

class SoundBook {
  public:
    // Every good score of the document; bad entries and names unfit for files are reported and left out.
    static std::vector<Score> Load(const Json& document, const std::string& where);
};

}  // namespace content
