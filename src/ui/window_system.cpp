#include "ui/window_system.hpp"

#include <QByteArrayView>
#include <QStringList>
#include <QtDebug>
#include <cstdio>
#include <cstdlib>

namespace saikoro {

namespace {

QtMessageHandler g_previous = nullptr;
QStringList g_held;  // the platform's messages while the application starts

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt's first word on the platform says why; its last is a paragraph.
    const QString why =
        (g_held.isEmpty() ? message : g_held.first()).section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "saikoro: cannot open the game's window: no display to show it on (%s)\n",
                 qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (context.category != nullptr && QByteArrayView(context.category).startsWith("qt.qpa")) {
    g_held << message;
    return;
  }
  g_previous(type, context, message);
}

}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
  g_previous = qInstallMessageHandler(whileStarting);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(g_previous);
  for (const QString& message : g_held) {
    qWarning().noquote() << message;
  }
  g_held.clear();
  return application;
}

}  // namespace saikoro
