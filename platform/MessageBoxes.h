// The program's message boxes, routed through one function that tests can replace.
#pragma once

#include <QString>
#include <functional>

namespace qem {

// An error box: the caption, the error icon, the text and one OK button.
void showErrorBox(const QString& caption, const QString& text);

// Test code only: boxes go to hook instead of the screen; an empty hook restores the screen.
using MessageBoxHook = std::function<void(const QString& caption, const QString& text)>;
void setMessageBoxHookForTesting(MessageBoxHook hook);

// Makes the default handler show its failures in an error box titled "QEM".
void installDefaultHandlerBox();

} // namespace qem
