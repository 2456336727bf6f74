/*
 * Starts a program in a temporary folder with its key file and standard streams arranged as a test
 * asks, then gathers its status and output for comparison. A table case goes from `over_pripad`
 * through `spust_v` to a `bezici`, whose constructor lays out the files, starts the process and
 * feeds the key FIFO; `konec` then waits, reads the captured streams and removes them. The folder
 * is shared by reference, so it must outlive the `bezici` using it. Process ids and descriptors
 * are set to -1 once given up, which lets the explicit closing calls and the destructor follow
 * each other in either order.
 */
#include "beh.h"

#include "prvky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

double pomalost() {
    // Worked out once and kept. An empty variable counts as unset here, and a file that cannot be
    // read gives an empty text, which ends as 1.
    static const double f = [] {
        const char *dany = std::getenv("PRVKY_POMALOST");
        std::string text = dany && *dany ? dany : precti_soubor(POMALOST_SOUBOR);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (text.empty())
            return 1.0;
        char *konec = nullptr;
        // Trailing white space is gone by now, so the number must reach the end of the text: "4\n"
        // gives 4, while "1.5" stops at the dot and throws. A number too big for long comes back
        // as the largest long and fails the upper bound.
        long x = std::strtol(text.c_str(), &konec, 10);
        if (*konec != '\0' || x < 1 || x > 1000)
            throw std::runtime_error("PRVKY_POMALOST='" + text + "' is no whole number of 1 or more");
        return static_cast<double>(x);
    }();
    return f;
}

namespace {
// A deadline on the steady clock, so setting the system time cannot shorten or stretch a wait.
// With a factor of 4, za(30) lies 120 seconds ahead.
auto za(double sekundy) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(sekundy * pomalost()));
}
} // namespace

slozka_behu::slozka_behu() {
    // mkdtemp writes the folder's final name over the six X's in place, so it needs this string's
    // own buffer.
    std::string vzor = (fs::temp_directory_path() / "prvky-XXXXXX").string();
    if (!::mkdtemp(vzor.data()))
        throw std::runtime_error("mkdtemp failed");
    koren = vzor;
    // The captured streams lie beside `prac`, not in it, so a listing of the program's folder does
    // not show them.
    prac = koren + "/prac";
    fs::create_directory(prac);
}

slozka_behu::~slozka_behu() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of a
    // destructor.
    std::error_code e;
    fs::remove_all(koren, e);
}

static const char *windows() { return std::getenv("PRVKY_WINDOWS"); }

bool pod_wine() { return windows() && *windows(); }

bool pod_strankou() {
    const char *s = std::getenv("PRVKY_STRANKA");
    return s && *s;
}

std::string program(const std::string &nazev, const char *sestaveny) {
    if (!pod_wine())
        return sestaveny;
    return std::string(windows()) + "/" + nazev + "/" + nazev + ".exe";
}

const std::vector<std::string> &emulator() {
    static const std::vector<std::string> slova = [] {
        const char *z = std::getenv("PRVKY_EMULATOR");
        // Unlike PRVKY_POMALOST, a variable that is set but empty counts: it replaces the built-in
        // EMULATOR and leaves no words, so the program is started directly.
        std::string s = z ? z : EMULATOR;
        std::vector<std::string> r;
        // For "a|b" the first turn takes "a" and moves to 2, the second finds no bar and takes "b"
        // up to the end. A bar at the very end adds no empty word, but two in a row do.
        for (std::size_t a = 0; a < s.size();) {
            std::size_t b = s.find('|', a);
            if (b == std::string::npos)
                b = s.size();
            r.push_back(s.substr(a, b - a));
            a = b + 1;
        }
        return r;
    }();
    return slova;
}

bool pod_emulatorem() { return !emulator().empty(); }

std::vector<std::string> prikaz(const std::string &program) {
    std::vector<std::string> r = emulator();
    r.push_back(program);
    return r;
}

static void zapis(const std::string &cesta, const std::string &obsah) {
    std::ofstream f(cesta, std::ios::binary);
    f << obsah;
}

// A file that cannot be opened gives an empty string, not an error; `pomalost` counts on that.
std::string precti_soubor(const std::string &cesta) {
    std::ifstream f(cesta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A folder wins over pieces, and pieces over plain contents. Contents that are present but empty
// still make an empty file, while a default object leaves the name absent.
void priprav_klice(const slozka_behu &s, const klicovy_soubor &soubor) {
    std::string klice = s.prac + "/" + soubor_klicu;
    if (soubor.slozka)
        fs::create_directory(klice);
    else if (!soubor.kusy.empty()) {
        if (::mkfifo(klice.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo failed");
    } else if (soubor.obsah)
        zapis(klice, *soubor.obsah);
}

void podavej(const slozka_behu &s, const klicovy_soubor &soubor,
             const std::function<void(pid_t)> &behem, pid_t pid) {
    // Without pieces there is no FIFO, and `behem` is not called either.
    if (soubor.kusy.empty())
        return;
    std::string klice = s.prac + "/" + soubor_klicu;
    // Opened without blocking, a FIFO refuses a writer (ENXIO) until its
    // reader is there; so a program that never opens it cannot hang us.
    auto do_kdy = za(30);
    int fd;
    while ((fd = ::open(klice.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (errno != ENXIO && errno != EINTR)
            throw std::runtime_error("cannot open the FIFO");
        if (std::chrono::steady_clock::now() > do_kdy) {
            ADD_FAILURE() << "the program never opened its key file";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Back to blocking mode for the writes: a piece larger than the room left in the pipe then
    // waits for the reader instead of coming back short.
    int f = ::fcntl(fd, F_GETFL);
    if (f < 0 || ::fcntl(fd, F_SETFL, f & ~O_NONBLOCK) != 0)
        throw std::runtime_error("fcntl failed");
    // (A reader that goes early fails its test: the suite ignores SIGPIPE,
    // see spust_proces, which has started the reader by now.)
    for (std::size_t i = 0; i < soubor.kusy.size(); ++i) {
        const std::string &k = soubor.kusy[i];
        if (::write(fd, k.data(), k.size()) != static_cast<ssize_t>(k.size()))
            break;
        // Each piece is read on its own: the next waits until this one is
        // taken, and then a little longer.
        int zbyva = 0;
        // FIONREAD tells how many bytes still lie unread in the pipe. The deadline is the one set
        // before opening, shared by all pieces; once it has passed, the rest go out with only the
        // short pause between them.
        while (::ioctl(fd, FIONREAD, &zbyva) == 0 && zbyva > 0 &&
               std::chrono::steady_clock::now() < do_kdy)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The write end is still open here, so the reader cannot have met the end of the file
        // while `behem` looks at it.
        if (i == 0 && behem)
            behem(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::close(fd);
}

pid_t spust_proces(const std::vector<std::string> &slova, const std::string &prac, int in, int out,
                   int err, bool bez_sigpipe, bool vlastni_relace) {
    // The argument array needs writable strings, and its pointers lead into this copy, which must
    // therefore stay unchanged until the spawn.
    std::vector<std::string> kopie = slova;
    std::vector<char *> argv;
    for (std::string &w : kopie)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // The suite itself ignores SIGPIPE: a program that goes early fails a
    // test, not the suite. The program gets it back at its default unless
    // asked, since an ignored signal stays ignored across exec.
    ::signal(SIGPIPE, SIG_IGN);
    // posix_spawn, not fork: its child only moves descriptors and execs,
    // which also works where a forked copy of the suite would not (under
    // qemu-i386 a forked guest crashes in the C library's fork handling).
    posix_spawn_file_actions_t akce;
    posix_spawnattr_t vlastnosti;
    if (::posix_spawn_file_actions_init(&akce) != 0 || ::posix_spawnattr_init(&vlastnosti) != 0)
        throw std::runtime_error("posix_spawn set-up failed");
    // Index i is the descriptor the program will see. The copies made by dup2 stay open across
    // exec although the originals close on it, and they must be made before everything from 3 up
    // is closed, since the originals usually lie there.
    int fds[3] = {in, out, err};
    // The first failing step skips the rest and turns into EINVAL below, so both spawn objects are
    // destroyed on a single path.
    bool dobre = true;
    for (int i = 0; i < 3; ++i)
        dobre = dobre && (fds[i] < 0 ? ::posix_spawn_file_actions_addclose(&akce, i)
                                     : ::posix_spawn_file_actions_adddup2(&akce, fds[i], i)) == 0;
    // Nothing else of ours, nor of whoever started the tests, leaks in.
    dobre = dobre && ::posix_spawn_file_actions_addclosefrom_np(&akce, 3) == 0 &&
            ::posix_spawn_file_actions_addchdir_np(&akce, prac.c_str()) == 0;
    sigset_t vychozi, zadne;
    sigemptyset(&vychozi);
    sigemptyset(&zadne);
    // With its default action SIGXFSZ ends the program at the size cap; if it were inherited as
    // ignored, the write would merely fail and the program could go on.
    sigaddset(&vychozi, SIGXFSZ);
    if (!bez_sigpipe)
        sigaddset(&vychozi, SIGPIPE);
    // The two signal sets take effect only through these flags. The empty mask keeps signals
    // blocked in the suite from staying blocked in the program.
    short priznaky = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (vlastni_relace)
        priznaky |= POSIX_SPAWN_SETSID;
    dobre = dobre && ::posix_spawnattr_setsigdefault(&vlastnosti, &vychozi) == 0 &&
            ::posix_spawnattr_setsigmask(&vlastnosti, &zadne) == 0 &&
            ::posix_spawnattr_setflags(&vlastnosti, priznaky) == 0;
    pid_t pid = -1;
    // The p variant looks up a name without a slash in PATH, so a wrapper can be given as a bare
    // word. The error comes back as the result, not in errno.
    int r = dobre ? ::posix_spawnp(&pid, argv[0], &akce, &vlastnosti, argv.data(), environ) : EINVAL;
    ::posix_spawn_file_actions_destroy(&akce);
    ::posix_spawnattr_destroy(&vlastnosti);
    if (r != 0)
        throw std::runtime_error("cannot start " + slova[0] + ": " + std::strerror(r));
    // Output without end ends as SIGXFSZ at the cap, not on a full disk; a
    // program that spins ends as SIGXCPU instead of stalling the suite.
    rlimit strop{static_cast<rlim_t>(strop_vystupu), static_cast<rlim_t>(strop_vystupu)};
    // With a factor of 2 the soft limit is 120 seconds, which sends SIGXCPU, and the hard one 121,
    // which kills even a program that ignores that signal.
    const auto cpu = static_cast<rlim_t>(60 * pomalost());
    rlimit cas{cpu, cpu + 1};
    // The limits are put on the running child from outside, which leaves the suite's own limits
    // alone. If that fails, the child is killed and reaped before the throw.
    if (::prlimit(pid, RLIMIT_FSIZE, &strop, nullptr) != 0 || ::prlimit(pid, RLIMIT_CPU, &cas, nullptr) != 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error("prlimit failed");
    }
    return pid;
}

// Polls without blocking and looks at the process before the clock, so even with 0 seconds a
// process that has already ended gives its real status. A death by SIGKILL (9) reads as 137. On
// every normal return the process has been reaped, so its pid must not be waited for again.
int pockej_na(pid_t pid, double sekundy) {
    auto do_kdy = za(sekundy);
    for (;;) {
        int st = 0;
        pid_t r = ::waitpid(pid, &st, WNOHANG);
        if (r == pid)
            return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        if (r < 0 && errno != EINTR)
            throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() > do_kdy) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &st, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

static int otevri_proud(const proud &p, const std::string &zachyceny, int priznaky) {
    if (p.jak == proud::zavreny)
        return -1;
    // Any other kind falls back to the captured file. The constructor deals with pipes before
    // calling this for input and output, but not for standard error, where a pipe kind is captured
    // too.
    const std::string &cesta = p.jak == proud::cesta ? p.kam : zachyceny;
    int fd = ::open(cesta.c_str(), priznaky | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open " + cesta);
    return fd;
}

bezici::bezici(const slozka_behu &slozka, const std::string &program, const klicovy_soubor &soubor,
               const std::string &text, const pripojeni &spojeni, const std::vector<std::string> &obal)
    : s(slozka) {
    // Before the start, because the program may open its key file at once.
    priprav_klice(s, soubor);
    std::string vst = s.koren + "/stdin", vys = s.koren + "/stdout", chy = s.koren + "/stderr";
    // All three files exist from here on, even when a stream goes elsewhere, so `konec` can read
    // them and finds an empty one for a piped output.
    zapis(vst, text);
    zapis(vys, "");
    zapis(chy, "");

    // The order is wrapper, emulator, program, arguments: each word before the program starts what
    // follows it.
    std::vector<std::string> slova = obal;
    for (std::string &w : prikaz(program))
        slova.push_back(std::move(w));
    slova.insert(slova.end(), spojeni.argumenty.begin(), spojeni.argumenty.end());

    // The program's ends of its streams, closed here once it has them.
    std::optional<roura> do_vstupu, z_vystupu;
    int fd[3] = {-1, -1, -1};
    // Serves both the normal and the failing path. Were the suite to keep the write end of the
    // output pipe, reading `vystup` would never meet its end.
    auto zavri_jeho = [&] {
        for (int &f : fd)
            if (f >= 0)
                ::close(std::exchange(f, -1));
        if (do_vstupu)
            do_vstupu->zavri_cteni();
        if (z_vystupu)
            z_vystupu->zavri_zapis();
    };
    try {
        const proud &in = spojeni.vstup, &out = spojeni.vystup;
        if (in.jak == proud::rourou || in.jak == proud::z_prikazu) {
            do_vstupu.emplace();
            // The mode belongs to one end of the pipe and is shared by its duplicates, so it
            // reaches the program while the test's own end stays blocking.
            if (in.neblokujici)
                nastav_neblokujici(do_vstupu->cteni);
            // The feeding command has its input and error closed and SIGPIPE at its default, so an
            // endless one such as `yes` dies by its next write after the program has gone.
            if (in.jak == proud::z_prikazu)
                pred = spust_proces(in.slova, s.prac, -1, do_vstupu->zapis, -1);
            else
                vstup = std::exchange(do_vstupu->zapis, -1);
            // With a feeding command this drops the suite's copy of the write end, so the program
            // sees the end of input when the command ends. When the test holds that end, it was
            // handed to `vstup` above and nothing is left to close.
            do_vstupu->zavri_zapis();
        } else {
            fd[0] = otevri_proud(in, vst, O_RDONLY);
        }
        if (out.jak == proud::rourou) {
            z_vystupu.emplace();
            if (out.neblokujici)
                nastav_neblokujici(z_vystupu->zapis);
            vystup = std::exchange(z_vystupu->cteni, -1);
        } else {
            fd[1] = otevri_proud(out, vys, O_WRONLY | O_CREAT | O_TRUNC);
        }
        fd[2] = otevri_proud(spojeni.chyby, chy, O_WRONLY | O_CREAT | O_TRUNC);
        pid = spust_proces(slova, s.prac, do_vstupu ? do_vstupu->cteni : fd[0],
                           z_vystupu ? z_vystupu->zapis : fd[1], fd[2], spojeni.bez_sigpipe);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the descriptors
        // and the feeding command are given up by hand.
        zavri_jeho();
        zavri_vstup();
        zavri_vystup();
        if (pred > 0)
            pockej_na(pred, 0);
        throw;
    }
    zavri_jeho();
    // (Written from here, not from a thread: the program reads its key file
    // before anything else.)
    podavej(s, soubor, spojeni.behem_cteni, pid);
}

bezici::~bezici() {
    zavri_vstup();
    zavri_vystup();
    // After `konec` both ids are -1 and nothing is left to do; otherwise a wait of 0 seconds kills
    // whatever still runs and reaps it.
    for (pid_t p : {pid, pred})
        if (p > 0)
            pockej_na(p, 0);
}

void bezici::zavri_vstup() {
    if (vstup >= 0)
        ::close(std::exchange(vstup, -1));
}

void bezici::zavri_vystup() {
    if (vystup >= 0)
        ::close(std::exchange(vystup, -1));
}

// Searches all that has been gathered, so a text split between two reads is found. Output read
// beyond `text` is in the result too, and a later call will not see it again.
std::string bezici::cti_po(const std::string &text) {
    std::string r;
    char buf[4096];
    while (r.find(text) == std::string::npos) {
        ssize_t n = ::read(vystup, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ADD_FAILURE() << "the output ended before \"" << text << "\"; it was:\n" << r;
            break;
        }
        r.append(buf, static_cast<std::size_t>(n));
    }
    return r;
}

vysledek bezici::konec(double sekundy) {
    // Closing first lets a program waiting for input meet its end, and one still writing to the
    // pipe fail instead of waiting for a reader.
    zavri_vstup();
    zavri_vystup();
    vysledek v;
    // The id is cleared as it is handed over, because the process will be reaped and the
    // destructor must not wait for it again.
    v.status = pockej_na(std::exchange(pid, -1), sekundy);
    if (pred > 0)
        pockej_na(std::exchange(pred, -1), sekundy);
    std::string vys = s.koren + "/stdout", chy = s.koren + "/stderr";
    v.vystup = precti_soubor(vys);
    v.chyby = precti_soubor(chy);
    // The sizes are checked besides the signal, since a program that handles or ignores SIGXFSZ
    // can still end with an ordinary status, its file full.
    if (v.status == 128 + SIGXFSZ || v.vystup.size() >= strop_vystupu ||
        v.chyby.size() >= strop_vystupu) {
        ADD_FAILURE() << "the run reached the cap of " << strop_vystupu
                      << " bytes on standard output or error";
        // (Only the start, so the failures that follow stay readable.)
        v.vystup.resize(std::min<std::size_t>(v.vystup.size(), 200));
        v.chyby.resize(std::min<std::size_t>(v.chyby.size(), 200));
    }
    // Only the captures go; what the program left in `prac` stays for a caller that owns the
    // folder.
    for (const std::string &f : {s.koren + "/stdin", vys, chy})
        fs::remove(f);
    return v;
}

vysledek spust_v(const slozka_behu &s, const std::string &program,
                 const klicovy_soubor &soubor, const std::string &vstup,
                 const std::vector<std::string> &obal, const pripojeni &spojeni) {
    return bezici(s, program, soubor, vstup, spojeni, obal).konec();
}

vysledek spust(const std::string &program, const klicovy_soubor &soubor,
               const std::string &vstup, const std::vector<std::string> &obal) {
    // The folder disappears on return, but the result holds the streams' contents, not paths to
    // them.
    slozka_behu s;
    return spust_v(s, program, soubor, vstup, obal, {});
}

std::vector<std::string> soubory_ve(const std::string &slozka) {
    std::vector<std::string> r;
    for (const auto &e : fs::directory_iterator(slozka))
        r.push_back(e.path().filename().string());
    // The directory gives its entries in no set order; sorting makes listings comparable.
    std::sort(r.begin(), r.end());
    return r;
}

void over_pripad(const std::string &program, const pripad &t, const std::vector<std::string> &obal) {
    slozka_behu s;
    pripojeni spojeni;
    spojeni.argumenty = t.argumenty;
    vysledek v = spust_v(s, program, t.soubor, t.vstup, obal, spojeni);
    // Expectations rather than assertions, so one run shows a wrong output, status and error text
    // together.
    EXPECT_EQ(v.vystup, t.vystup);
    EXPECT_EQ(v.status, t.status);
    EXPECT_EQ(v.chyby, t.chyby);
}

void over_pripady(const std::string &program, const std::vector<pripad> &tab,
                  const std::vector<std::string> &obal) {
    for (const pripad &t : tab) {
        SCOPED_TRACE(t.jak);
        over_pripad(program, t, obal);
    }
}

std::string jmeno_pripadu(const testing::TestParamInfo<pripad> &i) {
    std::string r;
    // Every other byte becomes an underscore: "k = 1" turns into "k___1". Cases in one suite must
    // still differ after this, as test names have to be unique.
    for (const char *c = i.param.jak; *c; ++c)
        r += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return r;
}

int otevri(const char *cesta, int priznaky) {
    int fd = ::open(cesta, priznaky | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error(std::string("cannot open ") + cesta);
    return fd;
}

// Returns only when every write end of a pipe has been closed. On a non-blocking descriptor with
// nothing to read yet it throws, since only EINTR is retried.
std::string precti_vse(int fd) {
    std::string r;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error("read failed");
        r.append(buf, static_cast<std::size_t>(n));
    }
    return r;
}

void nastav_neblokujici(int fd) {
    int f = ::fcntl(fd, F_GETFL);
    // A failed assertion leaves only this function; the caller goes on with the descriptor
    // unchanged.
    ASSERT_GE(f, 0);
    ASSERT_EQ(::fcntl(fd, F_SETFL, f | O_NONBLOCK), 0);
}

std::vector<int> deskriptory(pid_t pid) {
    std::vector<int> r;
    for (const std::string &f : soubory_ve("/proc/" + std::to_string(pid) + "/fd"))
        r.push_back(std::stoi(f));
    // The names came sorted as text, with "10" before "2"; as numbers they need sorting again.
    std::sort(r.begin(), r.end());
    return r;
}

int deskriptor_souboru(pid_t pid, const std::string &cesta) {
    std::string fd = "/proc/" + std::to_string(pid) + "/fd/";
    for (int d : deskriptory(pid)) {
        std::error_code e;
        // A descriptor closed since the listing gives an error and an empty path, so it is passed
        // over. `cesta` must be spelled as /proc shows it, absolute and with links resolved; of
        // several matches the lowest number wins.
        if (std::filesystem::read_symlink(fd + std::to_string(d), e) == cesta)
            return d;
    }
    return -1;
}
