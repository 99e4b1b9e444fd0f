#include "export/manual_options.h"

#include "export/option_table.h"

#include <string_view>

namespace kvantolab {

namespace {

// groff's names of the German letters, which a manual page writes in ASCII.
constexpr std::string_view kLetters[][2] = {{"ä", "\\(:a"}, {"ö", "\\(:o"}, {"ü", "\\(:u"},
                                            {"Ä", "\\(:A"}, {"Ö", "\\(:O"}, {"Ü", "\\(:U"},
                                            {"ß", "\\(ss"}, {"±", "\\(+-"}, {"µ", "\\(mc"}};

// A text line for groff: a hyphen that starts a word (an option, a minus sign) is a minus,
// backslashes are escaped, and a line that starts with a control character is protected.
std::string Escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        bool letter = false;
        for (const auto& [utf8, name] : kLetters) {
            if (text.substr(i, utf8.size()) == utf8) {
                out += name;
                i += utf8.size() - 1;
                letter = true;
                break;
            }
        }
        if (letter)
            continue;
        if (c == '\\')
            out += "\\e";
        else if (c == '-' &&
                 (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(' || text[i - 1] == '-'))
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// An option's name: every hyphen a minus, so that a copied name works in a shell.
std::string Name(std::string_view name) {
    std::string out;
    for (const char c : name)
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

} // namespace

std::string ManualOptionsSection() {
    std::string page = ".SH OPTIONEN\n";
    for (std::size_t i = 0; i < kExportOptions.size(); ++i) {
        const ExportOption& option = kExportOptions[i];
        if (i == 0 || option.group != kExportOptions[i - 1].group)
            page += ".SS " + Escaped(GroupHeading(option.group)) + "\n";
        page += ".TP\n";
        if (option.value.empty())
            page += ".B " + Name(option.name) + "\n";
        else
            page += ".BI " + Name(option.name) + " \" " + Escaped(option.value) + "\"\n";
        for (const std::string& line : OptionHelpLines(option))
            page += Escaped(line) + "\n";
    }
    return page;
}

} // namespace kvantolab
