#pragma once

#include <quemora/gen_memory.h>

#include <QStringList>

#include <memory>

namespace Tilvane {

struct HostMemoryDeleter
{
    void operator()(void* memory) const { gen__mem_free(memory); }
};

/// Owns memory that the host allocated.
template <class T>
using HostMemory = std::unique_ptr<T, HostMemoryDeleter>;

/// Lends a smart pointer to a host call that fills or replaces a raw one: call(inOut(contour)).
template <class Owner>
class InOutPointer
{
public:
    explicit InOutPointer(Owner& owner)
        : mOwner(owner)
        , mPointer(owner.release())
    {}
    ~InOutPointer() { mOwner.reset(mPointer); }
    Q_DISABLE_COPY_MOVE(InOutPointer)

    operator typename Owner::pointer *() { return &mPointer; }

private:
    Owner& mOwner;
    typename Owner::pointer mPointer;
};

/// The owner has the result once the whole expression has ended, and is null until then.
template <class Owner>
InOutPointer<Owner> inOut(Owner& owner)
{
    return InOutPointer<Owner>(owner);
}

/// Copies a list of texts that the host allocated, and frees it.
QStringList takeHostTexts(char** list, int count);

} // namespace Tilvane
