// The differential test's program, built for the desktop and for WebAssembly alike: reads cases
// from standard input and writes every value of the recomputed model and every text shown.
//   model_dump            dump the cases read from standard input (see case_dump.h)
//   model_dump --cases N SEED   write the edge cases, N random parameter sets and N texts
#include "case_dump.h"
#include "case_generator.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace kvantolab::web;
    if (argc == 4 && std::string(argv[1]) == "--cases") {
        WriteCases(std::cout, std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10));
        return 0;
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    long long index = 0;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        std::cout << "C " << index++ << '\n';
        if (line[0] == 'P' && line.size() > 1)
            DumpParameterSet(line.substr(2), std::cout);
        else if (line[0] == 'J')
            DumpJudgedText(line.substr(1), std::cout);
        else
            std::cout << "T bad-input " << line << '\n';
    }
    return 0;
}
