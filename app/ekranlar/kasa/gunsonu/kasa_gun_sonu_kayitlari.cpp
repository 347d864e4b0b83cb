/*
 * Translates between the server's day-end JSON and the records the till works with. Reading is
 * lenient: many values are looked up under an English and a Turkish name, and several missing ones
 * get a value worked out from the others. Writing is strict: the close body carries rounded
 * amounts and leaves out optional keys that would say nothing.
 */
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_kayitlari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

KasaGunSonu KasaGunSonu::json(const Json &veri) {
    const Json m = azM(veri);
    const auto tutar = [&m](std::initializer_list<std::string_view> anahtarlar) {
        return ksD(ksIlk(m, anahtarlar));
    };
    KasaGunSonu g;
    g.satisAdedi = ksI(ksIlk(m, {"sale_count", "satis_sayisi", "satis_adedi"}));
    g.iadeAdedi = ksI(ksIlk(m, {"refund_count", "iade_sayisi"}));
    g.netToplam = tutar({"total", "toplam", "net_satis"});
    g.brutToplam = tutar({"gross", "brut_satis"});
    g.nakit = tutar({"cash", "nakit"});
    g.kart = tutar({"card", "kart"});
    g.yemekKarti = tutar({"yemek_karti"});
    g.havale = tutar({"transfer", "havale"});
    g.cari = tutar({"veresiye", "cari"});
    g.diger = tutar({"diger", "other"});
    g.iadeToplam = tutar({"refund", "iade", "iade_toplam"});
    // Falls back to the plain cash takings when the server sends no expected cash, so nakit has to
    // be read before this line.
    g.beklenenNakit = ksD(ksIlk(m, {"expected_cash", "beklenen_nakit"}), g.nakit);
    g.devredenNakit = tutar({"devreden_nakit"});
    g.kafeNakit = tutar({"kafe_nakit"});
    g.ilkZ = ksB(azAlan(m, "ilk_z"));
    g.kapsam = ksS(azAlan(m, "kapsam"));
    const Json donem = azM(azAlan(m, "donem"));
    g.donemTipi = ksS(azAlan(donem, "tip"));
    // A reply without a period type counts as the open period.
    if (g.donemTipi.isEmpty())
        g.donemTipi = QStringLiteral("acik");
    g.donemBaslangic = ksS(azAlan(donem, "baslangic"));
    const Json kasa = azM(azAlan(m, "kasa"));
    g.kasaAdi = ksS(azAlan(kasa, "ad"));
    g.kasaId = ksI(azAlan(kasa, "id"));
    // Set only when the server says something; otherwise the record keeps its own default instead
    // of turning into a plain no.
    if (const Json &k = azAlan(m, "kapatabilir"); !k.is_null())
        g.kapatabilir = ksB(k);
    const Json &hareket = azAlan(m, "hareket_var");
    // Without the server's flag the counts decide: 0 sales and 1 refund give 1 > 0, so a day with
    // nothing but refunds still has movement.
    g.hareketVar = hareket.is_null() ? g.satisAdedi + g.iadeAdedi > 0 : ksB(hareket);
    const Json son = azM(azAlan(m, "son_kapanis"));
    g.sonZNo = ksS(azAlan(son, "z_no"));
    g.sonZTarihi = ksS(azAlan(son, "tarih"));
    for (const Json &k : ksL(ksIlk(m, {"kullanicilar", "users"})))
        g.kullanicilar.append({.ad = ksS(ksIlk(k, {"kullanici_adi", "ad", "name"})),
                               .satis = ksD(azAlan(k, "satis")),
                               .iade = ksD(azAlan(k, "iade")),
                               .net = ksD(ksIlk(k, {"net", "total", "toplam"}))});
    return g;
}

// Gives nullopt for anything but a filled object, which lets KasaKapanisSonucu::json tell a
// missing close from one full of zeros.
std::optional<KasaKapanis> KasaKapanis::json(const Json &m) {
    if (!m.is_object() || m.empty())
        return std::nullopt;
    KasaKapanis k;
    k.zNo = ksS(azAlan(m, "z_no"));
    k.beklenenNakit = ksD(ksIlk(m, {"beklenen_nakit", "expected_cash"}));
    k.sayilanNakit = ksD(ksIlk(m, {"sayilan_nakit", "counted_cash"}));
    k.fark = ksD(ksIlk(m, {"fark", "difference"}));
    k.devredenNakit = ksD(azAlan(m, "devreden_nakit"));
    k.kafeNakit = ksD(ksIlk(m, {"kafe_nakit", "kafe_nakit_net"}));
    k.kasadaBirakilan = ksD(ksIlk(m, {"kasada_birakilan", "float"}));
    // When the amount taken out is not sent it is the count less what stays in the drawer: 1250.50
    // counted and 200 left give 1050.50. Both must be read above.
    k.kasadanAlinan = ksD(azAlan(m, "kasadan_alinan"), ksYuvarla(k.sayilanNakit - k.kasadaBirakilan));
    k.kapatan = ksS(ksIlk(m, {"kapatan", "user_name", "kullanici"}));
    k.tarih = ksS(ksIlk(m, {"tarih", "created_at", "zaman"}));
    return k;
}

KasaKapanisSonucu KasaKapanisSonucu::json(const Json &veri, const QString &mesaj) {
    const Json m = azM(veri);
    KasaKapanisSonucu s;
    // The close may sit under its own key or lie flat in the data object itself; the nested one
    // wins, and with neither an empty record is used.
    std::optional<KasaKapanis> k = KasaKapanis::json(ksIlk(m, {"kapanis", "closing"}));
    if (!k)
        k = KasaKapanis::json(m);
    s.kapanis = k.value_or(KasaKapanis{});
    s.z = azM(ksIlk(m, {"z", "z_raporu", "fis"}));
    const Json finans = azM(azAlan(m, "finans"));
    s.finansUyarisi = ksS(azAlan(finans, "uyari"));
    s.finansDurumu = ksS(azAlan(finans, "durum"));
    s.mesaj = mesaj.trimmed();
    return s;
}

Json ksKapanisGovdesi(std::optional<double> acilisNakdi, const QString &islemId, qint64 kasaId,
                      const QString &not_, double kasadaBirakilan, double sayilanNakit) {
    Json g = Json::object();
    g["islem_id"] = islemId.toStdString();
    if (kasaId > 0)
        g["kasa_id"] = kasaId;
    g["sayilan_nakit"] = ksYuvarla(sayilanNakit);
    // The test comes after rounding, so an amount that rounds to 0 is left out like a real 0. The
    // counted cash above is sent even when it is 0, because an empty drawer is a valid count.
    if (const double b = ksYuvarla(kasadaBirakilan); b > 0)
        g["kasada_birakilan"] = b;
    if (acilisNakdi) {
        if (const double a = ksYuvarla(*acilisNakdi); a > 0)
            g["acilis_nakdi"] = a;
    }
    if (const QString n = not_.trimmed(); !n.isEmpty())
        g["not"] = n.toStdString();
    return g;
}

} // namespace tarvix
