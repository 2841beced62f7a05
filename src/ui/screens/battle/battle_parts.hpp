#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "ui/theme.hpp"

class QFrame;

namespace saikoro {

class EmojiLabel;
class FramedBox;

// Small pieces the battle view and its dialogs are built from.

// A thin horizontal rule.
QFrame* divider();

// A rounded box tinted with `accent` at `tintOpacity`, framed by its bright
// shade `borderWidth` wide, holding `content`.
FramedBox* tintedBox(QWidget* content, theme::Accent accent, qreal tintOpacity, qreal borderWidth);

// A tinted box holding one centred line in the accent's bright shade, such as
// "使用不可：…". The label is named `name`.
FramedBox* noticeBox(const QString& text, theme::Accent accent, const QString& name);

}  // namespace saikoro
