#pragma once

#include <cstddef>

// Memory that passes between the host and a module. gen__mem_free releases all of it and takes null.

void* gen__mem_malloc(std::size_t size);
void* gen__mem_calloc(std::size_t count, std::size_t size);
void gen__mem_free(void* memory);

char* gen__str_dup_fn(const char* text);

/// Compares without regard to case; 0 when equal.
int gen__str_cmp_nc(const char* first, const char* second);

/// Frees each text of the list and the list itself.
void gen__str_list_text_free(char** list, int count);
