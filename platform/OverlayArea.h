// A container whose child widgets all fill it, shown or hidden, like panels aligned to a
// client area: a hidden page has the right size when it is shown or measured.
#pragma once

#include <QWidget>

namespace qem {

class OverlayArea : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverlayArea)
public:
    explicit OverlayArea(QWidget* parent = nullptr);

signals:
    // The children have been given the new size.
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void fillWithChildren();
};

} // namespace qem
