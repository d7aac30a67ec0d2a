/*
 * Formats printf-style text into strings and hands log lines to one replaceable sink, which a
 * mutex guards both while it is set and while it is called.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
std::function<void(const std::string&)> logSink;

std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list copy;
    va_copy(copy, arguments);
    // Measures on a copy, because the second pass needs the list unread. A failed conversion gives
    // a negative length and so an empty string.
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string result(length > 0 ? length : 0, '\0');
    std::vsnprintf(result.data(), result.size() + 1, pattern, arguments);
    return result;
}

}  // namespace

std::string formatted(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string result = formatList(pattern, arguments);
    va_end(arguments);
    return result;
}

void logLine(const char* pattern, ...) {
    // Held through the sink call, so a sink must not log or set a sink itself: the mutex is not
    // recursive.
    const std::lock_guard lock(sinkMutex);
    if (!logSink) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    logSink(formatList(pattern, arguments));
    va_end(arguments);
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(sinkMutex);
    logSink = std::move(sink);
}

}  // namespace engine
