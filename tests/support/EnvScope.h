#pragma once
// An environment variable set for the length of a scope, and put back as
// it was (or removed again) at its end.
#include <cstdlib>
#include <optional>
#include <string>

class TEnvScope {
public:
    TEnvScope(std::string name, const std::string& value) : name_(std::move(name))
    {
        if (const char* v = std::getenv(name_.c_str())) kept_ = v;
        setenv(name_.c_str(), value.c_str(), 1);
    }
    ~TEnvScope()
    {
        if (kept_) {
            setenv(name_.c_str(), kept_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;

private:
    std::string name_;
    std::optional<std::string> kept_;
};
