#include "ui/widgets/floor_chart.hpp"

#include <QPainter>
#include <algorithm>

#include "core/models.hpp"
#include "ui/theme.hpp"

namespace saikoro {
namespace {

constexpr int kAxisWidth = 28;  // room for the floor numbers at the left
constexpr int kPad = 6;

QColor barColor(RunEnd end) {
  switch (end) {
    case RunEnd::won:
      return theme::bright(theme::Accent::green);
    case RunEnd::lost:
      return theme::bright(theme::Accent::red);
    case RunEnd::abandoned:
      // An abandoned run leaves the switch for the grey below.
      break;
  }
  return theme::greyTextColor();
}

}  // namespace

FloorChart::FloorChart(std::vector<Bar> bars, QWidget* parent)
    : QWidget(parent), m_bars(std::move(bars)) {
  setMinimumHeight(150);
}

void FloorChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int floors = GameState::kMaxFloor;
  const QRectF plot = QRectF(rect()).adjusted(kAxisWidth, kPad, -kPad, -kPad);
  const qreal step = plot.height() / floors;

  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  for (int floor = 1; floor <= floors; ++floor) {
    const qreal y = plot.bottom() - step * floor;
    p.setPen(QPen(theme::faintOutlineColor().now(), 1));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(theme::dimTextColor());
    p.drawText(QRectF(0, y - 8, kAxisWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("F%1").arg(floor));
  }
  if (m_bars.empty()) {
    return;
  }
  // Bars keep a readable width however few there are.
  const qreal slot = std::min<qreal>(plot.width() / static_cast<qreal>(m_bars.size()), 24);
  p.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    const int floor = std::clamp(m_bars[i].floor, 0, floors);
    const qreal height = step * floor;
    const QRectF bar(plot.left() + slot * static_cast<qreal>(i) + slot * 0.15,
                     plot.bottom() - height, slot * 0.7, height);
    p.setBrush(barColor(m_bars[i].end));
    p.drawRoundedRect(bar, 2, 2);
  }
}

}  // namespace saikoro
