// A getaddrinfo of this test program's own in place of the C library's: one reserved name takes
// long to fail, every other name is taken as a numeric address only, so no lookup of these tests
// ever leaves the machine.
#pragma once

#include <chrono>

namespace qem::test {

// Under ".test", reserved for testing (RFC 6761): never a real name.
inline constexpr char slowLookupName[] = "proxy.slow-lookup.test";
// How long a lookup of that name waits, unless released, before it fails.
inline constexpr std::chrono::seconds slowLookupTime{20};

// Whether libcurl's lookups reach this stand-in rather than the C library's.
bool slowLookupInPlace();

// Lookups of the slow name begun since the program started.
int slowLookupsBegun();

// Ends every waiting lookup of the slow name at once (they fail) and waits until none is left
// inside the stand-in; false when some are still there at the deadline.
bool releaseSlowLookups(std::chrono::milliseconds within);

} // namespace qem::test
