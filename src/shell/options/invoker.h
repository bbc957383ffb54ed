#pragma once

#include <memory>
#include <vector>

// A change that can be taken back.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Revert() = 0;
};

// Runs commands in the order in which they were added, and takes them back in the opposite one.
class Invoker {
public:
    void AddCommand(std::unique_ptr<ICommand> command);
    // Executes the next command; false when none is waiting.
    bool Advance();
    // Reverts the last executed command, which then waits again; false when there is none.
    bool Undo();
    // Reverts every executed command and forgets them all.
    void UndoAll();
    // Forgets the commands. What they have changed stays.
    void Clear();

private:
    std::vector<std::unique_ptr<ICommand>> _commandList;
    size_t _currentCommandIndex = 0;  // How many have been executed.
};
