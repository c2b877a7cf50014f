#pragma once

#include <cstddef>

// How a module adds line-mode commands to the host's interpreter. Every int result is a status, 0 for
// success.

enum class gen_arg_type : int { Text = 5 };

/// One argument of a command.
struct gen_line_arg
{
    gen_arg_type type = gen_arg_type::Text;
    int reserved1 = 0;
    const char* name = nullptr;
    const void* reserved2 = nullptr;
    const char* defaultValue = "";
    const void* reserved3[6] = {};
    const char* allowedCharacters = nullptr; ///< null for any
    int reserved4 = 0;
    int maxLength = 0; ///< in bytes
};
static_assert(offsetof(gen_line_arg, name) == 8 && offsetof(gen_line_arg, defaultValue) == 24);
static_assert(offsetof(gen_line_arg, allowedCharacters) == 80 && offsetof(gen_line_arg, maxLength) == 92);
static_assert(sizeof(gen_line_arg) == 96);

/// One command. The record and all that it points to must last as long as the process.
struct gen_line_comm
{
    const char* name = nullptr;
    const void* reserved1[2] = {};
    int (*handler)(int argumentHandle) = nullptr;
    const gen_line_arg* arguments = nullptr;
    int argumentCount = 0;
    int reserved2 = 0;
};
static_assert(offsetof(gen_line_comm, handler) == 24 && offsetof(gen_line_comm, arguments) == 32);
static_assert(offsetof(gen_line_comm, argumentCount) == 40 && sizeof(gen_line_comm) == 48);

/// Where the value of one argument goes.
struct gen_line_val
{
    const char* name = nullptr;
    char** value = nullptr;
    const void* reserved = nullptr;
};
static_assert(sizeof(gen_line_val) == 24);

/// A command replaces one of the same name, the host's own included. `module` is the number that the host
/// gave to the module's entry.
int gen__line_add_comms(const gen_line_comm* commands, int count, int module);

/// Gives each named argument of the running command, or its default, as a text that the caller frees with
/// gen__mem_free. Fails for a value that its record does not allow. `flags` is -1.
int gen__line_get_vals(int argumentHandle, const gen_line_val* values, int count, int flags);
