// The credits window's layout and handlers.
#include "shell/Unit5.h"

#include "platform/Guard.h"
#include "platform/ScreenPlacement.h"
#include "platform/SecretPanel.h"
#include "platform/SimplePanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>

namespace qem {
namespace {
constexpr int scrollIntervalMs = 25;

QFont pixelFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}
} // namespace

QStringList creditLines()
{
    // The empty lead-in is taller than the panel, so the text rises in from below.
    QStringList lines(12, QString());
    lines << u"*** QEM ***"_qs << u"SUUNNITTELU JA TOTEUTUS"_qs << u"QEM-työryhmä"_qs << QString()
          << u"BETA TESTAAJAT"_qs;
    for (int i = 1; i <= 10; ++i)
        lines << u"Testaaja "_qs + QString::number(i);
    return lines;
}

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(u"Form5"_qs);
    setFixedSize(232, 177);

    LMDSimplePanel1 = new SimplePanel(this);
    LMDSimplePanel1->setObjectName(u"LMDSimplePanel1"_qs);
    LMDSimplePanel1->setBevelStyle(SimplePanel::BevelStyle::DoubleRaised);
    LMDSimplePanel1->setGeometry(rect());

    // A heading label without gradient fills its strip with its start colour; the layout's is
    // the desktop's button shadow, as on the main window's title strip, so white text reads.
    HeadLabel1 = new QLabel(u"QEM 1997-1998 Team"_qs, LMDSimplePanel1);
    HeadLabel1->setObjectName(u"HeadLabel1"_qs);
    HeadLabel1->setFont(pixelFont(u"Arial"_qs, 13));
    HeadLabel1->setAlignment(Qt::AlignCenter);
    HeadLabel1->setAutoFillBackground(true);
    QPalette headPalette = HeadLabel1->palette();
    headPalette.setColor(QPalette::Window, headPalette.color(QPalette::Dark));
    headPalette.setColor(QPalette::WindowText, Qt::white);
    HeadLabel1->setPalette(headPalette);
    HeadLabel1->setGeometry(7, 8, 218, 20);

    SecretPanel1 = new SecretPanel(LMDSimplePanel1);
    SecretPanel1->setObjectName(u"SecretPanel1"_qs);
    QFont terminal = pixelFont(u"Terminal"_qs, 12);
    terminal.setStyleHint(QFont::TypeWriter);
    SecretPanel1->setFont(terminal);
    QPalette textPalette = SecretPanel1->palette();
    textPalette.setColor(QPalette::WindowText, Qt::black);
    SecretPanel1->setPalette(textPalette);
    SecretPanel1->setInterval(scrollIntervalMs);
    SecretPanel1->setLines(creditLines());
    SecretPanel1->setGeometry(7, 32, 217, 137);

    for (QWidget* w : {static_cast<QWidget*>(LMDSimplePanel1), static_cast<QWidget*>(HeadLabel1),
                       static_cast<QWidget*>(SecretPanel1)})
        w->installEventFilter(this);
    centreOnScreen(*this);
}

TForm5::~TForm5()
{
    runGuarded([this] { FormDestroy(); });
}

void TForm5::FormShow()
{
    SecretPanel1->setActive(true);
}

void TForm5::SecretPanel1Click()
{
    close();
}

void TForm5::FormDestroy()
{
    SecretPanel1->setActive(false);
}

void TForm5::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
    QWidget::showEvent(event);
}

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    // One click handler for the panel, the heading and the scrolling panel: a left click.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget &&
            widget->rect().contains(mouse->position().toPoint())) {
            runGuarded([this] { SecretPanel1Click(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qem
