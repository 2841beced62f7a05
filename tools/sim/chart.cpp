#include "chart.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <array>

#include "sim/report.hpp"

namespace saikoro::sim {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 600;
constexpr double kMargin = 40;
// The title ends at 44 and the settings line at 64, so both fit in this band; the plots are placed
// relative to it.
constexpr double kTitleHeight = 70;

const QColor kBackground(0x12, 0x14, 0x1c);
const QColor kGrid(0xff, 0xff, 0xff, 40);
const QColor kText(0xe8, 0xea, 0xf0);
const QColor kDimText(0xa0, 0xa4, 0xb0);

// The game's accents, one per preset in table order.
const std::array<QColor, 5> kPresetColours{QColor(0x26, 0xc6, 0xda), QColor(0x66, 0xbb, 0x6a),
                                           QColor(0xef, 0x53, 0x50), QColor(0xab, 0x47, 0xbc),
                                           QColor(0xff, 0xca, 0x28)};

// The colour follows the preset's own position, not its index in the vector being drawn, so bars,
// curves and legends match even for a subset. Past the fifth the colours repeat: position 5 gets
// colour 0 again.
QColor colourOf(const PresetSummary& p) {
  return kPresetColours[static_cast<std::size_t>(p.position) % kPresetColours.size()];
}

QString text(const std::string& s) {
  return QString::fromStdString(s);
}
QString text(std::string_view s) {
  // The view need not end in a null, so its length is passed along.
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// A plot area with a 0-100% scale on the left and labels under it.
struct Plot {
  // Holds the data only. The title (36 above), the scale (46 to the left) and the labels below lie
  // outside it, so whoever places a plot must leave that room.
  QRectF area;

  // Pixel rows grow downwards, so the share is taken off the bottom: with an area from 120 to 540,
  // a share of 0.25 gives 540 - 105 = 435.
  double y(double share) const { return area.bottom() - share * area.height(); }

  void drawFrame(QPainter& painter, const QString& title) const {
    painter.setPen(kText);
    painter.setFont(QFont("Noto Sans CJK JP", 13, QFont::Bold));
    painter.drawText(QRectF(area.left(), area.top() - 36, area.width(), 24), Qt::AlignLeft, title);
    painter.setFont(QFont("Noto Sans CJK JP", 10));
    for (int step = 0; step <= 4; ++step) {
      const double share = step / 4.0;
      painter.setPen(kGrid);
      painter.drawLine(QPointF(area.left(), y(share)), QPointF(area.right(), y(share)));
      painter.setPen(kDimText);
      // The box is 18 high and starts 9 above the line, which centres the figure on its grid line.
      painter.drawText(QRectF(area.left() - 46, y(share) - 9, 40, 18),
                       Qt::AlignRight | Qt::AlignVCenter, QString("%1%").arg(step * 25));
    }
  }
};

// A preset's win rate as a bar centred on `centre`, with its 95% interval
// and, when there is room, its value above.
void drawWinBar(QPainter& painter, const Plot& plot, const PresetSummary& p, double centre,
                double slot, bool labelled) {
  // A rate without a value is drawn as a bar of no height.
  const double share = p.won.value().value_or(0.0);
  const Interval ci = p.won.interval();
  const double barWidth = slot * 0.55;
  const QRectF bar(centre - barWidth / 2, plot.y(share), barWidth,
                   plot.area.bottom() - plot.y(share));
  painter.fillRect(bar, colourOf(p));

  // The caps shrink with narrow bars, so they never reach past the bar's edges.
  const double whisker = std::min(8.0, barWidth / 2);
  painter.setPen(QPen(kText, 2));
  painter.drawLine(QPointF(centre, plot.y(ci.low)), QPointF(centre, plot.y(ci.high)));
  painter.drawLine(QPointF(centre - whisker, plot.y(ci.low)),
                   QPointF(centre + whisker, plot.y(ci.low)));
  painter.drawLine(QPointF(centre - whisker, plot.y(ci.high)),
                   QPointF(centre + whisker, plot.y(ci.high)));
  if (labelled) {
    painter.setFont(QFont("Noto Sans CJK JP", 10, QFont::Bold));
    // Placed from the interval's upper end, not the bar's top, so that the whisker does not run
    // through the figure.
    painter.drawText(QRectF(centre - slot / 2, plot.y(ci.high) - 22, slot, 18), Qt::AlignCenter,
                     QString::number(share * 100, 'f', 1) + "%");
  }
}

void drawWinRates(QPainter& painter, const Plot& plot, const std::vector<PresetSummary>& presets) {
  plot.drawFrame(painter, "Win rate (95% interval)");
  // The floor of 1 avoids a division by zero when there are no presets; the frame is then drawn
  // alone.
  const double slot =
      plot.area.width() / static_cast<double>(std::max<std::size_t>(1, presets.size()));
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const PresetSummary& p = presets[i];
    const double centre = plot.area.left() + slot * (static_cast<double>(i) + 0.5);
    drawWinBar(painter, plot, p, centre, slot, true);
    painter.setPen(kText);
    painter.setFont(QFont("Noto Sans CJK JP", 10));
    painter.drawText(QRectF(centre - slot / 2, plot.area.bottom() + 6, slot, 18), Qt::AlignCenter,
                     text(p.preset.id));
    painter.setPen(kDimText);
    painter.drawText(QRectF(centre - slot / 2, plot.area.bottom() + 24, slot, 18), Qt::AlignCenter,
                     text(p.preset.name));
  }
}

// One line per preset over the floors: the share of runs that reached each
// floor, and last the share that cleared the run.
void drawFloorsReached(QPainter& painter, const Plot& plot,
                       const std::vector<PresetSummary>& presets) {
  plot.drawFrame(painter, "Runs reaching each floor");
  constexpr int kPoints = GameState::kMaxFloor + 1;  // floors 1-6 and "clear"
  // Seven points span six gaps, so the first lies on the left edge and the last on the right: 480
  // / 6 = 80 pixels apart.
  const double step = plot.area.width() / (kPoints - 1);
  painter.setFont(QFont("Noto Sans CJK JP", 10));
  painter.setPen(kDimText);
  for (int i = 0; i < kPoints; ++i) {
    const QString label = i < GameState::kMaxFloor ? QString("F%1").arg(i + 1) : "clear";
    painter.drawText(QRectF(plot.area.left() + step * i - 30, plot.area.bottom() + 6, 60, 18),
                     Qt::AlignCenter, label);
  }
  for (const PresetSummary& p : presets) {
    // Every point is divided by the same number of runs, so the last one equals the win rate. The
    // minimum of 1 covers a preset without runs.
    const double runs = static_cast<double>(std::max<std::int64_t>(1, p.won.of));
    QPainterPath line;
    for (int i = 0; i < kPoints; ++i) {
      // The floors are indexed unchecked: a summary needs at least kMaxFloor entries.
      const std::int64_t count =
          i < GameState::kMaxFloor ? p.floors[static_cast<std::size_t>(i)].reached : p.won.hits;
      const QPointF point(plot.area.left() + step * i, plot.y(static_cast<double>(count) / runs));
      if (i == 0) {
        line.moveTo(point);
      } else {
        line.lineTo(point);
      }
      painter.setBrush(colourOf(p));
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(point, 4, 4);
    }
    // drawPath fills with the current brush, so the dots' brush has to go first, or the area
    // enclosed by the curve would be painted over.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colourOf(p), 2.5));
    painter.drawPath(line);
  }
  // The legend, bottom left, where the lines have already fallen away.
  double legendY = plot.area.bottom() - 20.0 * static_cast<double>(presets.size()) - 6;
  painter.setFont(QFont("Noto Sans CJK JP", 10));
  for (const PresetSummary& p : presets) {
    painter.fillRect(QRectF(plot.area.left() + 12, legendY + 5, 14, 8), colourOf(p));
    painter.setPen(kText);
    painter.drawText(QRectF(plot.area.left() + 32, legendY, 90, 18),
                     Qt::AlignLeft | Qt::AlignVCenter, text(p.preset.id));
    // Rows are 20 apart. Five presets start at 540 - 100 - 6 = 434, and the last row ends at 532,
    // just above the axis.
    legendY += 20;
  }
}

// A picture of the chart's size with its title and the settings under it.
QImage titledImage(std::string_view title, const std::string& settings) {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setPen(kText);
  painter.setFont(QFont("Noto Sans CJK JP", 16, QFont::Bold));
  painter.drawText(QRectF(kMargin, 16, kWidth - 2 * kMargin, 28), Qt::AlignLeft, text(title));
  painter.setPen(kDimText);
  painter.setFont(QFont("Noto Sans CJK JP", 10));
  painter.drawText(QRectF(kMargin, 44, kWidth - 2 * kMargin, 20), Qt::AlignLeft, text(settings));
  return image;
}

std::string pngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // The string carries raw bytes, zeros included; it is not text.
  return png.toStdString();
}

std::string settingsLine(const ReportHeading& heading) {
  return fmt::format("policy {} · {} runs per preset · seed {}", heading.policy,
                     groupedNumber(heading.runsPerPreset), heading.seed);
}

}  // namespace

std::string chartPng(const ReportHeading& heading, const std::vector<PresetSummary>& presets) {
  QImage image = titledImage("Saikoro balance simulation", settingsLine(heading));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double top = kTitleHeight + 50;
  const double bottom = kHeight - 60;
  // Three margins (left, middle, right) leave two halves of (1200 - 120) / 2 = 540.
  const double half = (kWidth - 3 * kMargin) / 2;
  // The extra 30 on the left makes room for the scale. This plot spans 70 to 580; the next spans
  // 650 to 1130, and its width gives up 30 more for the "clear" label, which is centred on the
  // right edge.
  drawWinRates(painter, Plot{QRectF(kMargin + 30, top, half - 30, bottom - top)}, presets);
  drawFloorsReached(painter, Plot{QRectF(2 * kMargin + half + 30, top, half - 60, bottom - top)},
                    presets);
  // Painting must be finished before the image is encoded.
  painter.end();
  return pngOf(image);
}

std::string sweepChartPng(const ReportHeading& heading, const std::vector<std::string>& grid,
                          const std::vector<SweepRow>& rows) {
  QImage image =
      titledImage("Saikoro balance sweep",
                  fmt::format("{} · grid {}", settingsLine(heading), fmt::join(grid, " × ")));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const Plot plot{QRectF(kMargin + 30, kTitleHeight + 50, kWidth - 2 * kMargin - 30,
                         kHeight - kTitleHeight - 120)};
  plot.drawFrame(painter, "Win rate per variant (95% interval)");
  const double slot =
      plot.area.width() / static_cast<double>(std::max<std::size_t>(1, rows.size()));
  for (std::size_t v = 0; v < rows.size(); ++v) {
    const std::vector<PresetSummary>& presets = rows[v].presets;
    const double left = plot.area.left() + slot * static_cast<double>(v);
    // A variant's bars share 90% of its slot, with a gap of 5% on either side to set groups apart.
    // Ten variants of four presets give slots of 109 and bar slots of about 24.5.
    const double barSlot =
        slot * 0.9 / static_cast<double>(std::max<std::size_t>(1, presets.size()));
    for (std::size_t i = 0; i < presets.size(); ++i) {
      const double centre = left + slot * 0.05 + barSlot * (static_cast<double>(i) + 0.5);
      // Figures appear only for a lone bar with enough width: 18 variants give slots of 60.6 and
      // are labelled, 19 give 57.4 and are not.
      drawWinBar(painter, plot, presets[i], centre, barSlot, presets.size() == 1 && slot >= 60);
    }
    painter.setPen(kText);
    painter.setFont(QFont("Noto Sans CJK JP", 9));
    painter.drawText(QRectF(left, plot.area.bottom() + 6, slot, 18), Qt::AlignCenter,
                     QString::number(v + 1));
    painter.setPen(kDimText);
    painter.drawText(QRectF(left, plot.area.bottom() + 22, slot, 36),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     text(fmt::format("{}", fmt::join(rows[v].values, " "))));
  }
  // The presets' colours, top right.
  if (!rows.empty()) {
    // The first row stands for all of them here. Entries are 90 wide and end at the plot's right
    // edge: four start at 1160 - 360 = 800.
    double legendX = plot.area.right() - 90.0 * static_cast<double>(rows.front().presets.size());
    for (const PresetSummary& p : rows.front().presets) {
      painter.fillRect(QRectF(legendX, plot.area.top() - 26, 14, 8), colourOf(p));
      painter.setPen(kText);
      painter.drawText(QRectF(legendX + 20, plot.area.top() - 31, 70, 18),
                       Qt::AlignLeft | Qt::AlignVCenter, text(p.preset.id));
      legendX += 90;
    }
  }
  painter.end();
  return pngOf(image);
}

}  // namespace saikoro::sim
