// The number scanner on arbitrary bytes: every number it yields is the low
// 16 bits of exactly the numeral it consumed, a failed scan consumes nothing
// but white space and a lone sign, and the end is reported only at the end.
// The first byte chooses how the data is read (its bit 0: the text rules;
// else its bit 1: a byte-order mark decoded, as on standard input); the
// rest is the data. Where marks count, one chooses how the data is decoded.

#include <cstdint>
#include <string>
#include <vector>

#include "konzole.h"
#include "pozadavky.h"

static bool bily(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
static bool cislice(char c) { return c >= '0' && c <= '9'; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    bool textovy = data[0] & 1;
    bool znacka = textovy || (data[0] & 2);
    const char *d = reinterpret_cast<const char *>(data + 1);
    std::size_t n = size - 1;

    // The characters of the data: where marks count, a leading one
    // goes, and after a UTF-16 one each pair of bytes is one character
    // (outside ASCII, and a lone last byte, as 0x80).
    std::vector<unsigned> znaky;
    auto bajt = [d](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(d[i])); };
    int utf16 = 0; // 1 little-endian, 2 big-endian
    std::size_t od = 0;
    if (znacka && n >= 2 && bajt(0) == 0xFF && bajt(1) == 0xFE)
        utf16 = 1, od = 2;
    else if (znacka && n >= 2 && bajt(0) == 0xFE && bajt(1) == 0xFF)
        utf16 = 2, od = 2;
    else if (znacka && n >= 3 && bajt(0) == 0xEF && bajt(1) == 0xBB && bajt(2) == 0xBF)
        od = 3;
    if (utf16) {
        for (std::size_t i = od; i < n; i += 2) {
            unsigned c = i + 1 == n     ? 0x80
                         : utf16 == 1 ? bajt(i) + 256 * bajt(i + 1)
                                      : 256 * bajt(i) + bajt(i + 1);
            znaky.push_back(c < 0x80 ? c : 0x80);
        }
    } else {
        for (std::size_t i = od; i < n; ++i)
            znaky.push_back(bajt(i));
    }
    // What the scanner should see: text mode drops CR and stops at 0x1A.
    std::string pohled;
    for (unsigned c : znaky) {
        if (textovy && c == 0x1a)
            break;
        if (textovy && c == '\r')
            continue;
        pohled += static_cast<char>(c);
    }

    vstup v(d, n, textovy ? druh_cteni::text : znacka ? druh_cteni::znacka : druh_cteni::bajty);
    std::size_t pos = 0;
    for (;;) {
        POZADUJ(v.precteno() == pos);
        std::int16_t h = 12345;
        int r = skenuj_cislo(v, h);
        std::size_t po = static_cast<std::size_t>(v.precteno());
        std::size_t z = pos;
        while (z < pohled.size() && bily(pohled[z]))
            ++z;
        if (r < 0) {
            POZADUJ(r == -1);
            POZADUJ(z == pohled.size() && po == z);
            return 0;
        }
        if (r == 0) {
            POZADUJ(h == 12345 && z < pohled.size());
            // "%d" takes a sign as the start of the item even when no digit
            // follows; the byte after it stays unread.
            bool znamenko = pohled[z] == '+' || pohled[z] == '-';
            std::size_t stoji = znamenko ? z + 1 : z;
            POZADUJ(po == stoji);
            POZADUJ(stoji == pohled.size() || !cislice(pohled[stoji]));
            if (stoji == pohled.size()) {
                POZADUJ(skenuj_cislo(v, h) == -1);
                return 0;
            }
            v.posun();
            pos = stoji + 1;
            continue;
        }
        POZADUJ(r == 1 && po > z);
        std::size_t k = z;
        bool zaporne = false;
        if (pohled[k] == '+' || pohled[k] == '-')
            zaporne = pohled[k++] == '-';
        POZADUJ(k < po);
        std::uint32_t ocekavano = 0;
        for (; k < po; ++k) {
            POZADUJ(cislice(pohled[k]));
            ocekavano = (ocekavano * 10 + static_cast<std::uint32_t>(pohled[k] - '0')) % 65536;
        }
        if (zaporne)
            ocekavano = (65536 - ocekavano) % 65536;
        POZADUJ(po == pohled.size() || !cislice(pohled[po]));
        POZADUJ(static_cast<std::uint16_t>(h) == ocekavano);
        pos = po;
    }
}
