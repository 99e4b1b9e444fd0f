// Compares the dump of the desktop build with that of the WebAssembly build (case_dump.h):
// texts and X values equal, U, S and E values within their unit in the last place. Counts the
// values that differ in the last bit. Built for the desktop only: its long double is the x87
// format the bits are written in.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

static_assert(LDBL_MANT_DIG == 64, "the comparison reads x87 extended reals");

namespace {

long double FromBits(const std::string& hex) {
    const auto digit = [&](std::size_t i) {
        const char c = i < hex.size() ? hex[i] : '0';
        return c <= '9' ? c - '0' : c - 'a' + 10;
    };
    unsigned char bytes[16] = {};
    for (std::size_t i = 0; i < 10; ++i)
        bytes[9 - i] = static_cast<unsigned char>(digit(2 * i) * 16 + digit(2 * i + 1));
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The unit in the last place of |x|: the gap to the next larger extended real.
long double Ulp(long double x) {
    x = std::fabs(x);
    return std::nextafter(x, INFINITY) - x;
}

struct Tally {
    long long values = 0;
    long long lastBit = 0; // within the tolerance but not the same bits
    long long failed = 0;
};

struct Comparison {
    std::map<std::string, Tally> byName;
    long long texts = 0;
    long long textFailures = 0;
    long long reports = 0;
    long double uo = 0;
    long double us = 0;
    bool samplesEqual = true;
    struct Pending {
        std::string name;
        long double desktop;
        long double web;
        bool same;
    };
    std::vector<Pending> figures; // F values, judged when the case ends
    std::map<std::string, long double> largestUlps;
    std::map<std::string, std::vector<long double>> tolerances;
    // Per array element: whether both builds gave the same bits. A signal whose sine had the
    // same bits must have the same bits itself, and so must its error.
    std::map<std::string, std::vector<char>> same;
    std::string currentCase;

    void Report(const std::string& what) {
        if (reports++ < 20)
            std::cout << "case " << currentCase << ": " << what << '\n';
    }

    // The figures of the case. U eff q (a square root of the sum of the squared errors) within
    // one unit in the last place when every value before it had the desktop's bits; S/N (20
    // log10 of a quotient) within 20 units of its logarithm and one of its own when U eff q had
    // the desktop's bits. Otherwise only their distance is kept: their number texts are checked.
    void EndCase() {
        bool inputsEqual = samplesEqual;
        for (const Pending& f : figures) {
            const long double tolerance =
                f.name == "SnDb" ? 20 * Ulp(f.desktop / 20) + Ulp(f.desktop) : Ulp(f.desktop);
            Tally& tally = byName[f.name];
            ++tally.values;
            if (f.same) {
                inputsEqual = true; // the next figure: its inputs have the desktop's bits
                continue;
            }
            const bool finite = std::isfinite(f.desktop) && std::isfinite(f.web);
            if (finite)
                largestUlps[f.name] =
                    std::fmax(largestUlps[f.name], std::fabs(f.desktop - f.web) / Ulp(f.desktop));
            const bool checked = inputsEqual;
            inputsEqual = false; // the next figure is formed from this one
            if (finite && (!checked || std::fabs(f.desktop - f.web) <= tolerance)) {
                ++tally.lastBit;
                continue;
            }
            ++tally.failed;
            char text[200];
            std::snprintf(text, sizeof text, "%s: desktop %.21Lg, web %.21Lg", f.name.c_str(),
                          f.desktop, f.web);
            Report(text);
        }
        figures.clear();
        samplesEqual = true;
    }

    void Line(const std::string& desktop, const std::string& web) {
        std::istringstream d(desktop), w(web);
        std::string kind, name, wkind, wname;
        d >> kind >> name;
        w >> wkind >> wname;
        if (kind == "C") {
            EndCase();
            currentCase = name;
        }
        if (kind != wkind || name != wname || kind == "T" || kind == "C") {
            ++texts;
            if (desktop != web) {
                ++textFailures;
                Report("desktop \"" + desktop.substr(0, 300) + "\"\n    web \"" +
                       web.substr(0, 300) + "\"");
            }
            return;
        }
        std::string base;
        if (kind == "E" || kind == "S") {
            d >> base;
            w >> base;
        }
        std::vector<std::string> dBits, wBits;
        for (std::string t; d >> t;)
            dBits.push_back(t);
        for (std::string t; w >> t;)
            wBits.push_back(t);
        Tally& tally = byName[name];
        if (dBits.size() != wBits.size()) {
            ++tally.failed;
            Report(name + ": " + std::to_string(dBits.size()) + " values on the desktop, " +
                   std::to_string(wBits.size()) + " in the web build");
            return;
        }
        std::vector<long double>& own = tolerances[name];
        own.assign(dBits.size(), 0);
        std::vector<char>& ownSame = same[name];
        ownSame.assign(dBits.size(), 0);
        const std::vector<char>& baseSame = same[base];
        for (std::size_t i = 0; i < dBits.size(); ++i) {
            tally.values += kind != "F";
            const long double a = FromBits(dBits[i]);
            // Uo + Us sin: the sine's own difference (at most one unit of the sine) times |Us|,
            // then the rounding of the product (one unit of the larger term) and of the sum
            // (one unit of the result); with the same sine both builds give the same bits.
            if (kind == "S")
                own[i] = std::fabs(us) * (i < tolerances[base].size() ? tolerances[base][i] : 0) +
                         Ulp(std::fmax(std::fabs(uo), std::fabs(a - uo))) + Ulp(a);
            else if (kind == "U")
                own[i] = Ulp(a);
            else if (kind == "E") // the difference of the signal and the rounding of the error
                own[i] = (i < tolerances[base].size() ? tolerances[base][i] : 0) + Ulp(a);
            if (kind == "X" && name == "Uo")
                uo = a;
            if (kind == "X" && name == "Us")
                us = a;
            if ((kind == "S" || kind == "E") && i < baseSame.size() && baseSame[i])
                own[i] = 0;
            ownSame[i] = dBits[i] == wBits[i];
            const long double b = FromBits(wBits[i]);
            if (kind == "F") {
                figures.push_back({name, a, b, dBits[i] == wBits[i]});
                continue;
            }
            if (dBits[i] == wBits[i])
                continue;
            if (name == "SampleError")
                samplesEqual = false;
            if (std::isfinite(a) && std::isfinite(b))
                largestUlps[name] = std::fmax(largestUlps[name], std::fabs(a - b) / Ulp(a));
            const bool finite = std::isfinite(a) && std::isfinite(b);
            if (kind != "X" && finite && std::fabs(a - b) <= own[i]) {
                ++tally.lastBit;
                continue;
            }
            ++tally.failed;
            char text[200];
            std::snprintf(text, sizeof text, "%s[%zu]: desktop %.21Lg, web %.21Lg", name.c_str(), i,
                          a, b);
            Report(text);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compare_dumps DESKTOP_DUMP WEB_DUMP\n";
        return 2;
    }
    std::ifstream desktop(argv[1]), web(argv[2]);
    Comparison comparison;
    std::string d, w;
    long long lines = 0, cases = 0;
    while (true) {
        const bool moreD = static_cast<bool>(std::getline(desktop, d));
        const bool moreW = static_cast<bool>(std::getline(web, w));
        if (!moreD && !moreW)
            break;
        if (moreD != moreW) {
            std::cout << "the dumps end at different lines (" << lines << ")\n";
            return 1;
        }
        ++lines;
        cases += d.rfind("C ", 0) == 0;
        comparison.Line(d, w);
    }
    comparison.EndCase();
    long long values = 0, lastBit = 0, failed = 0;
    std::cout << "value             compared  differing bits  failures  largest distance (ulp)\n";
    for (const auto& [name, tally] : comparison.byName) {
        std::printf("%-15s %10lld %15lld %9lld %23.3Lf\n", name.c_str(), tally.values,
                    tally.lastBit, tally.failed, comparison.largestUlps[name]);
        values += tally.values;
        lastBit += tally.lastBit;
        failed += tally.failed;
    }
    std::printf("%lld cases, %lld values compared, %lld differ in their last bits (within their "
                "tolerance), %lld beyond it; %lld texts compared, %lld differ\n",
                cases, values, lastBit, failed, comparison.texts, comparison.textFailures);
    return (lines > 0 && failed == 0 && comparison.textFailures == 0) ? 0 : 1;
}
