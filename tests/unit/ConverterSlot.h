// A work slot's page buffer and lists, as the converter tests hand them to a converter.
#pragma once

#include "platform/LineList.h"
#include "platform/PageBuffer.h"

#include <QString>
#include <QStringList>

#include <functional>

struct ConverterSlot {
    qem::PageBuffer page;
    qem::LineList titles;
    qem::LineList infos;
    qem::LineList dayFile;
    QString titleStrip = u"(earlier title)"_qs;

    ConverterSlot()
    {
        // A converter empties what it fills: leftovers of an earlier conversion must go.
        for (qem::LineList* list : {&titles, &infos, &dayFile})
            list->append(u"(earlier line)"_qs);
    }

    std::function<void(const QString&)> showTitleStrip()
    {
        return [this](const QString& text) { titleStrip = text; };
    }

    void setPage(const QStringList& lines) { page.setText(lines.join(u"\r\n")); }
    void loadPage(const char* fixture)
    {
        page.loadFromFile(QStringLiteral(QEM_FIXTURES "/pages/") + QString::fromLatin1(fixture));
    }

    // What is left of the page buffer.
    QStringList pageLines() const
    {
        QStringList lines;
        for (qsizetype i = 0; i < page.count(); ++i)
            lines.append(page.line(i));
        return lines;
    }
};

inline QStringList withHeader(const QString& header, QStringList lines)
{
    lines.prepend(header);
    return lines;
}
