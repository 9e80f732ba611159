/*
 * Turns a list of links into one newline-framed message and reads it back from however many bytes
 * have arrived. The decoder keeps no state between calls, so its caller passes everything received
 * so far each time.
 */
#include "host/hand_off.h"

namespace host {

namespace {

// The count line holds at most this many digits (a message is 64 KiB at most).
constexpr qsizetype kMaxCountDigits = 5;

}  // namespace

QByteArray encode_hand_off(const QStringList& links) {
  QByteArray message = QByteArray::number(links.size()) + '\n';
  for (const QString& link : links) message += link.toUtf8().replace('\n', ' ') + '\n';
  return message;
}

std::expected<std::optional<QStringList>, QString> decode_hand_off(const QByteArray& received) {
  const qsizetype count_end = received.indexOf('\n');
  if (count_end < 0) {
    // With no line end yet, up to five bytes count as incomplete; a sixth shows that the count is
    // too long.
    if (received.size() > kMaxCountDigits) return std::unexpected(QStringLiteral("no link count"));
    return std::nullopt;
  }
  const QByteArray count_text = received.left(count_end);
  bool ok = !count_text.isEmpty() && count_text.size() <= kMaxCountDigits;
  // toLongLong would also take a sign or surrounding blanks, so each character is checked first.
  for (char c : count_text) ok = ok && c >= '0' && c <= '9';
  const qsizetype count = ok ? count_text.toLongLong() : -1;
  if (count < 0) return std::unexpected(QStringLiteral("no link count"));
  QStringList links;
  qsizetype at = count_end + 1;
  while (links.size() < count) {
    const qsizetype end = received.indexOf('\n', at);
    if (end < 0) return std::nullopt;
    links.push_back(QString::fromUtf8(received.mid(at, end - at)));
    at = end + 1;
  }
  if (at != received.size()) return std::unexpected(QStringLiteral("bytes after the links"));
  return links;
}

}  // namespace host
