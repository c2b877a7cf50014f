#pragma once

#include <QString>

// Operations give an int status, 0 for success, and the module throws nothing.

/// Logs this place when `status` is a failure, and gives the status.
#define QZ_LOG_FAILURE(status) ::Tilvane::logFailure((status), __FILE__, __LINE__)

/// Logs this place and returns the status of a call that failed.
#define QZ_TRY(...) \
    do { \
        if (const int qzStatus = QZ_LOG_FAILURE((__VA_ARGS__))) \
            return qzStatus; \
    } while (false)

/// Logs a failed internal check with that text, sounds the error and gives the status 1.
#define QZ_INTERNAL_ERROR(text) ::Tilvane::logInternalError((text), __FILE__, __LINE__)

/// Gives the condition, after an internal error with that text when it is false.
#define QZ_CHECK_AS(condition, text) ((condition) || (QZ_INTERNAL_ERROR(text), false))

/// Gives the condition, after an internal error that quotes it when it is false.
#define QZ_CHECK(condition) QZ_CHECK_AS(condition, #condition)

/// Returns the status 1, after an internal error with that text, when the condition is false.
#define QZ_REQUIRE_AS(condition, text) \
    do { \
        if (!(condition)) \
            return QZ_INTERNAL_ERROR(text); \
    } while (false)

#define QZ_REQUIRE(condition) QZ_REQUIRE_AS(condition, #condition)

namespace Tilvane {

/// The module's own failure status.
inline constexpr int statusFailed = 1;

int logFailure(int status, const char* file, int line);
int logInternalError(const char* text, const char* file, int line);

/// Logs an "ERROR" line for a person to act on and gives the status 1.
int logError(const QString& message);

} // namespace Tilvane
