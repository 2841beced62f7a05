#include "ui/screens/confirm_dialog.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

ConfirmDialog::ConfirmDialog(const QString& title, const QString& message,
                             const QString& confirmText, QWidget* host)
    : BattleDialog(title, Width::content, host) {
  setObjectName(QStringLiteral("confirmDialog"));
  closeButton()->setText(tr("キャンセル"));

  auto* confirm = new EmojiButton(confirmText);
  confirm->setObjectName(QStringLiteral("confirmButton"));
  confirm->setTint(theme::filled(theme::Accent::red));
  confirm->setPadding(20, 12);
  m_confirm = confirm;
  connect(confirm, &QPushButton::clicked, this,
          [this] { acceptAfter([this] { emit confirmed(); }); });

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addWidget(makeTextLabel(message, 15));
  column->addWidget(confirm);
  setContent(content);
}

}  // namespace saikoro
