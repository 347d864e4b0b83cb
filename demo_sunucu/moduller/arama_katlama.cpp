/*
 * Folds the text and the query through one character table, then looks for each query word as a
 * substring, in any order.
 */
#include "demo_sunucu/moduller/arama_katlama.h"

#include <QStringList>

namespace tarvix::demo {

QString katla(const QString &metin) {
    // The letter at an index here becomes the one at the same index in kKarsilik, so both strings
    // must stay equally long.
    static const QString kHarfler = QStringLiteral("ıİIşŞğĞüÜöÖçÇâî");
    static const QString kKarsilik = QStringLiteral("iiissgguuoocc"
                                                    "ai");
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        const qsizetype i = kHarfler.indexOf(c);
        sonuc.append(i >= 0 ? kKarsilik.at(i) : c.toLower());
    }
    return sonuc;
}

bool eslesir(const QString &metin, const QString &sorgu) {
    const QString katli = katla(metin);
    const QStringList kelimeler = katla(sorgu).split(u' ', Qt::SkipEmptyParts);
    // Without this check a blank query would match every record.
    if (kelimeler.isEmpty())
        return false;
    for (const QString &kelime : kelimeler)
        if (!katli.contains(kelime))
            return false;
    return true;
}

} // namespace tarvix::demo
