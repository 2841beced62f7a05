#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string_view>

namespace saikoro {

class EmojiLabel;
struct EnemyState;

// The packaged picture of an enemy, as a path below the assets
// ("assets/images/enemies/boss_2.png"). Mid-bosses share the boss_2 picture;
// the fourth boss uses the boss_3 one.
std::string_view enemySpriteAsset(const EnemyState& enemy);

// The enemy's picture, centred in an area 220 high (less in a short window,
// see setAreaHeight) and scaled to fit inside it. A picture that cannot be
// loaded shows a red error icon and "画像未読込: {path}" instead, and writes
// two console lines.
class EnemyPicture : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 220;
  static constexpr int kMinHeight = 96;

  // The area's height, kept within kMinHeight and kHeight.
  void setAreaHeight(int height);

  explicit EnemyPicture(QWidget* parent = nullptr);

  // Shows the picture at `assetPath` (below the assets); the same path again
  // changes nothing.
  void showAsset(const QString& assetPath);

  const QString& assetPath() const { return m_path; }
  bool isLoaded() const { return !m_picture.isNull(); }
  // The text under the error icon ("" while the picture shows).
  QString errorText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_path;
  QPixmap m_picture;
  QPixmap m_scaled;  // m_picture at the size last shown
  QWidget* m_error;
  EmojiLabel* m_errorText;
};

}  // namespace saikoro
