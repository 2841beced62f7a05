#pragma once

#include <QWidget>
#include <optional>

#include "core/action.hpp"
#include "core/hints.hpp"

namespace saikoro {

class RunWatch;
class TextLanguage;
struct DicePreset;
struct GameState;

// One of the six views the run screen shows over its background, one per
// ViewState. The run screen makes a view when the run's `view` takes its
// value, calls redraw with that state and with every state published while
// the value stays, and removes the view when the value changes. A view acts
// on its run in one way: dispatch, through the run screen's watch of it. It
// shows the rules' texts in the language it is given, which outlives it.
class RunView : public QWidget {
  Q_OBJECT

 public:
  // How much of the run screen's width the view takes: one column, centred
  // (the views between battles), a column and a part beside it where the
  // window is wider than tall, or the whole width (the battle, which lays
  // itself out).
  enum class Span { column, columnAndSide, whole };

  RunView(const RunWatch& run, const TextLanguage& language, QWidget* parent = nullptr)
      : QWidget(parent), m_run(run), m_language(language) {}

  // `cause` is the action that led to `state`, absent for a state set up
  // without one.
  virtual void redraw(const GameState& state, const std::optional<Action>& cause) = 0;
  virtual Span span() const { return Span::column; }
  // The control that the situation's hint is about, or null when the view
  // does not show it.
  virtual QWidget* hintAnchor(Hint /*hint*/) const { return nullptr; }

 protected:
  void dispatch(const Action& action) const;
  const RunWatch& run() const { return m_run; }
  const TextLanguage& language() const { return m_language; }
  // The die preset of the followed run: the faces of a die no reward has
  // changed yet. The first preset once the run is discarded (nothing is
  // shown of it then).
  const DicePreset& preset() const;

 private:
  const RunWatch& m_run;
  const TextLanguage& m_language;
};

}  // namespace saikoro
