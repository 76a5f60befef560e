#include "engine/core/log.h"

#include <vector>

namespace brinvale {
namespace {

std::vector<LogListener*>& Listeners() {
    static std::vector<LogListener*> listeners;
    return listeners;
}

}  // namespace

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

void WriteLog(LogKind kind, std::string_view line) {
    // By index: a listener may log in turn, or add another.
    for (std::size_t i = 0; i < Listeners().size(); ++i) Listeners()[i]->callback(kind, line);
}

}  // namespace brinvale
