#include "ui/command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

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
    return std::nullopt;
  }
  writeAll(stderr, QStringLiteral("saikoro: %1\n%2").arg(problem, parser.helpText()));
  return kUsageStatus;
}

}  // namespace saikoro
