// QEM's entry point.
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"QEM"_qs);
    QApplication::setApplicationDisplayName(u"QEM"_qs);
    qem::installDefaultHandlerBox();
    QWidget window;
    window.setWindowTitle(u"QEM - TV Ohjelmatiedot"_qs);
    window.show();
    return QApplication::exec();
}
