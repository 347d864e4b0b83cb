/*
 * Answers questions about one received request straight from its stored headers, query and body;
 * each call searches or parses afresh, so nothing is cached and the request stays as it arrived.
 */
#include "tests/destek/alinan_istek.h"

namespace tarvix::test {

QByteArray AlinanIstek::baslik(QByteArrayView ad) const {
    for (const auto &[anahtar, deger] : basliklar)
        if (QByteArrayView(anahtar).compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return {};
}

bool AlinanIstek::baslikVar(QByteArrayView ad) const {
    for (const auto &b : basliklar)
        if (QByteArrayView(b.first).compare(ad, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString AlinanIstek::sorguDegeri(const QString &ad) const {
    return sorgu.queryItemValue(ad, QUrl::FullyDecoded);
}

nlohmann::ordered_json AlinanIstek::json() const {
    // With exceptions off, a broken or empty body gives a discarded value instead of a throw; it
    // is swapped for null so callers never handle it.
    auto sonuc = nlohmann::ordered_json::parse(govde.cbegin(), govde.cend(), nullptr, false);
    return sonuc.is_discarded() ? nlohmann::ordered_json() : sonuc;
}

bool AlinanIstek::jsonMu() const {
    return !govde.isEmpty() && nlohmann::ordered_json::accept(govde.cbegin(), govde.cend());
}

QUrlQuery AlinanIstek::form() const {
    // QUrlQuery follows URLs, where "+" stays a plus; in a form it is a space.
    QByteArray metin = govde;
    // Must come before percent-decoding, so that an encoded plus survives: "a+b%2Bc" becomes
    // "a%20b%2Bc" and reads as "a b+c".
    metin.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(metin));
}

QString AlinanIstek::formDegeri(const QString &ad) const {
    return form().queryItemValue(ad, QUrl::FullyDecoded);
}

} // namespace tarvix::test
