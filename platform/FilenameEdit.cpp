// The file name field.
#include "platform/FilenameEdit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace qem {
namespace {
FilenameEdit::BrowseHook& browseHook()
{
    static FilenameEdit::BrowseHook hook;
    return hook;
}
} // namespace

QString qtFileFilter(QStringView pairs)
{
    const QList<QStringView> parts = pairs.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].toString();
        const QString pattern = parts[i + 1].toString();
        // Qt takes the patterns from the last parentheses of the description.
        const bool named = description.trimmed().endsWith(u"(" + pattern + u")");
        filters.append(named ? description : description + u" (" + pattern + u")");
    }
    return filters.join(u";;");
}

FilenameEdit::FilenameEdit(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , button_(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    button_->setText(u"..."_qs);
    // The browse button takes no focus, so using it does not leave the field.
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    connect(button_, &QToolButton::clicked, this, &FilenameEdit::browse);
}

QString FilenameEdit::fileName() const
{
    return edit_->text();
}

void FilenameEdit::setFileName(const QString& name)
{
    edit_->setText(name);
}

void FilenameEdit::browse()
{
    const QString qtFilter = qtFileFilter(filter_);
    QString chosen;
    if (browseHook()) {
        chosen = browseHook()(dialogTitle_, qtFilter, fileName());
    } else {
        const QString folder = fileName().isEmpty() ? QString() : QFileInfo(fileName()).path();
        chosen = QFileDialog::getOpenFileName(this, dialogTitle_, folder, qtFilter);
    }
    if (chosen.isEmpty())
        return;
    setFileName(chosen);
    // The chosen name is in the field now: leaving the field later hands it on.
    edit_->setFocus(Qt::OtherFocusReason);
}

void FilenameEdit::setBrowseHookForTesting(BrowseHook hook)
{
    browseHook() = std::move(hook);
}

bool FilenameEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
        // A dialog or another window taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit exited();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qem
