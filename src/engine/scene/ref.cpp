/*
 * Counts down a Life's holders, its object being the first, and deletes it after the last.
 */
#include "engine/scene/ref.h"

#include "engine/base/failure.h"
#include "engine/base/type_name.h"

namespace marrowfen::detail {

void Release(Life* life) {
    if (--life->holders == 0) {
        delete life;
    }
}

void FailAbsent(const std::type_info& refType) {
    Fail("{} points at nothing", TypeName(refType));
}

}  // namespace marrowfen::detail
