// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in plug-in for the tests: writes each argument it receives on a line of its own into
// the file named by its first argument.
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    for (int i = 2; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return 0;
}
