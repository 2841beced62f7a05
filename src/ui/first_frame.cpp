#include "ui/first_frame.hpp"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace saikoro {

namespace {

// Watches the whole application for the first paint of any widget of one
// window: the window itself may have nothing of its own to paint when its
// screens cover it.
class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> done)
      : QObject(&window), m_window(window), m_done(std::move(done)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &m_window) {
      qApp->removeEventFilter(this);
      // The paint pass this event belongs to ends with the frame handed to
      // the display; a zero timer runs only after the whole pass.
      QTimer::singleShot(0, &m_window, std::move(m_done));
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& m_window;
  std::function<void()> m_done;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> done) {
  new FirstFrameWatch(window, std::move(done));
}

}  // namespace saikoro
