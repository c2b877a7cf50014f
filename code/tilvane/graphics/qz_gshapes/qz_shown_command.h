#pragma once

#include <memory>

namespace Tilvane {

class Command;

/// The command that an item shows, never null: a default one of the item's own, until it is given one that
/// belongs to someone else.
template <class Class>
class ShownCommand
{
public:
    ShownCommand()
        : mDefault(std::make_unique<Class>(nullptr))
        , mCommand(mDefault.get())
    {}

    /// False, and nothing changes, for null and for a command of another class.
    bool set(Command* command)
    {
        auto* accepted = dynamic_cast<Class*>(command);
        if (accepted && accepted != mCommand) {
            mCommand = accepted;
            mDefault.reset();
        }
        return accepted != nullptr;
    }

    Class* get() const { return mCommand; }
    Class* operator->() const { return mCommand; }
    Class& operator*() const { return *mCommand; }

private:
    std::unique_ptr<Class> mDefault;
    Class* mCommand;
};

} // namespace Tilvane
