#include "ui/screens/battle/battle_dialog.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/action_control.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/surface.hpp"

namespace saikoro {

namespace {

constexpr int kSideInset = 40;
constexpr int kVerticalInset = 24;
constexpr int kMaxWidth = 560;
constexpr int kPadding = 24;
constexpr qreal kCornerRadius = 24;

}  // namespace

// Covers the whole window behind a dialog: dims it, swallows every tap, and
// closes the dialog on a tap outside its box.
class DialogScrim : public QWidget {
 public:
  explicit DialogScrim(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("dialogScrim"));
    setGeometry(window->rect());
    window->installEventFilter(this);
  }

  void setDialog(BattleDialog* dialog) { m_dialog = dialog; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
      if (m_dialog != nullptr) {
        m_dialog->place(BattleDialog::Placing::centred);
      }
    }
    return false;
  }

  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (m_dialog != nullptr && !m_dialog->geometry().contains(event->position().toPoint())) {
      m_dialog->reject();
    }
  }

  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), theme::dialogVeil().now());
  }

 private:
  BattleDialog* m_dialog = nullptr;
};

BattleDialog::BattleDialog(const QString& title, Width width, QWidget* host)
    : QDialog(new DialogScrim(host->window())),
      m_scrim(static_cast<DialogScrim*>(parentWidget())),
      m_host(host),
      m_width(width),
      m_title(new EmojiLabel(title)),
      m_scroll(new QScrollArea),
      m_close(new QPushButton(tr("閉じる"))) {
  // A child of the scrim, not a window of its own (QDialog makes itself one).
  setWindowFlags(Qt::Widget);
  m_scrim->setDialog(this);
  setAutoFillBackground(false);
  theme::setFontSize(m_title, 20, true);
  m_title->setObjectName(QStringLiteral("dialogTitle"));
  m_title->setWordWrap(true);

  m_scroll->setWidgetResizable(true);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->viewport()->setAutoFillBackground(false);

  m_close->setObjectName(QStringLiteral("closeButton"));
  bindCommand(m_close, Command{CommandName::close});
  m_close->setFlat(true);
  m_close->setAutoDefault(false);
  theme::setTextColor(m_close, theme::bright(theme::Accent::cyan));
  connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

  auto* actions = new QHBoxLayout;
  actions->addStretch();
  actions->addWidget(m_close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPadding, kPadding, kPadding, 12);
  layout->setSpacing(16);
  layout->addWidget(m_title);
  layout->addWidget(m_scroll, 1);
  layout->addLayout(actions);

  connect(this, &QDialog::finished, m_scrim, &QObject::deleteLater);
  // What a dialog offers holds only in its view: once the view has gone
  // (a won battle, a lost run), an activation or a use would act elsewhere.
  host->installEventFilter(this);
  connect(host, &QObject::destroyed, this, &QDialog::reject);
}

QString BattleDialog::title() const {
  return m_title->plainText();
}

void BattleDialog::setTitle(const QString& title) {
  m_title->setEmojiText(title);
}

void BattleDialog::open() {
  place(Placing::centred);
  m_scrim->raise();
  m_scrim->show();
  QDialog::open();
  setFocus();
}

void BattleDialog::acceptAfter(const std::function<void()>& tell) {
  const QPointer<BattleDialog> self(this);
  tell();
  if (self) {
    accept();
  }
}

// The old content may hold the button whose tap asked for the new one, so it
// is deleted once control is back in the event loop.
void BattleDialog::setContent(QWidget* content) {
  if (QWidget* old = m_scroll->takeWidget()) {
    old->deleteLater();
  }
  m_scroll->setWidget(content);
  content->setAutoFillBackground(false);  // setWidget turned it on
  place(Placing::keepTop);
}

// The window hiding the host on its own (minimised) leaves the dialog open.
bool BattleDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_host && event->type() == QEvent::Hide && !event->spontaneous()) {
    reject();
  }
  return QDialog::eventFilter(watched, event);
}

// As wide as the dialog's kind allows and as high as its content, within
// the window's insets; taller content scrolls. It opens centred in the
// window; a new content then keeps its top edge where it is, so the
// controls at the top stay under the pointer, and moves it up only as far
// as the window's bottom inset asks.
void BattleDialog::place(Placing placing) {
  const QSize area = m_scrim->size() - QSize(2 * kSideInset, 2 * kVerticalInset);
  const int widest = std::min(kMaxWidth, area.width());
  QWidget* content = m_scroll->widget();
  const QSize contentHint = content != nullptr ? content->sizeHint() : QSize();
  const int chromeWidth = 2 * kPadding;
  int width = widest;
  if (m_width == Width::content) {
    width = std::clamp(std::max(contentHint.width(), m_title->sizeHint().width()) + chromeWidth,
                       std::min(280, widest), widest);
  }
  const int contentWidth = width - chromeWidth;
  const int contentHeight = content == nullptr             ? 0
                            : content->hasHeightForWidth() ? content->heightForWidth(contentWidth)
                                                           : contentHint.height();
  const int titleHeight = m_title->heightForWidth(contentWidth);
  // A short content's scroll area would otherwise take its room from a
  // title that wraps.
  m_title->setMinimumHeight(titleHeight);
  const int chromeHeight = layout()->contentsMargins().top() +
                           layout()->contentsMargins().bottom() + 2 * layout()->spacing() +
                           m_close->sizeHint().height();
  const int height = std::min(area.height(), titleHeight + contentHeight + chromeHeight);
  const int centredTop = (m_scrim->height() - height) / 2;
  const int lowestTop = m_scrim->height() - kVerticalInset - height;
  const int top = placing == Placing::centred ? centredTop : std::min(y(), lowestTop);
  setGeometry((m_scrim->width() - width) / 2, top, width, height);
}

void BattleDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintSurface(p, QRectF(rect()), kCornerRadius, theme::cardColor().now());
}

}  // namespace saikoro
