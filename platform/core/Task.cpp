/*
 * Rethrows the stored exception to learn its type, and logs everything but a cancellation.
 */
#include "platform/core/Task.h"

#include "platform/core/Debug.h"

#include <string>

namespace engine::detail {

void ReportTaskError(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
    } catch (const std::exception& e) {
        // Building or writing the line can throw too; an exception leaving this noexcept function
        // would end the process.
        try {
            Debug::LogError(std::string("asynchronous operation failed: ") + e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            Debug::LogError("asynchronous operation failed: unknown exception");
        } catch (...) {
        }
    }
}

}  // namespace engine::detail
