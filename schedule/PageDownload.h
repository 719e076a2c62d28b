// Downloading a schedule page into a work slot: from the fetch row to the page's lines in the
// slot's page buffer, through the row's temporary file. The caller runs the converter.
#pragma once

#include "schedule/ChannelTable.h"

#include <QStringView>

#include <array>
#include <optional>

namespace qem {

class HttpClient;
class LineList;
class PageBuffer;

// The components of one work slot that a download uses.
struct SlotParts {
    HttpClient* client;
    PageBuffer* pageBuffer;
    LineList* titleList;
    LineList* infoList;
};

// Empties the slot's page buffer, title list and information list, points the client at the
// row's page (the Finnish week folder from the clock of this moment), downloads the page into
// the row's temporary file, created anew, and loads the file into the page buffer. The file is
// closed and the client's receive stream detached whatever the outcome; failures pass on
// unchanged (EFCreateError, EHttpException, EWriteError, EFOpenError) and leave the page buffer
// empty. A file that fails at its close after a whole page is an EWriteError too.
void downloadPage(const FetchRow& row, QStringView dayName, const SlotParts& slot);

// A fetcher up to its converter: the row of `fetcher` for `channel`, downloaded through the
// row's work slot (workSlots[0] is work slot 1). Returns that row, so the caller can run the row's
// converter; without such a row nothing is done and nothing is returned.
std::optional<FetchRow> fetchSchedulePage(SourceFamily fetcher, QStringView channel,
                                          QStringView dayName,
                                          const std::array<SlotParts, 4>& workSlots);

} // namespace qem
