#ifndef VSTRIKOVANI_H
#define VSTRIKOVANI_H

// Failed system calls on demand: a run under strace with faults injected,
// and what its log shows afterwards.

#include <string>
#include <vector>

// The command line that goes before a program's (see spust's `obal`):
// strace at `strace`, injecting `vstrikni` into the calls `volani` that
// touch `cesta`, and logging each call to `zaznam`. (LeakSanitizer cannot
// work under a tracer.) Calls marked '?' may be missing on an
// architecture: arm64 has ppoll and openat, not poll and open.
std::vector<std::string> pod_strace(const char *strace, const std::string &zaznam, const std::string &cesta,
                                    const std::string &volani, const std::vector<std::string> &vstrikni);

// An injection that never happened tests nothing: each one must show in
// the log as a call of its set marked (INJECTED).
void over_vstriknuti(const std::string &zaznam, const std::vector<std::string> &vstrikni);

// How many calls the log shows after the first injected one.
int volani_po_vstriknuti(const std::string &zaznam);

#endif
