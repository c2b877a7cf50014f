#pragma once

/// Reads a yes/no key from "config.ini" in the user folder, dc/ or sys/; the first that has the key holds.
/// The host's own keys are "no" when no file has them. Fails for a value that is neither "yes" nor "no".
int gen__cfg_get(const char* key, bool* value, bool* found);
