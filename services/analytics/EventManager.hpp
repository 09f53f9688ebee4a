// The one entry point for analytics events: Send fans each event out to the analytics service (through
// FirebaseManager) and to the attribution service, each behind its own scene-set switch.
#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/Analytics.hpp"
#include "sdk/ParameterValue.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class EventManager : public Singleton<EventManager> {
  public:
    // One event parameter: a name and a text, double or 64-bit integer value.
    struct Parameter {
        enum class Type { Text, Double, Long };

        Parameter(std::string name, std::string value)
            : eventName(std::move(name)), eventValue(std::move(value)) {}
        Parameter(std::string name, double value) : eventName(std::move(name)), eventValue(value) {}
        template <std::integral Integer>
        requires(!std::same_as<Integer, bool>) Parameter(std::string name, Integer value)
            : eventName(std::move(name)), eventValue(static_cast<std::int64_t>(value)) {}

        Type type() const { return static_cast<Type>(eventValue.index()); }
        // The analytics SDK's parameter of the same name and kind.
        explicit operator sdk::AnalyticsParameter() const { return {eventName, eventValue}; }

        std::string eventName;
        sdk::ParameterValue eventValue;
    };

    bool sendFirebase = true;  // to the analytics service
    bool sendSingular = true;  // to the attribution service

    void Send(const std::string& eventName, const std::vector<Parameter>& parameters);
    void Send(const std::string& eventName);
    [[deprecated("use Send(eventName, parameters)")]] void Send(const std::string& eventName,
                                                                const std::string& parameterName,
                                                                const std::string& parameterValue);
};

}  // namespace Quenzibo
