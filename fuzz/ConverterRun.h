// One conversion of a fuzzed page in a work slot of its own, with what it leaves behind.
#pragma once

#include "fuzz/FuzzCheck.h"
#include "platform/Clock.h"
#include "platform/LineList.h"
#include "platform/PageBuffer.h"

#include <QDate>

#include <functional>

namespace qem::fuzz {

struct ConverterRun {
    PageBuffer page;
    LineList titles;
    LineList infos;
    LineList dayFile;
    QStringList titleStrips;
    bool failed = false;

    ConverterRun()
    {
        for (LineList* list : {&titles, &infos, &dayFile})
            list->append(u"(earlier line)"_qs);
    }
    std::function<void(const QString&)> showTitleStrip()
    {
        return [this](const QString& text) { titleStrips.append(text); };
    }
    bool sameOutcome(const ConverterRun& other) const
    {
        return failed == other.failed && titles.lines() == other.titles.lines() &&
               infos.lines() == other.infos.lines() && dayFile.lines() == other.dayFile.lines() &&
               titleStrips == other.titleStrips && pageLines(page) == pageLines(other.page);
    }
};

// Lines the converters take from the page never hold a line end and keep the line limit.
inline bool isPageText(const QString& text, qsizetype maxChars = PageBuffer::maxLineChars)
{
    return text.size() <= maxChars && !text.contains(u'\r') && !text.contains(u'\n');
}

// Today as one of the days whose years the Finnish pages are read with: mid-year, a week that
// began in the old year, the year the page layout was made for.
inline void setFuzzedToday(FuzzedDataProvider& in)
{
    static const QDate days[] = {QDate(2026, 6, 15), QDate(2027, 1, 1), QDate(1998, 6, 15)};
    const QDate day = days[in.ConsumeIntegralInRange(0, 2)];
    setClockForTesting([day] { return QDateTime(day, QTime(12, 0)); });
}

} // namespace qem::fuzz
