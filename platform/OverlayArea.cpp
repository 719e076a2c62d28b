// The overlay area.
#include "platform/OverlayArea.h"

#include <QChildEvent>

namespace qem {

OverlayArea::OverlayArea(QWidget* parent)
    : QWidget(parent)
{
}

void OverlayArea::fillWithChildren()
{
    for (QObject* child : children())
        if (child->isWidgetType())
            static_cast<QWidget*>(child)->setGeometry(rect());
}

void OverlayArea::resizeEvent(QResizeEvent*)
{
    fillWithChildren();
    emit resized();
}

void OverlayArea::childEvent(QChildEvent* event)
{
    // Polished, not added: a child being added is still in its constructor.
    if (event->polished() && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setGeometry(rect());
    QWidget::childEvent(event);
}

} // namespace qem
