#include "app/core/arama_normal.h"

namespace tarvix {

namespace {

QChar katla(QChar c) {
    switch (c.unicode()) {
    case u'ı':
    case u'İ':
    case u'I':
        return u'i';
    case u'ş':
    case u'Ş':
        return u's';
    case u'ğ':
    case u'Ğ':
        return u'g';
    case u'ü':
    case u'Ü':
        return u'u';
    case u'ö':
    case u'Ö':
        return u'o';
    case u'ç':
    case u'Ç':
        return u'c';
    case u'â':
        return u'a';
    case u'î':
        return u'i';
    default:
        return c.toLower();
    }
}

} // namespace

QString aramaNormal(const QString &metin) {
    QString sonuc(metin.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < metin.size(); ++i)
        sonuc[i] = katla(metin[i]);
    return sonuc;
}

} // namespace tarvix
