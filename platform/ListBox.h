// A list of text lines that reports a click when the user changes its selection by mouse or
// keyboard (not when the program fills it), with index-checked access to its lines.
#pragma once

#include <QListWidget>

namespace qem {

class ListBox : public QListWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListBox)
public:
    explicit ListBox(QWidget* parent = nullptr);

    void appendLine(const QString& line) { addItem(line); }
    // All in one insertion, so a long list is laid out once.
    void appendLines(const QStringList& lines) { addItems(lines); }
    // Every line takes the size of the one that is widest as drawn, so a long list is laid out
    // without a text layout per line; each line shows whole and the list scrolls sideways to
    // the end of the widest.
    void setUniformLineSizes();

    // Line index; EListError outside the lines.
    QString line(int index) const;
    QStringList lines() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A single-line list never loses its selection to a Ctrl+click.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace qem
