// A line of a column measures and draws its text itself: it must be as high
// and look exactly as the label it stands in for, in every state.

#include "ui/widgets/column_text.hpp"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <utility>
#include <vector>

#include "ui/theme.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

const QString kLastRun = QStringLiteral(
    "📅 2026-02-22 22:41 ・ テスト用 ・ 背水の陣 ・ 🏆 クリア ・ FLOOR 4 ・ シード 79182081");

// The widget drawn at `size` over black.
QImage picture(QWidget& widget, const QSize& size) {
  widget.resize(size);
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::black);
  widget.render(&image);
  return image;
}

// The line and the label at `width`: the same height, the same picture, and
// the same again when they are given more height than their text needs.
void compareAt(ColumnText& line, EmojiLabel& label, int width, const char* what) {
  const int height = label.heightForWidth(width);
  QVERIFY2(line.heightForWidth(width) == height, what);
  for (const int given : {height, height + 17}) {
    QVERIFY2(picture(line, {width, given}) == picture(label, {width, given}), what);
  }
}

}  // namespace

class ColumnTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { theme::applyTo(*qApp); }

  void isAsHighAndLooksAsTheLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("grey");
    QTest::newRow("plain") << QStringLiteral("中ボス（4回）") << 14 << false << false;
    QTest::newRow("wrapped, emoji") << kLastRun << 14 << false << false;
    QTest::newRow("heading") << QStringLiteral("🎲 プリセット別（全24ラン）") << 16 << true << false;
    QTest::newRow("grey note") << QStringLiteral("まだ一度も負けていません 🎉") << 14 << false
                               << true;
    QTest::newRow("line breaks") << QStringLiteral("☠️ 敗北\n\n⚔️  x  y") << 14 << false
                                 << false;
  }

  void isAsHighAndLooksAsTheLabel() {
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, grey);
    const std::optional<theme::Colour> color =
        grey ? std::optional(theme::greyTextColor()) : std::nullopt;
    for (const int width : {60, 200, 464}) {
      std::unique_ptr<ColumnText> line(makeColumnText(text, pixelSize, bold, color));
      std::unique_ptr<EmojiLabel> label(makeTextLabel(text, pixelSize, bold, color));
      compareAt(*line, *label, width, qPrintable(QStringLiteral("width %1").arg(width)));
    }
  }

  // Each change after the line has been measured and drawn shows as it
  // would on a label given the change.
  void followsEveryChangeAfterItWasDrawn() {
    const int width = 150;
    const std::vector<std::pair<const char*, std::function<void(EmojiLabel&)>>> changes{
        {"longer text", [](EmojiLabel& l) { l.setEmojiText(kLastRun + kLastRun); }},
        {"bigger font",
         [](EmojiLabel& l) {
           QFont font = l.font();
           font.setPixelSize(24);
           l.setFont(font);
         }},
        {"wrapping off", [](EmojiLabel& l) { l.setWordWrap(false); }},
        {"centred", [](EmojiLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"contents margins", [](EmojiLabel& l) { l.setContentsMargins(5, 7, 3, 11); }},
        {"colour of its role",
         [](EmojiLabel& l) {
           QPalette palette = l.palette();
           palette.setColor(l.foregroundRole(), Qt::red);
           l.setPalette(palette);
         }},
    };
    for (const auto& [name, change] : changes) {
      std::unique_ptr<ColumnText> line(makeColumnText(kLastRun, 14));
      std::unique_ptr<EmojiLabel> label(makeTextLabel(kLastRun, 14));
      const QImage before = picture(*line, {width, line->heightForWidth(width)});
      change(*line);
      change(*label);
      compareAt(*line, *label, width, name);
      QVERIFY2(picture(*line, {width, label->heightForWidth(width)}) != before, name);
    }
  }

  // A selection is drawn as the label draws it, and goes again with it.
  void showsASelectionAsTheLabelDoes() {
    std::unique_ptr<ColumnText> line(makeColumnText(kLastRun, 14));
    std::unique_ptr<EmojiLabel> label(makeTextLabel(kLastRun, 14));
    const QSize size(464, label->heightForWidth(464));
    const QImage unselected = picture(*line, size);
    for (EmojiLabel* l : {static_cast<EmojiLabel*>(line.get()), label.get()}) {
      l->setTextInteractionFlags(Qt::TextSelectableByMouse);
      l->setSelection(static_cast<int>(kLastRun.indexOf(QStringLiteral("FLOOR"))), 7);
    }
    QCOMPARE(line->selectedText(), QStringLiteral("FLOOR 4"));
    const QImage selected = picture(*line, size);
    QVERIFY(selected != unselected);
    QVERIFY(selected == picture(*label, size));

    line->setSelection(0, 0);
    QVERIFY(picture(*line, size) == unselected);
  }

  // Panels of lines in a scrolling column that has to scroll: the column
  // lays them out where it lays labels out.
  void columnLooksTheSameWithLinesAsWithLabels() {
    const auto column = [](const std::function<EmojiLabel*(const QString&)>& make) {
      auto* scrolling = new ScrollingColumn;
      for (int panel = 0; panel < 4; ++panel) {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        for (int i = 0; i < 6; ++i) {
          layout->addWidget(make(i % 2 == 0 ? kLastRun : QStringLiteral("👑 ボス %1").arg(i)));
        }
        scrolling->addWidget(new Panel(body));
      }
      scrolling->resize(520, 700);
      return std::unique_ptr<ScrollingColumn>(scrolling);
    };
    const auto lines = column([](const QString& text) { return makeColumnText(text, 14); });
    const auto labels = column([](const QString& text) { return makeTextLabel(text, 14); });
    const QImage withLines = lines->grab().toImage();
    QVERIFY(lines->widget()->height() > lines->viewport()->height());
    QVERIFY(withLines == labels->grab().toImage());
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::ColumnTextTest)
#include "column_text_test.moc"
