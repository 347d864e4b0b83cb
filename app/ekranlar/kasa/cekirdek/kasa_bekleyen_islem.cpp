/*
 * Reads and writes the stored record of a pending transaction. json refuses a record whose id is
 * invalid, whose body is empty or whose two ids disagree, and otherwise returns a body that
 * carries the id itself, as KasaAktarim::idempotentYaz needs.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_bekleyen_islem.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_zaman.h"

namespace tarvix {

QString kasaBekleyenTurKelimesi(KasaBekleyenTur tur) {
    return tur == KasaBekleyenTur::iade ? QStringLiteral("iade") : QStringLiteral("kapanis");
}

std::optional<KasaBekleyenIslem> KasaBekleyenIslem::json(const Json &deger) {
    const Json m = azM(deger);
    const QString id = ksS(m.value("islem_id", Json()));
    if (!ksIslemIdGecerli(id))
        return std::nullopt;
    Json govde = azM(m.value("govde", Json()));
    if (govde.empty())
        return std::nullopt;
    const QString govdeId = ksS(govde.value("islem_id", Json()));
    // idempotentYaz takes the id from the body, so a differing one would send the write under
    // another transaction.
    if (!govdeId.isEmpty() && govdeId != id)
        return std::nullopt;
    if (govdeId.isEmpty()) {
        // The body's own empty or null "islem_id" is skipped in the copy; otherwise it would
        // overwrite the id just set.
        Json yeni = Json::object();
        yeni["islem_id"] = id.toStdString();
        for (auto it = govde.begin(); it != govde.end(); ++it)
            if (it.key() != "islem_id")
                yeni[it.key()] = it.value();
        govde = std::move(yeni);
    }
    KasaBekleyenIslem k;
    k.islemId = id;
    k.govde = std::move(govde);
    // An unreadable time does not reject the record; it takes the moment of reading instead.
    k.zaman = kasaZamanOku(ksS(m.value("zaman", Json()))).value_or(QDateTime::currentDateTime());
    k.tahminiToplam = ksD(m.value("tahmini_toplam", Json()));
    k.kalem = ksI(m.value("kalem", Json()));
    k.aciklama = ksS(m.value("aciklama", Json()));
    return k;
}

Json KasaBekleyenIslem::toJson() const {
    Json j = Json::object();
    j["islem_id"] = islemId.toStdString();
    j["govde"] = govde;
    j["zaman"] = kasaZamanMetni(zaman).toStdString();
    j["tahmini_toplam"] = tahminiToplam;
    j["kalem"] = kalem;
    if (!aciklama.isEmpty())
        j["aciklama"] = aciklama.toStdString();
    return j;
}

} // namespace tarvix
