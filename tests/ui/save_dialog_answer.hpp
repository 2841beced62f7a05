#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace saikoro {

// Answers the next file dialog as a player does: types `path` into its name
// field once it is up and accepts, and says yes when asked whether to
// replace a file that is there. (QFileDialog::selectFile leaves a name field
// that has the focus alone, and on a loaded machine the focus may be there
// first.) Lives until the dialog is answered.
class SaveDialogAnswer {
 public:
  explicit SaveDialogAnswer(const QString& path) {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this, path] {
      if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question->button(QMessageBox::Yes)->click();
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || m_answered) {
        return;
      }
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name == nullptr) {
        return;
      }
      m_answered = true;
      name->setText(path);
      // As its save button does; queued, so that this timer is free to
      // answer the question that accepting may ask.
      QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept,
                                Qt::QueuedConnection);
    });
    m_timer.start();
  }

 private:
  QTimer m_timer;
  bool m_answered = false;
};

}  // namespace saikoro
