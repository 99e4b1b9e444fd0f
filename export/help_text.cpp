#include "export/help_text.h"

#include "export/export_options.h"
#include "figures/csv_table.h"
#include "figures/option_choices.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "model/number_text.h"

#include <string_view>

#ifndef KVANTOLAB_VERSION
#define KVANTOLAB_VERSION "unbekannt"
#endif

namespace kvantolab {

namespace {

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// "Uo in V, -10.000 ... 10.000 (Vorgabe 0.000)", bounds and default in the field's pattern.
std::string EntryLine(std::string_view option, std::string_view meaning, EntryField field,
                      Real defaultValue) {
    const EntryRule& rule = RuleOf(field);
    std::string line = "  " + std::string(option);
    line.resize(19, ' ');
    return line + std::string(meaning) + ", " + Trimmed(FormatNumber(rule.lower, rule.pattern)) +
           " ... " + Trimmed(FormatNumber(rule.upper, rule.pattern)) + " (Vorgabe " +
           Trimmed(FormatNumber(defaultValue, rule.pattern)) + ")\n";
}

std::string Line(std::string_view option, std::string_view meaning) {
    std::string line = "  " + std::string(option);
    line.resize(19, ' ');
    return line + std::string(meaning) + "\n";
}

} // namespace

std::string HelpText() {
    TSignalModel defaults;
    SetModelDefaults(defaults);
    const Resolution resolution = kResolutions[kDefaultResolutionItem];

    std::string help =
        "Aufruf: kvantolab-export [Optionen] --png DATEI | --svg DATEI | --csv DATEI\n"
        "\n"
        "Zeichnet das Diagramm von KVANTOLAB ohne Fenster als Bild (PNG) oder Vektorgrafik\n"
        "(SVG) und schreibt die Zahlen dahinter als Tabelle (CSV); mehrere Ausgaben in einem\n"
        "Aufruf sind möglich. Nicht genannte Werte sind die des Programms beim Start. Zahlen\n"
        "dürfen Komma oder Punkt haben; es gelten die Grenzen und Regeln der Eingabefelder.\n"
        "Eine abgelehnte Angabe meldet der Text des Eingabefeldes; dann wird nichts\n"
        "geschrieben. Optionen mit Wert: --name WERT oder --name=WERT.\n"
        "\n"
        "Signal U(t) = Uo + |Us| * sin(2 * pi * f * t + phi):\n";
    help += EntryLine("--uo ZAHL", "Uo in V", EntryField::U0, defaults.Uo);
    help += EntryLine("--us ZAHL", "|Us| in V", EntryField::Us, defaults.Us);
    help += EntryLine("--f ZAHL", "f in kHz", EntryField::F, defaults.Freq / 1000);
    help += EntryLine("--phi ZAHL", "phi in Grad", EntryField::Phi, defaults.Phi);
    help += Line("--tmax MS", "t max in ms, ein Eintrag der Liste:");
    help += Line("", TimeRangeChoices() + " (Vorgabe " + TimeRangeItemText(kDefaultTimeRangeItem) +
                         ")");
    help += "\nA/D-Wandler:\n";
    help += EntryLine("--umax ZAHL", "U max in V", EntryField::Umax, defaults.Umax);
    help += Line("--bits N", "Auflösung in Bit: " + BitCountChoices() + " (Vorgabe " +
                                 std::to_string(resolution.bits) + ")");
    help += Line("--levels n", "oder Anzahl möglicher Signalwerte n = 2^N:");
    help += Line("", LevelCountChoices() + " (Vorgabe " + std::to_string(resolution.levels) + ")");
    help += Line("--unipolar", "unipolarer Wandler, 0 ... U max (Vorgabe: bipolar)");
    help += "\nDiagramm:\n";
    help += Line("--views LISTE", "die Ansichten, durch Kommas getrennt, oder all oder none");
    help += Line("", "(Vorgabe none):");
    for (const ViewName& view : kViewNames)
        help += Line("", "  " + std::string(view.name) + (view.name[1] == '\0' ? "   " : "  ") +
                             view.meaning);
    help += Line("--no-level-grid", "ohne das Raster der möglichen Signalwerte (es erscheint");
    help += Line("", "ohnehin nur bis " + std::to_string(kMaxBitsWithLevelGrid) + " Bit)");
    help += Line("--no-sample-grid", "ohne die Linien der Abtastzeitpunkte");
    help += "\nAusgaben:\n";
    help += Line("--png DATEI", "das Diagramm als Bild, 820 x 595 Bildpunkte mal Maßstab, mit");
    help += Line("", "den Feldern t min und t max; mit Uq darunter ein Streifen mit");
    help += Line("", "U eff, Uq eff und S / N");
    help += Line("--scale S", "Maßstab des Bildes: " + std::to_string(kMinScale) + " ... " +
                                  std::to_string(kMaxScale) + ", ganzzahlig (Vorgabe " +
                                  std::to_string(kDefaultScale) + ")");
    help += Line("--svg DATEI", "dasselbe Bild als Vektorgrafik zum Bearbeiten (Inkscape,");
    help += Line("", "LibreOffice), in denselben Koordinaten; die Texte als Umrisse");
    help += Line("", "der Schrift, überall so breit und so platziert wie im Fenster");
    help += Line("--svg-text", "die Texte der SVG-Datei als bearbeitbarer Text in Tahoma");
    help += Line("", "oder einer Ersatzschrift (deren Breite kann abweichen)");
    help += Line("--csv DATEI", "die Zahlen als Tabelle; DATEI - schreibt auf die Standardausgabe");
    help += Line("--help", "diese Hilfe");
    help += Line("--version", "die Versionsnummer");
    help += "\nDateien werden erst unter einem vorläufigen Namen daneben geschrieben und dann\n"
            "umbenannt; ein Fehler hinterlässt keine halbe Datei.\n"
            "Rückgabewert: 0 fertig, 1 eine Datei ließ sich nicht schreiben, 2 fehlerhafter\n"
            "Aufruf (nichts geschrieben).\n\n";
    help += CsvLayoutDescription();
    help += "\nBeispiele:\n"
            "  kvantolab-export --views U,U3 --bits 3 --png arbeitsblatt.png\n"
            "  kvantolab-export --views all --f 0,5 --tmax 10 --svg diagramm.svg\n"
            "  kvantolab-export --bits 8 --unipolar --csv werte.csv\n";
    return help;
}

std::string VersionText() {
    return std::string("kvantolab-export ") + KVANTOLAB_VERSION + "\n";
}

} // namespace kvantolab
