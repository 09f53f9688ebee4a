// Starts a program with an argument vector and waits for it. Nothing passes through a shell, so no
// argument is ever parsed for quotes, $(...), ; or globs: every element reaches the program as it is.
#pragma once
#include <string>
#include <vector>

namespace content {

// The program's exit status, or -1 (reported) when it could not be started or did not exit normally.
// argv[0] is the program's path.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace content
