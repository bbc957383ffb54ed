/*
 * Splits one list by an index: commands before it have run, the rest wait. Advance moves the index
 * forward and executes, while Undo moves it back and reverts.
 */
#include "shell/options/invoker.h"

void Invoker::AddCommand(std::unique_ptr<ICommand> command) { _commandList.push_back(std::move(command)); }

bool Invoker::Advance() {
    if (_currentCommandIndex == _commandList.size()) return false;
    _commandList[_currentCommandIndex++]->Execute();
    return true;
}

bool Invoker::Undo() {
    if (_currentCommandIndex == 0) return false;
    _commandList[--_currentCommandIndex]->Revert();
    return true;
}

void Invoker::UndoAll() {
    while (_currentCommandIndex > 0) Undo();
    Clear();
}

void Invoker::Clear() {
    _commandList.clear();
    _currentCommandIndex = 0;
}
