// Reads the typed fields of one section of a device profile and keeps the first problem, naming the
// field ("mobileAds.loadSeconds" must be ...), so a bad profile stops the app with one clear line.
#pragma once
#include <string>

#include "engine/core/Json.hpp"

namespace sdk {

class FieldReader {
  public:
    FieldReader(const engine::Json& section, std::string prefix) : s_(section), prefix_(std::move(prefix)) {}
    const std::string& error() const { return error_; }

    void Seconds(const char* key, float& out) {
        auto* v = Find(key);
        auto seconds = v ? engine::JsonNumber<float>(*v) : std::nullopt;
        if (v && Require(seconds && *seconds >= 0, key, "must be a number that is not negative"))
            out = *seconds;
    }
    void Share(const char* key, float& out) {
        auto* v = Find(key);
        auto share = v ? engine::JsonNumber<float>(*v) : std::nullopt;
        if (v && Require(share && *share >= 0 && *share <= 1, key, "must be a number from 0 to 1"))
            out = *share;
    }
    // Held to Integer's range, never wrapped.
    template <class Integer>
    void Whole(const char* key, Integer& out, long long least) {
        auto* v = Find(key);
        auto whole = v && v->is_number_integer() ? engine::JsonNumber<long long>(*v) : std::nullopt;
        if (v && Require(whole && *whole >= least, key,
                         "must be a whole number of at least " + std::to_string(least)))
            out = *engine::JsonNumber<Integer>(*v);
    }
    void Number(const char* key, double& out) {
        auto* v = Find(key);
        auto number = v ? engine::JsonNumber<double>(*v) : std::nullopt;
        if (v && Require(number.has_value(), key, "must be a number")) out = *number;
    }
    void Text(const char* key, std::string& out) {
        if (auto* v = Find(key); v && Require(v->is_string(), key, "must be a string"))
            out = v->get<std::string>();
    }
    // The named object inside this section; an empty object when absent.
    const engine::Json& Object(const char* key) {
        static const engine::Json empty = engine::Json::object();
        auto* v = Find(key);
        if (!v) return empty;
        return Require(v->is_object(), key, "must be an object") ? *v : empty;
    }
    bool Require(bool condition, const char* key, const std::string& what) {
        if (!condition && error_.empty()) error_ = "\"" + prefix_ + "." + key + "\" " + what;
        return condition;
    }
    void Keep(const std::string& inner) {
        if (error_.empty()) error_ = inner;
    }

  private:
    const engine::Json* Find(const char* key) const {
        if (!s_.is_object()) return nullptr;
        auto it = s_.find(key);
        return it == s_.end() ? nullptr : &*it;
    }
    const engine::Json& s_;
    std::string prefix_;
    std::string error_;
};

}  // namespace sdk
