/*
 * Demangles a type's name and cuts the project's and unnamed namespaces out wherever they occur,
 * template arguments included.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace marrowfen {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; when it fails it gives null and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> spelt(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = spelt ? spelt.get() : type.name();
    for (const std::string_view scope : {"marrowfen::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace marrowfen
