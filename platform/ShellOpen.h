// Opening a file as the desktop's shell does: a program is started, any other file is handed to
// the application the desktop opens it with.
#pragma once

#include <QString>

#include <functional>

namespace qem {

// A program starts on its own, with no arguments, no shell and the current folder; a name
// without a folder is looked up on the search path. Nothing happens for an empty name or one
// that names nothing, and nothing is reported.
void shellOpen(const QString& file);

// Test code only: the hook is called in place of opening; an empty hook restores it.
void setShellOpenHookForTesting(std::function<void(const QString& file)> hook);

} // namespace qem
