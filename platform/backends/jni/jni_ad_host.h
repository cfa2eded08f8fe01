#pragma once
// The ad host on a Java VM: calls the static methods of the host's Java classes through JNI.
//
// Classes are looked up once and kept as global references. A missing class or method, an argument
// list that does not match the signature, or a Java exception thrown by the method leaves no pending
// exception behind: the call counts as missing (void calls report false, queries answer nothing).
#include <jni.h>

#include <string>
#include <unordered_map>

#include "platform/ad_host.h"

namespace platform {

class JniAdHost final : public AdHost {
public:
    explicit JniAdHost(JavaVM* vm) : vm_(vm) {}
    ~JniAdHost() override;
    JniAdHost(const JniAdHost&) = delete;
    JniAdHost& operator=(const JniAdHost&) = delete;

    bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  std::span<const int> args) override;
    std::optional<std::string> callString(const std::string& cls, const std::string& method,
                                          const std::string& signature) override;

private:
    // The calling thread's environment; a thread the VM does not know yet is attached.
    JNIEnv* env();
    jclass findClass(JNIEnv* env, const std::string& cls);
    // The static method, or nullptr (with the lookup error cleared).
    jmethodID findMethod(JNIEnv* env, const std::string& cls, const std::string& method,
                         const std::string& signature, jclass* owner);

    JavaVM* vm_;
    std::unordered_map<std::string, jclass> classes_;
};

// Binds the native callback methods of the four ad listener classes to this program's exported
// callbacks, for a VM that cannot find them by name (the program embeds the VM). False when a
// class or method is missing; the others are still bound.
bool registerAdCallbacks(JNIEnv* env);

}  // namespace platform
