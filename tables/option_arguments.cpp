/*
 * Walks the argument list once, looks up each option in the option table and hands its value to
 * the caller's function. Options applied before a refusal stay applied.
 */
#include "tables/option_arguments.h"

#include "tables/option_refusals.h"

namespace kvantolab {

std::optional<std::string> ReadOptionArguments(const std::vector<std::string>& args,
                                               const ApplyOption& apply) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The size test also refuses a bare "--".
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0)
            return "Unerwartetes Argument: " + arg + std::string(kHelpHint);
        // "--name value" or "--name=value".
        const std::size_t equals = arg.find('=');
        // The first '=' splits, so "--a=b=c" has the value "b=c"; without one, npos makes the
        // whole argument the name.
        const std::string name = arg.substr(0, equals);
        const ExportOption* option = FindExportOption(name);
        if (option == nullptr)
            return UnknownOption(name);
        const bool takesValue = !option->value.empty();
        std::string value;
        if (equals != std::string::npos) {
            if (!takesValue)
                return TakesNoValue(name);
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 >= args.size())
                return NeedsAValue(name);
            // The next argument is taken whatever it looks like, so negative numbers work, and ++i
            // keeps it from being read as an option.
            value = args[++i];
        }
        if (std::optional<std::string> refusal = apply(*option, value))
            return refusal;
    }
    return std::nullopt;
}

} // namespace kvantolab
