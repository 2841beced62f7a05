#include "ui/command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string>

namespace saikoro {

namespace {

constexpr int kUsageStatus = 2;

// Every option of the game, for both the answers and the check.
void describeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Saikoro, a push-your-luck dice roguelike. Without options, opens the "
                     "game's window."));
  // Long options only: Qt's -reverse must not read as -r -e -v (version).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("seed"),
      QStringLiteral("Opens the skill selection of the run of seed N (0 to 9007199254740991), "
                     "as the seed dialog does: the same run on every machine."),
      QStringLiteral("N")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("preset"),
      QStringLiteral("The die preset of the --seed run: its position 0-4 or its id (normal, "
                     "stable, attack, gamble, test). Normal by default."),
      QStringLiteral("P")));
}

// The seeded run of a parsed command line; throws SeededRunError for a
// --seed or --preset that is not one.
std::optional<SeededRun> seededRunIn(const QCommandLineParser& parser) {
  std::optional<std::string> values[2];
  const QString names[2] = {QStringLiteral("seed"), QStringLiteral("preset")};
  for (int i = 0; i < 2; ++i) {
    const QStringList given = parser.values(names[i]);
    if (given.size() > 1) {
      throw SeededRunError(
          QStringLiteral("--%1 is given more than once").arg(names[i]).toStdString());
    }
    if (!given.isEmpty()) {
      values[i] = given.front().toStdString();
    }
  }
  return parseSeededRun(values[0], values[1]);
}

// Writes `text` whole to `stream`, flushed: false when any of it was lost
// (a closed pipe, a full disk).
bool writeAll(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  const auto size = static_cast<std::size_t>(bytes.size());
  const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
  return std::fflush(stream) == 0 && written && std::ferror(stream) == 0;
}

}  // namespace

std::optional<int> answerHelpOrVersion(int& argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  describeOptions(parser);
  // Anything else is checked once the application has taken Qt's options.
  parser.parse(QCoreApplication::arguments());
  QString answer;
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    answer = parser.helpText();
  } else if (parser.isSet(QStringLiteral("version"))) {
    answer = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                           QCoreApplication::applicationVersion());
  } else {
    return std::nullopt;
  }
  if (!writeAll(stdout, answer)) {
    writeAll(stderr, QStringLiteral("saikoro: cannot write the answer to standard output\n"));
    return 1;
  }
  return 0;
}

std::optional<int> refuseUnknownArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  describeOptions(parser);
  QString problem;
  if (!parser.parse(arguments)) {
    problem = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    problem = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  } else {
    try {
      seededRunIn(parser);
      return std::nullopt;
    } catch (const SeededRunError& error) {
      problem = QString::fromStdString(error.what());
    }
  }
  writeAll(stderr, QStringLiteral("saikoro: %1\n%2").arg(problem, parser.helpText()));
  return kUsageStatus;
}

std::optional<SeededRun> seededRunOf(const QStringList& arguments) {
  QCommandLineParser parser;
  describeOptions(parser);
  parser.parse(arguments);
  return seededRunIn(parser);
}

}  // namespace saikoro
