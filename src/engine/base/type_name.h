// Names of types, for the log.
#pragma once

#include <string>
#include <typeinfo>

namespace marrowfen {

// A type's name as the source spells it, without this project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace marrowfen
