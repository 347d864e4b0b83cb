#include "app/ekranlar/kasa/kasa_sepet.h"

#include "app/ekranlar/kasa/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_zaman.h"

namespace tarvix {

std::optional<KasaSepetSatiri> KasaSepetSatiri::json(const Json &deger) {
    const Json m = ksM(deger);
    KasaSepetSatiri s;
    s.urun = KasaUrun::json(ksM(m.value("urun", Json())));
    s.miktar = ksD(m.value("miktar", Json()));
    if (s.urun.id <= 0 || !(s.miktar > 0))
        return std::nullopt;
    s.anahtar = ksS(m.value("anahtar", Json()));
    if (s.anahtar.isEmpty())
        s.anahtar = QStringLiteral("s") + QString::number(s.urun.id);
    s.birim = ksS(m.value("birim", Json()));
    if (s.birim.isEmpty())
        s.birim = s.urun.satisBirimi.isEmpty() ? s.urun.birim : s.urun.satisBirimi;
    s.teraziBarkod = ksS(m.value("terazi_barkod", Json()));
    s.etiketTutar = ksDn(m.value("etiket_tutar", Json()));
    return s;
}

Json KasaSepetSatiri::toJson() const {
    Json j = Json::object();
    j["anahtar"] = anahtar.toStdString();
    j["urun"] = urun.toJson();
    j["miktar"] = miktar;
    j["birim"] = birim.toStdString();
    if (!teraziBarkod.isEmpty())
        j["terazi_barkod"] = teraziBarkod.toStdString();
    if (etiketTutar)
        j["etiket_tutar"] = *etiketTutar;
    return j;
}

KasaSepet KasaSepet::json(const Json &deger) {
    const Json m = ksM(deger);
    KasaSepet s;
    for (const Json &satir : ksL(m.value("satirlar", Json())))
        if (std::optional<KasaSepetSatiri> okunan = KasaSepetSatiri::json(satir))
            s.satirlar.append(std::move(*okunan));
    s.indirim = ksD(m.value("indirim", Json()));
    s.not_ = ksS(m.value("not", Json()));
    return s;
}

Json KasaSepet::toJson() const {
    Json satirlarJ = Json::array();
    for (const KasaSepetSatiri &s : satirlar)
        satirlarJ.push_back(s.toJson());
    Json j = Json::object();
    j["satirlar"] = std::move(satirlarJ);
    if (indirim > 0)
        j["indirim"] = indirim;
    if (!not_.isEmpty())
        j["not"] = not_.toStdString();
    return j;
}

std::optional<KasaBekleyenSepet> KasaBekleyenSepet::json(const Json &deger) {
    const Json m = ksM(deger);
    KasaBekleyenSepet b;
    b.sepet = KasaSepet::json(m.value("sepet", Json()));
    if (b.sepet.isEmpty())
        return std::nullopt;
    b.id = ksS(m.value("id", Json()));
    if (b.id.isEmpty())
        b.id = ksIslemIdUret();
    b.ad = ksS(m.value("ad", Json()));
    b.zaman = kasaZamanOku(ksS(m.value("zaman", Json()))).value_or(QDateTime::currentDateTime());
    return b;
}

Json KasaBekleyenSepet::toJson() const {
    Json j = Json::object();
    j["id"] = id.toStdString();
    j["ad"] = ad.toStdString();
    j["zaman"] = kasaZamanMetni(zaman).toStdString();
    j["sepet"] = sepet.toJson();
    return j;
}

} // namespace tarvix
