// A file name field with a browse button that opens a file dialog with a title and a filter.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace qem {

// A filter written as description|pattern pairs ("Wav äänet (*.wav)|*.wav") in the form of Qt's
// file dialogs ("Wav äänet (*.wav)"), pairs separated by ";;".
QString qtFileFilter(QStringView pairs);

class FilenameEdit : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilenameEdit)
public:
    explicit FilenameEdit(QWidget* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& name);

    // description|pattern pairs.
    const QString& filter() const { return filter_; }
    void setFilter(const QString& pairs) { filter_ = pairs; }
    const QString& dialogTitle() const { return dialogTitle_; }
    void setDialogTitle(const QString& title) { dialogTitle_ = title; }

    QLineEdit* lineEdit() const { return edit_; }

    // Opens the browse dialog; a chosen file replaces the name.
    void browse();

    // Test code only: the hook answers in place of the dialog with the chosen file or "".
    using BrowseHook =
        std::function<QString(const QString& title, const QString& qtFilter, const QString& name)>;
    static void setBrowseHookForTesting(BrowseHook hook);

signals:
    // The keyboard focus left the field for another control of the window.
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* button_;
    QString filter_;
    QString dialogTitle_;
};

} // namespace qem
