// The stand-in getaddrinfo. Defined in the test executable, it comes before the C library's in
// the dynamic linker's search, so libcurl's resolver thread calls it too (under ASan as well,
// whose own getaddrinfo lies behind it).
#include "tests/lookup/SlowLookup.h"

#include <condition_variable>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <netdb.h>

namespace qem::test {
namespace {

struct Waiting {
    std::mutex mutex;
    std::condition_variable changed;
    int begun = 0;
    int inside = 0;
    int releases = 0;
};

// Never destroyed: a lookup still waiting at the program's end would hold up the exit.
Waiting& waiting()
{
    static Waiting* const w = new Waiting;
    return *w;
}

using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

GetAddrInfo libraryGetAddrInfo()
{
    static const auto next = reinterpret_cast<GetAddrInfo>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return next;
}

int slowFailure()
{
    Waiting& w = waiting();
    std::unique_lock lock(w.mutex);
    ++w.begun;
    ++w.inside;
    w.changed.notify_all();
    const int release = w.releases;
    w.changed.wait_for(lock, slowLookupTime, [&] { return w.releases != release; });
    --w.inside;
    w.changed.notify_all();
    return EAI_NONAME;
}

} // namespace

bool slowLookupInPlace()
{
    return ::dlsym(RTLD_DEFAULT, "getaddrinfo") == reinterpret_cast<void*>(&::getaddrinfo);
}

int slowLookupsBegun()
{
    Waiting& w = waiting();
    const std::lock_guard lock(w.mutex);
    return w.begun;
}

bool releaseSlowLookups(std::chrono::milliseconds within)
{
    Waiting& w = waiting();
    std::unique_lock lock(w.mutex);
    ++w.releases;
    w.changed.notify_all();
    return w.changed.wait_for(lock, within, [&] { return w.inside == 0; });
}

} // namespace qem::test

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) noexcept
{
    if (node && std::strcmp(node, qem::test::slowLookupName) == 0)
        return qem::test::slowFailure();
    const auto library = qem::test::libraryGetAddrInfo();
    if (!library)
        return EAI_FAIL;
    addrinfo numericOnly{};
    if (hints)
        numericOnly = *hints;
    numericOnly.ai_flags |= AI_NUMERICHOST;
    return library(node, service, &numericOnly, result);
}
