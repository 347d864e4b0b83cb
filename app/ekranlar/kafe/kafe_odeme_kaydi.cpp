/*
 * Converts the pending-payment record to and from JSON and moves it through the cafe file helpers.
 * toJson and json must use the same four keys, or a stored payment is not recognised after a
 * restart.
 */
#include "app/ekranlar/kafe/kafe_odeme_kaydi.h"

#include "app/ekranlar/kafe/kafe_dosya.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QDir>

namespace tarvix {

std::optional<KafeOdemeKaydi> KafeOdemeKaydi::json(const Json &m) {
    if (!m.is_object())
        return std::nullopt;
    KafeOdemeKaydi k;
    k.adisyonId = ksI(m.value("adisyon_id", Json()));
    k.istekId = ksS(m.value("istek_id", Json()));
    const Json govde = m.value("govde", Json());
    // The {} that kafeOdemeKaydiYaz stores for a settled payment has no govde object, so it also
    // ends here as no record.
    if (k.adisyonId < 1 || !ksIslemIdGecerli(k.istekId) || !govde.is_object())
        return std::nullopt;
    k.govde = govde;
    // The time is not checked: unreadable text gives an invalid QDateTime and the record still
    // counts.
    k.zaman = QDateTime::fromString(ksS(m.value("zaman", Json())), Qt::ISODate);
    return k;
}

Json KafeOdemeKaydi::toJson() const {
    Json m = Json::object();
    m["adisyon_id"] = adisyonId;
    m["istek_id"] = istekId.toStdString();
    m["govde"] = govde;
    m["zaman"] = zaman.toString(Qt::ISODate).toStdString();
    return m;
}

// Firm and user are part of the name, so two users of one computer do not overwrite each other's
// record.
QString kafeOdemeKaydiYolu(const QString &klasor, qint64 firma, qint64 kullanici) {
    return QDir(klasor).filePath(QStringLiteral("bekleyen_kafe_odeme_%1_%2.json").arg(firma).arg(kullanici));
}

std::optional<KafeOdemeKaydi> kafeOdemeKaydiOku(const QString &yol) {
    const std::optional<Json> m = kafeDosyasiniOku(yol, QStringLiteral("[kafe-pos] bekleyen ödeme "));
    return m ? KafeOdemeKaydi::json(*m) : std::nullopt;
}

QCoro::Task<> kafeOdemeKaydiYaz(QString yol, std::optional<KafeOdemeKaydi> kayit) {
    // {} rather than no file: a later read finds the record gone, never a half-removed one.
    Json nesne = kayit ? kayit->toJson() : Json::object();
    co_await kafeDosyasiniYaz(std::move(yol), std::move(nesne), QStringLiteral("[kafe-pos] bekleyen ödeme "));
}

} // namespace tarvix
