/*
 * Builds the context part of a callback log line, dropping a blank ad unit id or an empty error.
 */
#include "ads/core/AdCallbackInfo.hpp"

namespace Quenzibo {

std::string AdCallbackInfo::Display() const {
    std::string text = "\t\n" + type;
    if (adUnitId.find_first_not_of(" \t\r\n") != std::string::npos) text += "\t\nAd Unit ID: " + adUnitId;
    if (!error.empty()) text += "\t\nError: " + error;
    return text;
}

}  // namespace Quenzibo
