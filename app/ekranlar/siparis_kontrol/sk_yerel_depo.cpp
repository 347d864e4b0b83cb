/*
 * Reads and writes one JSON file that holds the sound switch and one history block. Nothing is
 * cached: each getter parses the file anew, and each setter goes through oku(), changes its own
 * key and hands the whole object to yaz(). The clock is a parameter because the history is valid
 * only for the day it was saved.
 */
#include "app/ekranlar/siparis_kontrol/sk_yerel_depo.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDir>

namespace tarvix {

SkYerelDepo::SkYerelDepo(QString yol, Saat saat) : yol_(std::move(yol)), saat_(std::move(saat)) {
    if (!saat_)
        saat_ = [] {
            return QDateTime::currentDateTime();
        };
}

SkYerelDepo SkYerelDepo::varsayilan() {
    return SkYerelDepo(QDir(uygulamaVeriKlasoru()).filePath(QStringLiteral("siparis_kontrol.json")));
}

Json SkYerelDepo::oku() const {
    const DosyaIcerigi d = dosyaIcerigiOku(yol_);
    if (!d.var || !d.hata.isEmpty())
        return Json::object();
    // With exceptions off, damaged text yields a discarded value, which is not an object and so
    // ends as the empty one.
    Json j = Json::parse(d.icerik.toStdString(), nullptr, false);
    return j.is_object() ? j : Json::object();
}

bool SkYerelDepo::yaz(const Json &icerik) {
    const std::string metin = icerik.dump();
    return ozelDosyayaYaz(yol_, QByteArrayView(metin.data(), qsizetype(metin.size())));
}

bool SkYerelDepo::sesAcik() const {
    const Json j = oku();
    const auto it = j.find("ses_acik");
    // A missing key, the number 0 or the string "false" all leave the sound on.
    return !(it != j.end() && it->is_boolean() && !it->get<bool>());
}

void SkYerelDepo::sesAyarla(bool acik) {
    Json j = oku();
    j["ses_acik"] = acik;
    yaz(j);
}

QList<SkGecmisKaydi> SkYerelDepo::gecmisYukle(qint64 firma, qint64 kullanici) const {
    QList<SkGecmisKaydi> sonuc;
    const Json g = skM(azAlan(oku(), "gecmis"));
    // A history saved at 23:59 no longer matches at 00:00. It is only ignored here; the next save
    // replaces it.
    if (skMetin(g, "tarih") != skGun(saat_().date()) || skI(azAlan(g, "firma")) != firma ||
        skI(azAlan(g, "kullanici")) != kullanici)
        return sonuc;
    // An entry that cannot be read is skipped alone and the rest still load.
    for (const Json &m : skL(azAlan(g, "kayitlar")))
        if (std::optional<SkGecmisKaydi> k = SkGecmisKaydi::json(m))
            sonuc.append(std::move(*k));
    return sonuc;
}

bool SkYerelDepo::gecmisKaydet(const QList<SkGecmisKaydi> &kayitlar, qint64 firma, qint64 kullanici) {
    Json j = oku();
    Json liste = Json::array();
    for (const SkGecmisKaydi &k : kayitlar)
        liste.push_back(k.toJson());
    // The block is replaced whole, not merged, so another user's entries go with it.
    j["gecmis"] = Json{{"tarih", skGun(saat_().date()).toStdString()},
                       {"firma", firma},
                       {"kullanici", kullanici},
                       {"kayitlar", std::move(liste)}};
    return yaz(j);
}

} // namespace tarvix
