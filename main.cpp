// QEM's entry point.
#include "platform/EndRequests.h"
#include "shell/Startup.h"

#include <QApplication>

// Sets up end signals before Qt starts; runProgram's result becomes the exit code.
int main(int argc, char* argv[])
{
    qem::catchEndSignals();
    QApplication app(argc, argv);
    return qem::runProgram();
}
