#include "app/core/arama_normal.h"

#include <utility>

namespace tarvix {

namespace {

// Each letter that folds to another than its lower case, with what it folds to.
constexpr std::pair<char16_t, char16_t> kKatlamalar[] = {
    {u'ı', u'i'}, {u'İ', u'i'}, {u'I', u'i'}, {u'ş', u's'}, {u'Ş', u's'},
    {u'ğ', u'g'}, {u'Ğ', u'g'}, {u'ü', u'u'}, {u'Ü', u'u'}, {u'ö', u'o'},
    {u'Ö', u'o'}, {u'ç', u'c'}, {u'Ç', u'c'}, {u'â', u'a'}, {u'î', u'i'}};

QChar katla(QChar c) {
    for (const auto &[harf, katlanmis] : kKatlamalar)
        if (c.unicode() == harf)
            return katlanmis;
    return c.toLower();
}

} // namespace

QString aramaNormal(const QString &metin) {
    QString sonuc(metin.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < metin.size(); ++i)
        sonuc[i] = katla(metin[i]);
    return sonuc;
}

} // namespace tarvix
