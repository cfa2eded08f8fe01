/*
 * Turns a class name, method name and signature into a static Java call. Both calls first check
 * the signature, then get the thread's JNIEnv, then resolve the class and method, and only then
 * invoke. Classes are cached as global references until the destructor; method IDs are looked up
 * on every call. An exception thrown by the called method is cleared and logged, and the caller
 * sees a failed call.
 */
#include "platform/backends/jni/jni_ad_host.h"

#include <algorithm>
#include <vector>

#include "engine/services/event_log.h"

namespace platform {

namespace {

// Clears a pending Java exception; true if there was one.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Only integer parameters are passed; the count must match what the method takes.
bool argumentsFit(const std::string& signature, size_t count) {
    // For "(II)V" the brackets are at 0 and 3, so params is "II" and fits two arguments. "()V"
    // gives an empty list, which fits only a count of zero.
    const size_t open = signature.find('('), close = signature.find(')');
    if (open != 0 || close == std::string::npos) return false;
    const std::string params = signature.substr(1, close - 1);
    return std::all_of(params.begin(), params.end(), [](char c) { return c == 'I'; }) && params.size() == count;
}

}  // namespace

JniAdHost::~JniAdHost() {
    JNIEnv* e = nullptr;
    // Deleting global references needs a JNIEnv, so the VM must still exist here. A thread without
    // one is not attached for this; the destructor just returns.
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK) return;
    for (auto& [name, cls] : classes_) e->DeleteGlobalRef(cls);
}

JNIEnv* JniAdHost::env() {
    JNIEnv* e = nullptr;
    const jint got = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (got == JNI_OK) return e;
    // Attaching happens once per thread: later calls on it take the JNI_OK path above.
    if (got == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
    return nullptr;
}

jclass JniAdHost::findClass(JNIEnv* e, const std::string& cls) {
    // Only classes that were found are cached, so a missing one is looked up and logged again on
    // each call.
    if (auto it = classes_.find(cls); it != classes_.end()) return it->second;
    jclass local = e->FindClass(cls.c_str());
    if (!local || clearedException(e)) {
        eng::debugLog("ad host: no class %s", cls.c_str());
        return nullptr;
    }
    // A local reference belongs to this thread and ends with the native frame; the global one
    // stays valid for later calls from any thread.
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    if (global) classes_.emplace(cls, global);
    return global;
}

jmethodID JniAdHost::findMethod(JNIEnv* e, const std::string& cls, const std::string& method,
                                const std::string& signature, jclass* owner) {
    *owner = findClass(e, cls);
    if (!*owner) return nullptr;
    jmethodID id = e->GetStaticMethodID(*owner, method.c_str(), signature.c_str());
    if (!id || clearedException(e)) {
        eng::debugLog("ad host: no method %s.%s%s", cls.c_str(), method.c_str(), signature.c_str());
        return nullptr;
    }
    return id;
}

bool JniAdHost::callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                         std::span<const int> args) {
    // CallStaticVoidMethodA reads as many values as the signature names, without knowing the
    // array's length. Passing one integer for "(IIII)V" would make it read past the end, so a
    // mismatch stops here.
    if (!argumentsFit(signature, args.size())) return false;
    JNIEnv* e = env();
    if (!e) return false;
    jclass owner = nullptr;
    jmethodID id = findMethod(e, cls, method, signature, &owner);
    if (!id) return false;
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) values[i].i = args[i];
    e->CallStaticVoidMethodA(owner, id, values.data());
    // Few JNI functions may be called while an exception is pending, so it is cleared before
    // anything else uses this environment.
    if (clearedException(e)) {
        eng::debugLog("ad host: %s.%s threw", cls.c_str(), method.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> JniAdHost::callString(const std::string& cls, const std::string& method,
                                                 const std::string& signature) {
    // The result is cast to jstring and no arguments are passed, so no other signature may get
    // through.
    if (signature != "()Ljava/lang/String;") return std::nullopt;
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    jclass owner = nullptr;
    jmethodID id = findMethod(e, cls, method, signature, &owner);
    if (!id) return std::nullopt;
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(owner, id));
    if (clearedException(e)) {
        eng::debugLog("ad host: %s.%s threw", cls.c_str(), method.c_str());
        if (text) e->DeleteLocalRef(text);
        return std::nullopt;
    }
    // A Java null becomes no answer, which callers can tell apart from an empty string.
    if (!text) return std::nullopt;
    std::optional<std::string> answer;
    if (const char* chars = e->GetStringUTFChars(text, nullptr)) {
        // The assignment copies the characters, so the answer outlives the release of the JNI
        // buffer.
        answer = chars;
        e->ReleaseStringUTFChars(text, chars);
    } else {
        clearedException(e);  // out of memory copying the text
    }
    e->DeleteLocalRef(text);
    return answer;
}

}  // namespace platform
