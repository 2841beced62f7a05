#pragma once

#include <QStringList>
#include <optional>

#include "app/record/seeded_run.hpp"

namespace saikoro {

// The game's own command line. Its options are described once, for the
// help, for the answers given before anything starts and for the check
// made once the application has taken Qt's own options (-platform, -style…).

// Answers --help, --help-all and --version on standard output; returns the
// exit status when it answered (non-zero when the answer could not be
// written), nothing otherwise. A plain core application reads the
// arguments, so that the answer needs no display.
std::optional<int> answerHelpOrVersion(int& argc, char** argv);

// Refuses an option the game does not know, any other argument, or a
// --seed or --preset that is not one (given twice, a seed that is not a
// whole number 0 to 2^53-1, a preset neither 0-4 nor a preset id, a preset
// without a seed), with the usage on standard error; returns the exit status
// (2) when it refused. `arguments` are those the application leaves once it
// has taken its own.
std::optional<int> refuseUnknownArguments(const QStringList& arguments);

// The run `saikoro --seed N [--preset P]` asks for, in arguments that
// refuseUnknownArguments took.
std::optional<SeededRun> seededRunOf(const QStringList& arguments);

}  // namespace saikoro
