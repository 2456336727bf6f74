/*
 * Builds the strace prefix for a fault-injecting run and reads that run's log afterwards. The log
 * path ties the two halves together: the command names it for strace to write, and the two readers
 * go through it line by line, so they belong after the traced program has ended.
 */
#include "vstrikovani.h"

#include "beh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

std::vector<std::string> pod_strace(const char *strace, const std::string &zaznam, const std::string &cesta,
                                    const std::string &volani, const std::vector<std::string> &vstrikni) {
    std::vector<std::string> r{"env", "ASAN_OPTIONS=detect_leaks=0", strace, "-f", "--quiet=all", "-o", zaznam,
                               "-P", cesta, "-e", "trace=" + volani};
    for (const std::string &v : vstrikni)
        r.insert(r.end(), {"-e", "inject=" + v});
    return r;
}

void over_vstriknuti(const std::string &zaznam, const std::vector<std::string> &vstrikni) {
    std::string log = precti_soubor(zaznam);
    for (const std::string &v : vstrikni) {
        // For "?poll,ppoll:error=EINTR" the set is "?poll,ppoll"; the loop tries poll, then ppoll,
        // and one of them injected is enough.
        std::string sada = v.substr(0, v.find(':'));
        bool bylo = false;
        std::size_t a = 0;
        while (!bylo && a <= sada.size()) {
            std::size_t b = std::min(sada.find(',', a), sada.size());
            std::string jmeno = sada.substr(a, b - a);
            if (!jmeno.empty() && jmeno[0] == '?')
                jmeno.erase(0, 1);
            std::istringstream radky(log);
            for (std::string r; !bylo && std::getline(radky, r);) {
                // Under -f a line can begin with a process number, which is skipped. The "("
                // compared after the name keeps read from matching readv.
                std::size_t z = r.find_first_not_of("0123456789 ");
                bylo = z != std::string::npos && r.compare(z, jmeno.size() + 1, jmeno + "(") == 0 &&
                       r.find("(INJECTED)") != std::string::npos;
            }
            a = b + 1;
        }
        EXPECT_TRUE(bylo) << "strace never injected " << v << "; its log:\n" << log;
    }
}

int volani_po_vstriknuti(const std::string &zaznam) {
    std::istringstream radky(precti_soubor(zaznam));
    int po = -1;
    for (std::string r; std::getline(radky, r);) {
        bool volani = r.find('(') != std::string::npos && r.find("+++") == std::string::npos &&
                      r.find("---") == std::string::npos;
        if (po >= 0 && volani)
            ++po;
        else if (po < 0 && r.find("(INJECTED)") != std::string::npos)
            po = 0;
    }
    // Zero means either that no call followed the injected one or that nothing was injected;
    // over_vstriknuti tells the two apart.
    return po < 0 ? 0 : po;
}
