/*
 * Allocates and frees memory and handles C strings through the C library, so whatever is allocated
 * here must be released with gen__mem_free.
 */
#include <quemora/gen_memory.h>

#include <QByteArray>

#include <cstdlib>
#include <cstring>

void* gen__mem_malloc(std::size_t size)
{
    return std::malloc(size);
}

void* gen__mem_calloc(std::size_t count, std::size_t size)
{
    return std::calloc(count, size);
}

void gen__mem_free(void* memory)
{
    std::free(memory);
}

char* gen__str_dup_fn(const char* text)
{
    return text ? strdup(text) : nullptr;
}

int gen__str_cmp_nc(const char* first, const char* second)
{
    return qstricmp(first, second);
}

void gen__str_list_text_free(char** list, int count)
{
    // A null list skips the loop whatever the count, and freeing null does nothing.
    for (int i = 0; list && i < count; ++i)
        gen__mem_free(list[i]);
    gen__mem_free(list);
}
