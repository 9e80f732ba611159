/*
 * Draws random key texts from a byte generator that is passed in, so the encoding does not depend
 * on OpenSSL; construction and `invalidate` both use the OpenSSL one.
 */
#include "app/providers/shell/page_storage.h"

#include <QByteArray>

#include <openssl/rand.h>

namespace app::providers::shell {

namespace {
int secure_below_255() {
  unsigned char b = 255;
  // Draws again on 255, so each of the 255 values is equally likely.
  while (b == 255) {
    if (RAND_bytes(&b, 1) != 1) b = 0;
  }
  return b;
}
}  // namespace

QString page_storage_key(const std::function<int()>& random_below_255) {
  QByteArray bytes;
  for (int i = 0; i < 5; ++i) bytes.append(static_cast<char>(random_below_255()));
  // Five bytes are 40 bits, which fill seven Base64 characters and leave one for padding.
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

PageStorageKeyData::PageStorageKeyData(QObject* parent) : QObject(parent), key_(getRandString()) {}

QString PageStorageKeyData::getRandString() { return page_storage_key(secure_below_255); }

void PageStorageKeyData::invalidate() {
  key_ = getRandString();
  emit keyChanged();
}

}  // namespace app::providers::shell
