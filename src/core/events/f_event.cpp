/*
 * Adding or removing a handler builds a new list from the live ones and swaps it in, while a
 * broadcast walks the list it began with.
 */
#include "core/events/f_event.h"

namespace marrowfen {

class FEventRegisterBase::HandlerRemover final : public IRelease {
public:
    HandlerRemover(FEventRegisterBase& source, HandlerKey value) : _soruce(source), _value(value) {}

    // Equal subscriptions share a key, so releasing one handle removes them all; the event must
    // still exist at this point.
    void Release() override { _soruce.Remove(_value); }

private:
    // The source: the event that the handler was added to.
    FEventRegisterBase& _soruce;
    HandlerKey _value;
};

std::vector<FEventRegisterBase::Handler> FEventRegisterBase::LiveHandlers() const {
    std::vector<Handler> handlers = _delegate ? *_delegate : std::vector<Handler>();
    std::erase_if(handlers, [](const Handler& handler) { return handler.IsGone(); });
    return handlers;
}

void FEventRegisterBase::Add(Handler handler) {
    std::vector<Handler> handlers = LiveHandlers();
    handlers.push_back(std::move(handler));
    _delegate = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void FEventRegisterBase::Remove(const HandlerKey& key) {
    std::vector<Handler> handlers = LiveHandlers();
    std::erase_if(handlers, [&key](const Handler& handler) { return handler.key == key; });
    _delegate = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

ReleaseHandle FEventRegisterBase::AddWithHandle(Handler handler) {
    // The key is copied first because the next step moves the handler away.
    auto remover = std::make_unique<HandlerRemover>(*this, handler.key);
    Add(std::move(handler));
    return remover;
}

void FEventRegisterBase::CallAll(const void* arguments) const {
    const auto handlers = _delegate;
    if (!handlers) {
        return;
    }
    for (const Handler& handler : *handlers) {
        // Checked just before each call, as an earlier handler may have destroyed this target; one
        // merely unsubscribed during the broadcast is still called.
        if (!handler.IsGone()) {
            handler.call(arguments);
        }
    }
}

}  // namespace marrowfen
