/*
 * Builds the help and the version line as plain strings; printing them is left to the caller. The
 * option list is generated from kExportOptions, the table behind the manual page too, so an option
 * added there appears here by itself. The introduction, the exit statuses and the examples are
 * fixed text and have to be kept in step by hand.
 */
#include "export/help_text.h"

#include "export/option_table.h"
#include "tables/csv_table.h"
#include "tables/measure/measure_tables.h"
#include "tables/measure/sampling_tables.h"
#include "tables/spreadsheet_table.h"

#include <algorithm>
#include <string_view>

#ifndef KVANTOLAB_VERSION
// Lets the file compile when the build passes no version; the version line then ends in this word.
#define KVANTOLAB_VERSION "unbekannt"
#endif

namespace kvantolab {

namespace {

// Counts the two blanks of indent as well, so a meaning starts after 19 characters.
constexpr std::size_t kOptionColumn = 19;

// An empty option gives a continuation line: only blanks up to the column, so its text lines up
// under the meaning above.
std::string Line(std::string_view option, std::string_view meaning) {
    std::string line = "  " + std::string(option);
    // The size plus 1 keeps at least one blank after a long option. "--png DATEI" with its indent
    // has 13 characters and is padded to 19; "--sampling-table DATEI" has 24 and grows to 25, so
    // its meaning starts further right.
    line.resize(std::max(line.size() + 1, kOptionColumn), ' ');
    return line + std::string(meaning) + "\n";
}

// The options of the table under their group headings.
std::string OptionLines() {
    std::string text;
    for (std::size_t i = 0; i < kExportOptions.size(); ++i) {
        const ExportOption& option = kExportOptions[i];
        // Only neighbours are compared, so the options of a group must stand together in the
        // table; a group split in two would get its heading twice. Testing i == 0 first keeps the
        // index i - 1 from wrapping around.
        if (i == 0 || option.group != kExportOptions[i - 1].group) {
            if (i != 0)
                text += '\n';
            text += GroupHeading(option.group);
            text += ":\n";
        }
        std::string call(option.name);
        if (!option.value.empty()) {
            call += ' ';
            call += option.value;
        }
        const std::vector<std::string> lines = OptionHelpLines(option);
        // The call stands beside the first help line only. An option without help lines would not
        // be listed at all, so each needs at least one.
        for (std::size_t l = 0; l < lines.size(); ++l)
            text += Line(l == 0 ? call : "", lines[l]);
    }
    return text;
}

} // namespace

std::string HelpText() {
    std::string help =
        "Aufruf: kvantolab-export [Optionen] --png DATEI | --svg DATEI | --csv DATEI |\n"
        "                                    --tabelle DATEI | --wav DATEI |\n"
        "                                    --sn-table DATEI | --spectrum DATEI |\n"
        "                                    --sn-plot DATEI | --spectrum-plot DATEI |\n"
        "                                    --sampling-table DATEI |\n"
        "                                    --sampling-plot DATEI |\n"
        "                                    --sampling-spectrum-plot DATEI |\n"
        "                                    --sampling-wav DATEI | --codes DATEI |\n"
        "                                    --qr DATEI | --link\n"
        "\n"
        "Zeichnet das Diagramm von KVANTOLAB ohne Fenster als Bild (PNG) oder Vektorgrafik\n"
        "(SVG) und schreibt die Zahlen dahinter als Tabelle (CSV); dazu die Tabellen,\n"
        "Bilder und den Ton des Messplatzes und seiner Abtastung. Mehrere Ausgaben in\n"
        "einem Aufruf sind möglich. Nicht genannte Werte sind die des Programms beim\n"
        "Start. Zahlen dürfen Komma oder Punkt haben; es gelten die Grenzen und Regeln\n"
        "der Eingabefelder.\n"
        "Eine abgelehnte Angabe meldet der Text des Eingabefeldes; dann wird nichts\n"
        "geschrieben. Optionen mit Wert: --name WERT oder --name=WERT.\n"
        "\n";
    help += OptionLines();
    help += "\nDateien werden erst unter einem vorläufigen Namen daneben geschrieben und dann\n"
            "umbenannt; ein Fehler hinterlässt keine halbe Datei.\n"
            "Rückgabewert: 0 fertig, 1 eine Datei ließ sich nicht schreiben, 2 fehlerhafter\n"
            "Aufruf (nichts geschrieben).\n\n";
    help += CsvLayoutDescription();
    help += SpreadsheetFileDescription();
    help += "\n";
    // The WAV paragraph is appended directly behind this text, which therefore has to end its own
    // last line.
    help += MeasureTablesDescription();
    // These figures are typed in and not taken from the encoder or kOutputRate, so a change there
    // has to be repeated here. They also fit the paragraph on the sampling's WAV file: 1.5 s at
    // 48000 Hz are the 72000 samples named there.
    help += "Die WAV-Datei (--wav) ist der Ton, den der Messplatz abspielt: RIFF/WAVE,\n"
            "ein Kanal, 48000 Hz, 32-Bit-Gleitkomma (IEEE float, Formatkennung 3), 1,5 s\n"
            "mit 20 ms Ein- und Ausblendung; ein Sinus über den ganzen Wandlerbereich hat\n"
            "-12 dBFS.\n";
    help += "\n";
    help += SamplingTablesDescription();
    help += "Die WAV-Datei der Abtastung (--sampling-wav) ist ebenso gebaut; signal ist der\n"
            "Sinus bei f, mit 48 kHz berechnet, sampled die Abtastwerte bei f_abt (nach dem\n"
            "Filter, mit --sampling-quantised quantisiert), vom Resampler des Messplatzes\n"
            "bandbegrenzt auf 48 kHz gebracht: die Rekonstruktion. Beide ohne ihren\n"
            "Mittelwert, je 72000 Abtastwerte (1,5 s).\n";
    // Nothing ties the examples to the option table: a renamed option or a changed choice has to
    // be followed here by hand.
    help += "\nBeispiele:\n"
            "  kvantolab-export --views U,U3 --bits 3 --png arbeitsblatt.png\n"
            "  kvantolab-export --views all --f 0,5 --tmax 10 --svg diagramm.svg\n"
            "  kvantolab-export --bits 8 --unipolar --csv werte.csv\n"
            "  kvantolab-export --views U,U3 --tabelle werte.csv\n"
            "  kvantolab-export --bits 8 --f 0,997 --sn-table sn.csv --sn-plot sn.png\n"
            "  kvantolab-export --bits 4 --f 1 --dither tri --spectrum-plot spektrum.svg\n"
            "  kvantolab-export --bits 4 --wav fehler.wav --wav-source error --wav-boost 20\n"
            "  kvantolab-export --views U,U3 --bits 3 --link\n"
            "  kvantolab-export --bits 3 --link-base https://schule.example/ --qr link.png\n"
            "  kvantolab-export --sampling-f 7 --fabt 10 --sampling-plot abtastung.png\n"
            "  kvantolab-export --sampling-f 7 --sampling-table abt.csv --sampling-wav a.wav\n"
            "  kvantolab-export --bits 3 --unipolar --codes codes.csv\n";
    return help;
}

// KVANTOLAB_VERSION has to expand to a string in quotes, since it is appended to a std::string; a
// bare 1.2 would not compile.
std::string VersionText() {
    return std::string("kvantolab-export ") + KVANTOLAB_VERSION + "\n";
}

} // namespace kvantolab
