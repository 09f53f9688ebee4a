// The index of one folder of generated clips, read by the app to find a clip by name:
//   { "folder": "Sounds", "clips": { "pop": { "file": "pop.wav", "seconds": 0.21, "loop": false } } }
#pragma once
#include <string>

#include "tools/common/JsonFields.hpp"

namespace content {

class ClipManifest {
  public:
    explicit ClipManifest(std::string folder);
    void Add(const std::string& name, const std::string& file, double seconds, bool loop);
    bool Write(const std::string& path) const;

  private:
    Json document_;
};

}  // namespace content
