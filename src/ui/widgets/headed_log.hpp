#pragma once

class QString;
class QWidget;

namespace saikoro {

class LogView;

// `log` in the log's size, framed, under `heading`, taking whatever height
// it is given: how the views between battles show the run log.
QWidget* makeHeadedLog(const QString& heading, LogView* log);

}  // namespace saikoro
