#pragma once

// The options of kvantolab-export, declared in one table: the tool's parser, help and manual
// page are made from it, and the page's links use the names of its settings. Standard C++ only.

#include "model/entry_check.h"

#include <array>
#include <string_view>

namespace kvantolab {

// What an option's value is and what the option does with it.
enum class OptionKind {
    Entry,        // a number judged by an entry field's rule, stored in the model
    TimeRange,    // an item of the t max list, in ms
    BitCount,     // an item of the resolution list, in bits
    LevelCount,   // the same item by its count of levels
    Unipolar,     // switch: the unipolar converter
    Views,        // a list of view names, or all, none
    NoLevelGrid,  // switch
    NoSampleGrid, // switch
    PngFile,
    Scale, // the picture's scale, a whole number
    SvgFile,
    SvgText, // switch: the SVG's texts as <text> elements
    CsvFile, // a file, or "-" for the standard output
    SpreadsheetFile,
    Dither,    // a word of the dither list
    WavSource, // a word of the clip list
    WavBoost,  // 0, 20 or 40
    WavFile,   // the measuring station's outputs
    SnTableFile,
    SpectrumFile,
    SnPlotFile,        // PNG or SVG by the name's ending
    SpectrumPlotFile,  // PNG or SVG by the name's ending
    SamplingFrequency, // the tab "Abtastung": its f, judged by its field's rule
    SamplingRate,      // an item of the f_abt list, in kHz
    SamplingTimeRange, // an item of the t max list, in ms, for the sampling's plot
    AntiAlias,         // switch
    SamplingQuantised, // switch
    SamplingTableFile,
    SamplingPlotFile,         // PNG or SVG by the name's ending
    SamplingSpectrumPlotFile, // PNG or SVG by the name's ending
    SamplingWavFile,
    SamplingSource, // a word of the sampling's clip list
    CodesFile,
    Help,     // switch
    Version,  // switch
    Link,     // switch: the settings as a link's fragment on the standard output
    QrFile,   // the QR code of the link, a PNG file
    LinkBase, // the address the link starts with
};

// The headings under which the help and the manual page list the options.
enum class OptionGroup { Signal, Converter, Diagram, Station, Sampling, Outputs };

// One option of kvantolab-export, declared once: the parser, the help text and the manual page
// are made from this row.
struct ExportOption {
    std::string_view name;  // "--uo"
    std::string_view value; // the value's placeholder in the help ("ZAHL"); empty for a switch
    OptionKind kind;
    OptionGroup group;
    // The help line's words; '\n' breaks the line. "{}" (or the end, when there is none) takes
    // what the kind adds: the field's bounds and default, the list's items and default.
    std::string_view help;
    EntryField field = EntryField::U0; // Entry: the field whose rule judges the number
};

inline constexpr std::array<ExportOption, 42> kExportOptions{{
    {"--uo", "ZAHL", OptionKind::Entry, OptionGroup::Signal, "Uo in V, ", EntryField::U0},
    {"--us", "ZAHL", OptionKind::Entry, OptionGroup::Signal, "|Us| in V, ", EntryField::Us},
    {"--f", "ZAHL", OptionKind::Entry, OptionGroup::Signal, "f in kHz, ", EntryField::F},
    {"--phi", "ZAHL", OptionKind::Entry, OptionGroup::Signal, "phi in Grad, ", EntryField::Phi},
    {"--tmax", "MS", OptionKind::TimeRange, OptionGroup::Signal,
     "t max in ms, ein Eintrag der Liste:\n"},
    {"--umax", "ZAHL", OptionKind::Entry, OptionGroup::Converter, "U max in V, ", EntryField::Umax},
    {"--bits", "N", OptionKind::BitCount, OptionGroup::Converter, "Auflösung in Bit: "},
    {"--levels", "n", OptionKind::LevelCount, OptionGroup::Converter,
     "oder Anzahl möglicher Signalwerte n = 2^N:\n"},
    {"--unipolar", "", OptionKind::Unipolar, OptionGroup::Converter,
     "unipolarer Wandler, 0 ... U max (Vorgabe: bipolar)"},
    {"--views", "LISTE", OptionKind::Views, OptionGroup::Diagram,
     "die Ansichten, durch Kommas getrennt, oder all oder none\n"},
    {"--no-level-grid", "", OptionKind::NoLevelGrid, OptionGroup::Diagram,
     "ohne das Raster der möglichen Signalwerte (es erscheint\nohnehin nur bis {} Bit)"},
    {"--no-sample-grid", "", OptionKind::NoSampleGrid, OptionGroup::Diagram,
     "ohne die Linien der Abtastzeitpunkte"},
    {"--dither", "ART", OptionKind::Dither, OptionGroup::Station,
     "Dither vor dem Runden, für Tabellen, Spektrum und Ton:\nnone, rect (gleichverteilt "
     "±dU/2) oder tri\n(dreieckverteilt ±dU)"},
    {"--sn-table", "DATEI", OptionKind::SnTableFile, OptionGroup::Station,
     "S/N für N = 2 ... 24 als CSV-Tabelle (21 Stellen)"},
    {"--sn-plot", "DATEI", OptionKind::SnPlotFile, OptionGroup::Station,
     "das Bild S/N über N, {} Bildpunkte mal Maßstab;\nPNG oder SVG nach der Endung der DATEI "
     "(.png, .svg)"},
    {"--spectrum", "DATEI", OptionKind::SpectrumFile, OptionGroup::Station,
     "das Spektrum 0 ... 5000 Hz in Schritten von 1 Hz als\nCSV-Tabelle (21 Stellen)"},
    {"--spectrum-plot", "DATEI", OptionKind::SpectrumPlotFile, OptionGroup::Station,
     "das Bild des Spektrums, {} Bildpunkte mal\nMaßstab; PNG oder SVG nach der Endung der DATEI"},
    {"--wav", "DATEI", OptionKind::WavFile, OptionGroup::Station,
     "was der Messplatz abspielt, als WAV-Datei: 48 kHz, mono,\n32-Bit-Gleitkomma, 1,5 s mit "
     "20 ms Ein- und Ausblendung"},
    {"--wav-source", "QUELLE", OptionKind::WavSource, OptionGroup::Station,
     "was die WAV-Datei enthält: signal (das Signal),\nquantised (das quantisierte Signal) oder "
     "error (die\nDifferenz der beiden)"},
    {"--wav-boost", "DB", OptionKind::WavBoost, OptionGroup::Station,
     "Anhebung nur des Fehlers in dB: {};\nsie endet, wo der Fehler über -12 dBFS käme"},
    {"--sampling-f", "KHZ", OptionKind::SamplingFrequency, OptionGroup::Sampling,
     "f der Abtastung in kHz, "},
    {"--fabt", "KHZ", OptionKind::SamplingRate, OptionGroup::Sampling,
     "Abtastfrequenz f_abt in kHz, ein Eintrag der Liste:\n"},
    {"--sampling-tmax", "MS", OptionKind::SamplingTimeRange, OptionGroup::Sampling,
     "t max des Bildes der Abtastung in ms, ein Eintrag der\nListe: "},
    {"--antialias", "", OptionKind::AntiAlias, OptionGroup::Sampling,
     "mit dem Anti-Aliasing-Filter: ein idealer Tiefpass bei\nf_abt/2 vor dem Abtaster nimmt "
     "einen Sinus mit f >= f_abt/2\nweg und lässt Uo"},
    {"--sampling-quantised", "", OptionKind::SamplingQuantised, OptionGroup::Sampling,
     "die Abtastwerte mit N Bit des Wandlers quantisiert, wie\ndas Fenster seine Abtastwerte "
     "quantisiert"},
    {"--sampling-table", "DATEI", OptionKind::SamplingTableFile, OptionGroup::Sampling,
     "f, f_abt, k, f_a, das Abtasttheorem, die\nDatenrate und die Datenmenge je Minute als "
     "CSV-Tabelle\n(21 Stellen)"},
    {"--sampling-plot", "DATEI", OptionKind::SamplingPlotFile, OptionGroup::Sampling,
     "das Bild der Abtastung, {} Bildpunkte\nmal Maßstab; PNG oder SVG nach der Endung der "
     "DATEI"},
    {"--sampling-spectrum-plot", "DATEI", OptionKind::SamplingSpectrumPlotFile,
     OptionGroup::Sampling,
     "das Bild des Spektrums der\nAbtastwerte, {} Bildpunkte mal Maßstab; PNG oder SVG\nnach "
     "der Endung der DATEI"},
    {"--sampling-wav", "DATEI", OptionKind::SamplingWavFile, OptionGroup::Sampling,
     "der Ton der Abtastung als WAV-Datei: 48 kHz, mono,\n32-Bit-Gleitkomma, 1,5 s mit 20 ms "
     "Ein- und Ausblendung"},
    {"--sampling-source", "QUELLE", OptionKind::SamplingSource, OptionGroup::Sampling,
     "was die WAV-Datei der Abtastung enthält: signal (der\nSinus bei f) oder sampled (die "
     "Abtastwerte bei f_abt,\nauf 48 kHz gebracht)"},
    {"--codes", "DATEI", OptionKind::CodesFile, OptionGroup::Sampling,
     "die Codewörter der Abtastwerte des Diagramms (T_abt =\n100 µs) als CSV-Tabelle "
     "(21 Stellen)"},
    {"--png", "DATEI", OptionKind::PngFile, OptionGroup::Outputs,
     "das Diagramm als Bild, 820 x 595 Bildpunkte mal Maßstab, mit\nden Feldern t min und t "
     "max; mit Uq darunter ein Streifen mit\nU eff, Uq eff und S / N"},
    {"--scale", "S", OptionKind::Scale, OptionGroup::Outputs, "Maßstab des Bildes: "},
    {"--svg", "DATEI", OptionKind::SvgFile, OptionGroup::Outputs,
     "dasselbe Bild als Vektorgrafik zum Bearbeiten (Inkscape,\nLibreOffice), in denselben "
     "Koordinaten; die Texte als Umrisse\nder Schrift, überall so breit und so platziert wie im "
     "Fenster"},
    {"--svg-text", "", OptionKind::SvgText, OptionGroup::Outputs,
     "die Texte der SVG-Datei als bearbeitbarer Text in Tahoma\noder einer Ersatzschrift (deren "
     "Breite kann abweichen)"},
    {"--csv", "DATEI", OptionKind::CsvFile, OptionGroup::Outputs,
     "die Zahlen als Tabelle; DATEI - schreibt auf die Standardausgabe"},
    {"--tabelle", "DATEI", OptionKind::SpreadsheetFile, OptionGroup::Outputs,
     "dieselbe Tabelle für Excel und LibreOffice mit deutschen\nEinstellungen: Semikolon, "
     "Dezimalkomma, 10 Stellen"},
    {"--link", "", OptionKind::Link, OptionGroup::Outputs,
     "die Einstellungen als Link der Browser-Ausgabe auf die\nStandardausgabe: der Teil ab # "
     "(mit --link-base die ganze\nAdresse)"},
    {"--qr", "DATEI", OptionKind::QrFile, OptionGroup::Outputs,
     "der QR-Code dieser Adresse als PNG-Datei; verlangt --link-base"},
    {"--link-base", "URL", OptionKind::LinkBase, OptionGroup::Outputs,
     "die Adresse der Seite vor dem #, etwa\nhttps://schule.example/kvantolab/index.html"},
    {"--help", "", OptionKind::Help, OptionGroup::Outputs, "diese Hilfe"},
    {"--version", "", OptionKind::Version, OptionGroup::Outputs, "die Versionsnummer"},
}};

// The row of the option named `name` ("--uo"), or nullptr.
const ExportOption* FindExportOption(std::string_view name);

// The heading of a group, without a colon: "A/D-Wandler".
std::string_view GroupHeading(OptionGroup group);

// True for the options that set what the diagram shows (the signal, the converter, the views
// and grids) and for the Messplatz's dither: the settings a link carries.
bool IsLinkSetting(OptionKind kind);

} // namespace kvantolab
