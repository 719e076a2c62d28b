// Shared steps of the page converters.
#include "schedule/PageLines.h"

namespace qem {

void dropFrontLines(PageBuffer& page, qsizetype n)
{
    // Each removal moves the next line up to index 0.
    for (qsizetype i = 0; i < n; ++i)
        page.removeLine(0);
}

InformationCount::InformationCount(QString programmeMarker)
    : marker_(std::move(programmeMarker))
{
}

qsizetype InformationCount::next(const PageBuffer& page)
{
    if (!markerGone_) {
        const qsizetype lines = page.count();
        for (qsizetype i = 0; i < lines; ++i) {
            if (page.line(i).startsWith(marker_)) {
                count_ = i;
                return i;
            }
        }
        markerGone_ = true;
    }
    if (!count_)
        count_ = page.count();
    return *count_;
}

} // namespace qem
