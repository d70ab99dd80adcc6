// A manager that is a plain object: made on first use, and gone with the runtime.
#pragma once

#include <memory>

#include "engine/scene/runtime.h"

namespace marrowfen {

template <class T>
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase() = default;

    // Stored before Init runs, so managers that reach each other meanwhile meet the same object.
    static T& instance() {
        std::unique_ptr<T>& stored = Shared<std::unique_ptr<T>>();
        if (!stored) {
            stored = std::make_unique<T>();
            static_cast<SingletonBase&>(*stored).Init();
        }
        return *stored;
    }

protected:
    SingletonBase() = default;

    virtual void Init() = 0;
};

}  // namespace marrowfen
