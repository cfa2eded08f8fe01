/*
 * Turns a scene or node into a readable name by way of the runtime type information, demangled
 * through the C++ ABI. Null gives an empty string.
 */
#include "engine/backends/headless/scene_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/scene.h"

namespace eng {

std::string nodeClassName(const Node* node) {
    if (!node) return {};
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with free rather than delete.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Keeps what follows the last "::", so "eng::MainScreen" becomes "MainScreen".
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

std::string sceneScreenName(const Scene* scene) {
    if (!scene) return {};
    if (!scene->getName().empty()) return scene->getName();
    const auto& kids = scene->getChildren();
    return kids.empty() ? nodeClassName(scene) : nodeClassName(kids.front());
}

}  // namespace eng
