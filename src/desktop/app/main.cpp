/*
 * Hands the command line to RunClientProgram and returns its exit code.
 */
#include "desktop/client_program.h"

int main(int argc, char** argv) { return desktop::RunClientProgram(argc, argv); }
