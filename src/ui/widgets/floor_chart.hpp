#pragma once

#include <QWidget>
#include <vector>

#include "app/history/past_run.hpp"

namespace saikoro {

// The floor each run reached, one bar per run, oldest at the left: green
// for a win, red for a defeat, grey for a run left unfinished. Lines mark
// the floors.
class FloorChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    int floor;
    RunEnd end;
  };

  explicit FloorChart(std::vector<Bar> bars, QWidget* parent = nullptr);

  const std::vector<Bar>& bars() const { return m_bars; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Bar> m_bars;
};

}  // namespace saikoro
