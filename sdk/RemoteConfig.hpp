// Stand-in of the remote-configuration service: fetch-and-activate answers after the profile's delay
// on the main thread, then the profile's values (key to text) can be read. Before the first successful
// activation nothing is held, so every key reads empty.
#pragma once
#include <functional>
#include <string>

namespace sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
const char* Name(LastFetchStatus status);
const char* Name(FetchFailureReason reason);

class RemoteConfig {
  public:
    // `done` gets whether new values were activated.
    static void FetchAndActivate(std::function<void(bool activated)> done);
    static LastFetchStatus lastFetchStatus();
    static FetchFailureReason lastFetchFailureReason();
    // The activated value's text; empty when the key has none.
    static std::string GetValue(const std::string& key);

    // Forgets every fetch (the platform calls this when it starts).
    static void Reset();
};

}  // namespace sdk
