// The download of one schedule page into its work slot.
#include "schedule/PageDownload.h"

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "schedule/PageAddress.h"

#include <QFile>

namespace qem {
namespace {

// The fetcher keeps its own file: an abort may already have detached it from the client.
class ReceiveFile {
public:
    ReceiveFile(const QString& path, HttpClient& client)
        : file_(path)
        , client_(client)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFCreateError::cannotCreate(path);
        client_.setRcvdStream(&file_);
    }
    ~ReceiveFile() { detach(); }
    // After a whole page: what was still buffered must reach the disk too, or the file holds
    // less than the page (nothing at all, for a page shorter than the buffer).
    void close()
    {
        detach();
        if (file_.error() != QFileDevice::NoError)
            throw EWriteError::streamWriteError();
    }
    ReceiveFile(const ReceiveFile&) = delete;
    ReceiveFile& operator=(const ReceiveFile&) = delete;

private:
    void detach()
    {
        file_.close();
        client_.setRcvdStream(nullptr);
    }

    QFile file_;
    HttpClient& client_;
};

} // namespace

void downloadPage(const FetchRow& row, QStringView dayName, const SlotParts& slot)
{
    slot.pageBuffer->clear();
    slot.titleList->clear();
    slot.infoList->clear();
    slot.client->setURL(pageAddress(row, dayName, now()));
    {
        ReceiveFile file(temporaryFilePath(row), *slot.client);
        slot.client->Get();
        file.close();
    }
    slot.pageBuffer->loadFromFile(temporaryFilePath(row));
}

std::optional<FetchRow> fetchSchedulePage(SourceFamily fetcher, QStringView channel,
                                          QStringView dayName,
                                          const std::array<SlotParts, 4>& workSlots)
{
    const std::optional<FetchRow> row = fetchRow(fetcher, channel);
    if (!row)
        return std::nullopt;
    // Work slots count from 1 and the array from 0, so slot 4 is read at index 3; the row's value
    // must lie in 1 to 4.
    downloadPage(*row, dayName, workSlots[row->workSlot - 1]);
    return row;
}

} // namespace qem
