// The notice bar over a small window: a notice's sentence stays the game's
// own, the system's words beneath it (a path of thousands of characters)
// are shortened to fit, the bar stays inside the window, and only the
// latest few notices are listed.

#include "ui/widgets/notice_bar.hpp"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"

namespace saikoro {

class NoticeBarTest : public QObject {
  Q_OBJECT

 private slots:
  void aLongPathIsShortenedAndTheBarStaysInTheWindow() {
    QWidget window;
    window.resize(400, 300);
    window.show();
    NoticeBar bar(window);
    const QString sentence =
        QStringLiteral("⚠️ ランを保存できません（書き込めません）");
    const QString path = QStringLiteral("/home/player/") + QString(4118, QLatin1Char('d')) +
                         QStringLiteral("/run.json: File too large");
    bar.post(sentence, path);

    auto* box = window.findChild<FramedBox*>(QStringLiteral("noticeBar"));
    QVERIFY(box != nullptr && box->isVisible());
    QVERIFY(window.rect().contains(box->geometry()));
    QVERIFY(box->height() < window.height() / 2);
    auto* shown = window.findChild<EmojiLabel*>(QStringLiteral("notice"));
    QCOMPARE(shown->plainText(), sentence);
    auto* detail = window.findChild<QLabel*>(QStringLiteral("noticeDetail"));
    QVERIFY(detail->text().contains(QChar(0x2026)));
    QVERIFY(detail->text().endsWith(QStringLiteral("File too large")));
    QVERIFY(detail->fontMetrics().horizontalAdvance(detail->text()) <= box->width());
    QCOMPARE(detail->toolTip(), path);

    // The window grows: the line shows more of the path.
    const int before = detail->text().size();
    window.resize(800, 300);
    QCOMPARE(box->width(), 800 - 32);
    QVERIFY(detail->text().size() > before);
  }

  void onlyTheLatestNoticesAreListed() {
    QWidget window;
    window.resize(400, 600);
    window.show();
    NoticeBar bar(window);
    for (int i = 1; i <= 6; ++i) {
      bar.post(QStringLiteral("notice %1").arg(i));
    }
    QStringList shown;
    for (const EmojiLabel* label : window.findChildren<EmojiLabel*>(QStringLiteral("notice"))) {
      shown << label->plainText();
    }
    QCOMPARE(shown, (QStringList{"notice 3", "notice 4", "notice 5", "notice 6"}));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::NoticeBarTest)
#include "notice_bar_test.moc"
