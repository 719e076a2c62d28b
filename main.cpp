// QEM's entry point.
#include "platform/MessageBoxes.h"
#include "shell/Main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"QEM"_qs);
    qem::installDefaultHandlerBox();
    qem::TForm1 window;
    window.show();
    return QApplication::exec();
}
