/*
 * Answers a repeated write from its stored record instead of running it again. tekrarsizYaz looks
 * the id up with tekrarKaydi, and for an unknown id calls uret and stores a success with
 * tekrarKaydet. Both work on the same document of DemoVeri, while idsizGovde gives the text by
 * which two bodies are compared.
 */
#include "demo_sunucu/demo_tekrar.h"

#include "demo_sunucu/demo_veri.h"

namespace tarvix::demo {

std::string idsizGovde(const Json &govde, const std::string &alan) {
    Json kopya = govde;
    if (kopya.is_object())
        kopya.erase(alan);
    return kopya.dump();
}

Json *tekrarKaydi(DemoVeri &veri, const QString &belge, const QString &id) {
    Json &kayitlar = veri.belge(belge);
    if (!kayitlar.is_object())
        return nullptr;
    const auto it = kayitlar.find(id.toStdString());
    // Points into the document itself, not to a copy.
    return it == kayitlar.end() ? nullptr : &*it;
}

void tekrarKaydet(DemoVeri &veri, const QString &belge, const QString &id, Json kayit) {
    Json &kayitlar = veri.belge(belge);
    // A new document comes from belge as null and has to become an object before an id can be set
    // in it.
    if (!kayitlar.is_object())
        kayitlar = Json::object();
    kayitlar[id.toStdString()] = std::move(kayit);
}

DemoYanit tekrarsizYaz(DemoVeri &veri, const TekrarKurali &kural, const QString &tur, const QString &id,
                       const DemoIstek &istek, const QString &mesaj, const std::function<DemoYanit()> &uret) {
    const std::string govde = idsizGovde(istek.govdeJson, kural.alan);
    if (const Json *kayit = tekrarKaydi(veri, kural.belge, id)) {
        const bool baskaTur = kayit->value("tur", std::string()) != tur.toStdString();
        const bool baskaGovde = kural.govdeyleKarsilastir && kayit->value("govde", std::string()) != govde;
        if (baskaTur || baskaGovde)
            return zarfHata(409, kural.cakismaMesaji, Json{{"code", kural.cakismaKodu.toStdString()}});
        Json yanit = kayit->value("yanit", Json());
        // The mark goes on a copy, so the stored answer stays as first given.
        if (kural.tekrarIsaretle && yanit.is_object())
            yanit["tekrar"] = true;
        return zarfBasari(yanit, mesaj);
    }
    DemoYanit yanit = uret();
    // After a refusal the id stays free, and the next attempt runs uret again.
    if (yanit.durum < 400 && yanit.govde.is_object() && yanit.govde.value("success", false))
        tekrarKaydet(
            veri, kural.belge, id,
            Json{{"tur", tur.toStdString()}, {"yanit", yanit.govde.value("data", Json())}, {"govde", govde}});
    return yanit;
}

} // namespace tarvix::demo
