// The "--name value" options of the content tools, as the build passes them.
#pragma once
#include <map>
#include <string>

namespace content {

class CommandLine {
  public:
    // Reads options from argv[first] on; a stray word or an option without a value is reported.
    CommandLine(int argc, char** argv, int first);

    bool Ok() const { return ok_; }
    // The option's value, or empty with an error logged when it was not given.
    std::string Required(const std::string& name);

  private:
    std::map<std::string, std::string> values_;
    bool ok_ = true;
};

}  // namespace content
