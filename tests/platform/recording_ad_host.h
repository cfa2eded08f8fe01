#pragma once
// An ad host that writes down every call ("class method signature args...") and answers queries
// from a table; a method not in the table is missing.
#include <map>
#include <string>
#include <vector>

#include "platform/ad_host.h"

class RecordingAdHost final : public platform::AdHost {
public:
    bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  std::span<const int> args) override {
        std::string call = cls + " " + method + " " + signature;
        for (int a : args) call += " " + std::to_string(a);
        calls.push_back(call);
        return true;
    }
    std::optional<std::string> callString(const std::string& cls, const std::string& method,
                                          const std::string& signature) override {
        calls.push_back(cls + " " + method + " " + signature);
        const auto it = answers.find(method);
        if (it == answers.end()) return std::nullopt;
        return it->second;
    }

    std::vector<std::string> calls;
    std::map<std::string, std::optional<std::string>> answers;
};
