#include "ui/settings/ini_text.hpp"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringEncoder>
#include <QStringList>

namespace saikoro {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isAsciiLetterOrDigit(char16_t ch) {
  return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
}

bool isHexDigit(char16_t ch) {
  return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// A key or section name: letters, digits, "_-." as they are, a group's
// slash as a backslash, anything else as %XX or %UXXXX.
QByteArray escapedKey(const QString& key) {
  QByteArray result;
  for (const QChar qch : key) {
    const char16_t ch = qch.unicode();
    if (ch == u'/') {
      result += '\\';
    } else if (isAsciiLetterOrDigit(ch) || ch == u'_' || ch == u'-' || ch == u'.') {
      result += static_cast<char>(ch);
    } else if (ch <= 0xFF) {
      result += '%';
      result += kHexDigits[ch / 16];
      result += kHexDigits[ch % 16];
    } else {
      result += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) {
        result += kHexDigits[(ch >> shift) & 0xF];
      }
    }
  }
  return result;
}

// A value's text before escaping, as QSettings gives each type.
QString valueText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
      return QStringLiteral("@ByteArray(") + QLatin1StringView(value.toByteArray()) +
             QLatin1Char(')');
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
      const QString text = value.toString();
      if (text.contains(QChar::Null)) {
        return QStringLiteral("@String(") + text + QLatin1Char(')');
      }
      return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
      const QRect rect = value.toRect();
      return QStringLiteral("@Rect(%1 %2 %3 %4)")
          .arg(rect.x())
          .arg(rect.y())
          .arg(rect.width())
          .arg(rect.height());
    }
    case QMetaType::QSize: {
      const QSize size = value.toSize();
      return QStringLiteral("@Size(%1 %2)").arg(size.width()).arg(size.height());
    }
    case QMetaType::QPoint: {
      const QPoint point = value.toPoint();
      return QStringLiteral("@Point(%1 %2)").arg(point.x()).arg(point.y());
    }
    default:
      break;
  }
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_4_0);
  stream << value;
  return QStringLiteral("@Variant(") + QLatin1StringView(bytes) + QLatin1Char(')');
}

// A text as an INI value: control characters, quotes and backslashes
// escaped, quoted when it holds a separator or starts or ends with a space.
// Binary forms escape every byte outside ASCII; other texts are UTF-8.
void appendEscaped(const QString& text, QByteArray& out) {
  const bool binary = text.startsWith(QLatin1StringView("@ByteArray(")) ||
                      text.startsWith(QLatin1StringView("@Variant("));
  const qsizetype start = out.size();
  bool needsQuotes = false;
  bool escapeNextIfHexDigit = false;
  QStringEncoder toUtf8(QStringEncoder::Utf8);
  for (const QChar qch : text) {
    const char16_t ch = qch.unicode();
    if (ch == u';' || ch == u',' || ch == u'=') {
      needsQuotes = true;
    }
    // After a \x escape a hex digit would read as part of it.
    if (escapeNextIfHexDigit && isHexDigit(ch)) {
      out += "\\x" + QByteArray::number(ch, 16);
      continue;
    }
    escapeNextIfHexDigit = false;
    switch (ch) {
      case u'\0':
        out += "\\0";
        escapeNextIfHexDigit = true;
        break;
      case u'\a':
        out += "\\a";
        break;
      case u'\b':
        out += "\\b";
        break;
      case u'\f':
        out += "\\f";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      case u'\t':
        out += "\\t";
        break;
      case u'\v':
        out += "\\v";
        break;
      case u'"':
      case u'\\':
        out += '\\';
        out += static_cast<char>(ch);
        break;
      default:
        if (ch <= 0x1F || (ch >= 0x7F && binary)) {
          out += "\\x" + QByteArray::number(ch, 16);
          escapeNextIfHexDigit = true;
        } else if (binary) {
          out += static_cast<char>(ch);
        } else {
          out += QByteArray(toUtf8(QStringView(&qch, 1)));
        }
    }
  }
  if (needsQuotes ||
      (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
    out.insert(start, '"');
    out += '"';
  }
}

void appendValue(const QVariant& value, QByteArray& out) {
  const bool isList = value.typeId() == QMetaType::QStringList ||
                      (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
  if (!isList) {
    appendEscaped(valueText(value), out);
    return;
  }
  const QVariantList items = value.toList();
  // An empty list reads back as nothing at all, as QSettings writes it.
  if (items.isEmpty()) {
    out += "@Invalid()";
    return;
  }
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i != 0) {
      out += ", ";
    }
    appendEscaped(valueText(items[i]), out);
  }
}

}  // namespace

QByteArray iniText(const QVariantMap& values) {
  // Section by section: a key's first group names its section, and keys
  // without a group go to [General].
  QMap<QString, QVariantMap> sections;
  for (auto value = values.begin(); value != values.end(); ++value) {
    const qsizetype slash = value.key().indexOf(QLatin1Char('/'));
    if (slash < 0) {
      sections[QString()].insert(value.key(), value.value());
    } else {
      sections[value.key().left(slash)].insert(value.key().mid(slash + 1), value.value());
    }
  }
  QByteArray out;
  for (auto section = sections.begin(); section != sections.end(); ++section) {
    if (!out.isEmpty()) {
      out += '\n';
    }
    const QString& name = section.key();
    out += '[';
    if (name.isEmpty()) {
      out += "General";
    } else if (name.compare(QLatin1StringView("General"), Qt::CaseInsensitive) == 0) {
      out += '%' + escapedKey(name);  // a group of that name, not the keys without one
    } else {
      out += escapedKey(name);
    }
    out += "]\n";
    for (auto entry = section->begin(); entry != section->end(); ++entry) {
      out += escapedKey(entry.key());
      out += '=';
      appendValue(entry.value(), out);
      out += '\n';
    }
  }
  return out;
}

}  // namespace saikoro
