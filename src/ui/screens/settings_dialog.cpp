#include "ui/screens/settings_dialog.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "language/game_language.hpp"
#include "ui/action_control.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kVolumeStep = 10;
constexpr int kScaleStep = 25;
constexpr int kLabelPixelSize = 15;

// One step up (direction 1) or down (-1) from `value` onto the multiples of
// `step`, kept within low and high: a value between two multiples goes to
// the next one in that direction.
int stepped(int value, int step, int direction, int low, int high) {
  // Integer division rounds down, so going up takes the multiple at or below the value plus one
  // step, and going down takes the multiple at or above it minus one step. With step 10, 37 goes
  // up to (3 + 1) * 10 = 40 and down to (4 - 1) * 10 = 30, while 40 goes to 50 or 30. This holds
  // for values from zero up; a negative one would round the other way.
  const int next =
      direction > 0 ? (value / step + 1) * step : ((value + step - 1) / step - 1) * step;
  return std::clamp(next, low, high);
}

QString speedName(AnimationSpeed speed) {
  switch (speed) {
    case AnimationSpeed::normal:
      return SettingsDialog::tr("ふつう");
    case AnimationSpeed::fast:
      return SettingsDialog::tr("はやい");
    case AnimationSpeed::instant:
      return SettingsDialog::tr("一瞬");
  }
  return {};
}

QString onOff(bool on) {
  return on ? SettingsDialog::tr("オン") : SettingsDialog::tr("オフ");
}

// A chosen button is filled, its text dark on the fill; the others are
// outlined.
void showChosen(EmojiButton* button, bool chosen) {
  button->setTint(chosen ? std::optional(theme::chosenFill()) : std::nullopt);
  button->setOutline(theme::bright(theme::Accent::cyan), chosen ? 0 : 1);
  theme::setTextColor(button, chosen ? theme::chosenTextColor() : theme::textColor());
}

QWidget* row(const QString& name, const QList<QWidget*>& controls) {
  auto* line = new QWidget;
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  // The name takes all the spare width, which keeps the controls of every row at the trailing
  // edge.
  layout->addWidget(makeTextLabel(name, kLabelPixelSize, true), 1);
  for (QWidget* control : controls) {
    layout->addWidget(control);
  }
  return line;
}

}  // namespace

SettingsDialog::SettingsDialog(GameSettings& settings, QWidget* host)
    : BattleDialog(tr("⚙️ 設定"), Width::content, host),
      m_settings(settings),
      m_music{&Settings::musicVolume, kVolumeStep, Settings::kMinVolume, Settings::kMaxVolume},
      m_effects{&Settings::effectsVolume, kVolumeStep, Settings::kMinVolume, Settings::kMaxVolume},
      m_scale{&Settings::interfaceScale, kScaleStep, Settings::kMinScale, Settings::kMaxScale} {
  setObjectName(QStringLiteral("settingsDialog"));
  build();
  connect(&m_settings, &GameSettings::changed, this, &SettingsDialog::redraw);
}

void SettingsDialog::changeEvent(QEvent* event) {
  BattleDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    setTitle(tr("⚙️ 設定"));
    closeButton()->setText(BattleDialog::tr("閉じる"));
    build();
  }
}

void SettingsDialog::build() {
  m_mute = makeButton(QStringLiteral("muteButton"), [](Settings& s) { s.muted = !s.muted; });
  bindCommand(m_mute, Command{CommandName::mute});
  m_reducedEffects = makeButton(QStringLiteral("reducedEffectsButton"),
                                [](Settings& s) { s.reducedEffects = !s.reducedEffects; });
  m_highContrast = makeButton(QStringLiteral("highContrastButton"),
                              [](Settings& s) { s.highContrast = !s.highContrast; });
  m_fullscreen = makeButton(QStringLiteral("fullscreenButton"),
                            [](Settings& s) { s.fullscreen = !s.fullscreen; });
  bindCommand(m_fullscreen, Command{CommandName::fullscreen});
  m_hintsOff =
      makeButton(QStringLiteral("hintsOffButton"), [](Settings& s) { s.hintsOff = !s.hintsOff; });
  m_hintsAgain =
      makeButton(QStringLiteral("hintsAgainButton"), [](Settings& s) { s.seenHints.clear(); });
  m_hintsAgain->setEmojiText(tr("ヒントをもう一度表示"));
  m_speeds.clear();
  for (const AnimationSpeed speed : allValues<AnimationSpeed>()) {
    const QString name = fromUtf8(toString(speed));
    m_speeds.push_back(makeButton(QStringLiteral("speed_%1").arg(name),
                                  [speed](Settings& s) { s.speed = speed; }));
    m_speeds.back()->setEmojiText(speedName(speed));
  }
  m_languages.clear();
  for (const GameLanguage language : allValues<GameLanguage>()) {
    m_languages.push_back(
        makeButton(QStringLiteral("language_%1").arg(fromUtf8(toString(language))),
                   [language](Settings& s) { s.language = language; }));
    m_languages.back()->setEmojiText(nativeName(language));
  }

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(makePercentRow(m_music, tr("🎵 音楽の音量"), QStringLiteral("musicVolume")));
  column->addWidget(
      makePercentRow(m_effects, tr("🔔 効果音の音量"), QStringLiteral("effectsVolume")));
  column->addWidget(row(tr("🔇 消音（M）"), {m_mute}));
  column->addSpacing(4);
  column->addWidget(makeTextLabel(tr("🎬 アニメーション速度"), kLabelPixelSize, true));
  auto* speeds = new QHBoxLayout;
  speeds->setSpacing(8);
  for (EmojiButton* button : m_speeds) {
    speeds->addWidget(button);
  }
  column->addLayout(speeds);
  column->addWidget(row(tr("画面効果を減らす"), {m_reducedEffects}));
  column->addWidget(row(tr("ハイコントラスト"), {m_highContrast}));
  column->addSpacing(4);
  column->addWidget(row(tr("🖥️ フルスクリーン（F11）"), {m_fullscreen}));
  column->addWidget(makePercentRow(m_scale, tr("🔍 表示倍率"), QStringLiteral("interfaceScale")));
  column->addWidget(makeTextLabel(tr("表示倍率は次に起動したときから反映されます。"), 13, false,
                                  theme::greyTextColor()));
  column->addSpacing(4);
  column->addWidget(row(tr("ヒントを表示しない"), {m_hintsOff}));
  column->addWidget(m_hintsAgain);
  column->addSpacing(4);
  // Named in both languages, and each language in its own: a player who
  // cannot read the one shown still finds the way back.
  EmojiLabel* languageLabel =
      makeTextLabel(QStringLiteral("言語 / Language"), kLabelPixelSize, true);
  languageLabel->setObjectName(QStringLiteral("languageLabel"));
  column->addWidget(languageLabel);
  auto* languages = new QHBoxLayout;
  languages->setSpacing(8);
  for (EmojiButton* button : m_languages) {
    languages->addWidget(button);
  }
  column->addLayout(languages);
  setContent(content);
  redraw(m_settings.current());
}

QWidget* SettingsDialog::makePercentRow(PercentRow& percent, const QString& name,
                                        const QString& objectName) {
  percent.value = makeTextLabel(QString(), kLabelPixelSize, true);
  percent.value->setObjectName(objectName + QStringLiteral("Value"));
  percent.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  percent.value->setMinimumWidth(56);
  const auto step = [&percent](int direction) {
    return [&percent, direction](Settings& s) {
      s.*percent.field =
          stepped(s.*percent.field, percent.step, direction, percent.low, percent.high);
    };
  };
  percent.down = makeButton(objectName + QStringLiteral("Down"), step(-1));
  percent.up = makeButton(objectName + QStringLiteral("Up"), step(1));
  percent.down->setEmojiText(tr("－"));
  percent.up->setEmojiText(tr("＋"));
  return row(name, {percent.value, percent.down, percent.up});
}

EmojiButton* SettingsDialog::makeButton(const QString& objectName,
                                        const std::function<void(Settings&)>& edit) {
  auto* button = new EmojiButton(QString());
  button->setObjectName(objectName);
  button->setPadding(14, 8);
  // The edit is copied into the connection, since the caller's function object may be gone by the
  // time of a click.
  connect(button, &QPushButton::clicked, this, [this, edit] { change(edit); });
  return button;
}

// Starts from the settings as they are at the press, not as they were when the dialog opened. A
// toggle therefore flips the present value, and fields changed elsewhere in the meantime are kept.
void SettingsDialog::change(const std::function<void(Settings&)>& edit) {
  Settings next = m_settings.current();
  edit(next);
  m_settings.change(next);
}

void SettingsDialog::redraw(const Settings& settings) {
  for (PercentRow* percent : {&m_music, &m_effects, &m_scale}) {
    const int value = settings.*percent->field;
    percent->value->setEmojiText(QStringLiteral("%1%").arg(value));
    percent->down->setEnabled(value > percent->low);
    percent->up->setEnabled(value < percent->high);
  }
  m_mute->setEmojiText(onOff(settings.muted));
  showChosen(m_mute, settings.muted);
  m_reducedEffects->setEmojiText(onOff(settings.reducedEffects));
  showChosen(m_reducedEffects, settings.reducedEffects);
  m_highContrast->setEmojiText(onOff(settings.highContrast));
  showChosen(m_highContrast, settings.highContrast);
  m_fullscreen->setEmojiText(onOff(settings.fullscreen));
  showChosen(m_fullscreen, settings.fullscreen);
  m_hintsOff->setEmojiText(onOff(settings.hintsOff));
  showChosen(m_hintsOff, settings.hintsOff);
  // Nothing to show again while no hint has been seen.
  m_hintsAgain->setEnabled(!settings.seenHints.empty());
  for (const AnimationSpeed speed : allValues<AnimationSpeed>()) {
    showChosen(m_speeds[static_cast<std::size_t>(speed)], speed == settings.speed);
  }
  const GameLanguage shown = m_settings.language();
  for (const GameLanguage language : allValues<GameLanguage>()) {
    showChosen(m_languages[static_cast<std::size_t>(language)], language == shown);
  }
}

}  // namespace saikoro
