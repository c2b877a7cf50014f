#pragma once

#include <cstddef>

/// The longest path that a lookup gives; buffers hold one more byte.
inline constexpr std::size_t gen_max_path = 512;

/// Where gen__quemora_get_dir looks.
enum class gen_dir_kind {
    User = 2,
    Settings = 26, ///< the user folder, then dc/, then sys/
    Models = 30,   ///< as Settings
};

enum class gen_file_type { Missing = 0, Regular = 1, Other = 2 };

/// Finds the file or folder `name` in the folders of that kind. Not finding it is no failure.
int gen__quemora_get_dir(gen_dir_kind kind, const char* name, char (&path)[gen_max_path + 1], bool* found);

// These texts are the host's and last until the next call of the same function.

/// The user folder. It may not exist yet: the host's writers make it.
const char* gen__quemora_get_user_dir();
/// The installation folder, which holds all/.
const char* gen__quemora_get_epath();
const char* gen__quemora_get_tmp();

/// A path in `folder` whose name starts with `prefix` and that nothing has, with or without a suffix.
int gen__fs_tempname(const char* folder, const char* prefix, char (&path)[gen_max_path + 1]);

gen_file_type gen__unix_file_type(const char* path);
