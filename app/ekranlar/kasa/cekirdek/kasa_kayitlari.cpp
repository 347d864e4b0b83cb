/*
 * Reads the server's JSON replies into the till's records, taking older or alternative key names
 * where several are listed. KasaBaslangic::json builds on the readers of the tills and the rights,
 * and leaves out list items that KasaTanim::json turns down. Where a missing key means something
 * other than false or zero, the code tests for its presence before converting the value.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// Null stays apart from false: none leaves the decision to the user's own record, while false is
// the server's refusal.
std::optional<bool> hak(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    const Json deger = ksIlk(m, anahtarlar);
    if (deger.is_null())
        return std::nullopt;
    return ksB(deger);
}

void onekleriEkle(QStringList &hedef, const Json &liste) {
    // Exactly two digits pass: "27" is kept, while "7" and "270" are skipped without affecting the
    // rest of the list.
    static const QRegularExpression kIkiRakam(QStringLiteral("^[0-9]{2}$"));
    if (!liste.is_array())
        return;
    for (const Json &e : liste)
        if (const QString t = ksS(e); kIkiRakam.match(t).hasMatch())
            hedef.append(t);
}

} // namespace

std::optional<KasaTanim> KasaTanim::json(const Json &m) {
    const qint64 id = ksI(ksIlk(m, {"id", "kasa_id"}));
    if (id < 1)
        return std::nullopt;
    KasaTanim k;
    k.id = id;
    k.ad = ksS(ksIlk(m, {"ad", "name", "kasa_adi", "title"}));
    if (k.ad.isEmpty())
        k.ad = QStringLiteral("Kasa #") + QString::number(id);
    k.varsayilan = ksB(azAlan(m, "varsayilan"));
    return k;
}

std::optional<KasaSunucuYetki> KasaSunucuYetki::json(const Json &yetkiler) {
    if (!yetkiler.is_object())
        return std::nullopt;
    KasaSunucuYetki y;
    y.satis = hak(yetkiler, {"sell", "satis", "cash.sell"});
    y.iade = hak(yetkiler, {"refund", "iade", "cash.refund"});
    y.gunSonu = hak(yetkiler, {"day_close", "gun_sonu", "cash.day_close"});
    y.rapor = hak(yetkiler, {"reports", "rapor", "cash.reports"});
    y.yonetim = hak(yetkiler, {"manage", "yonetim", "cash.manage"});
    return y;
}

KasaBaslangic KasaBaslangic::json(const Json &veri) {
    KasaBaslangic b;
    const Json kullanici = azM(azAlan(veri, "kullanici"));
    // A missing key counts as true; just a value that is sent and reads as false clears the flag.
    b.pinTanimli = !kullanici.contains("pin_tanimli") || ksB(kullanici["pin_tanimli"]);
    b.yetkiler = KasaSunucuYetki::json(azAlan(veri, "yetkiler"));
    for (const Json &m : ksL(azAlan(veri, "kasalar")))
        if (auto k = KasaTanim::json(m))
            b.kasalar.append(*k);
    b.varsayilanKasaId = ksI(azAlan(veri, "varsayilan_kasa_id"));
    // Without a usable id from the server, the first till marked as default is taken, else the
    // first in the list, else 0. With tills 4 and 7 and the mark on 7 the result is 7; with no
    // mark it is 4.
    if (b.varsayilanKasaId < 1) {
        b.varsayilanKasaId = b.kasalar.isEmpty() ? 0 : b.kasalar.first().id;
        for (const KasaTanim &k : b.kasalar)
            if (k.varsayilan) {
                b.varsayilanKasaId = k.id;
                break;
            }
    }
    const Json kurallar = azM(azAlan(veri, "satis_kurallari"));
    onekleriEkle(b.teraziOnekleri, azAlan(kurallar, "terazi_agirlik_onekleri"));
    onekleriEkle(b.teraziOnekleri, azAlan(kurallar, "terazi_tutar_onekleri"));
    const Json fis = azM(azAlan(veri, "fis_ayarlari"));
    b.otomatikYazdir = !fis.contains("autoPrint") || ksB(fis["autoPrint"]);
    return b;
}

KasaUrunSayfasi KasaUrunSayfasi::json(const Json &veri) {
    KasaUrunSayfasi s;
    // A bare list carries no version or page data, so it counts as the full listing with no
    // further page.
    if (veri.is_array()) {
        s.urunler = ksL(veri);
        s.tam = true;
        return s;
    }
    const Json m = azM(veri);
    s.urunler = ksL(m.contains("items") ? m["items"] : azAlan(m, "urunler"));
    s.surum = ksS(ksIlk(m, {"surum", "version"}));
    const qint64 sayfa = ksI(ksIlk(m, {"sayfa", "page"}), 1);
    const qint64 sayfaSayisi = ksI(ksIlk(m, {"sayfa_sayisi", "page_count"}), 0);
    const Json &silinen = m.contains("silinen") ? m["silinen"] : azAlan(m, "deleted");
    if (silinen.is_array())
        for (const Json &e : silinen)
            if (const qint64 id = ksI(e); id >= 1)
                s.silinen.append(id);
    // Any one of the three signs is enough. Page 2 of 5 means more follow, page 5 of 5 does not; a
    // missing page counts as 1, and a missing page count decides nothing.
    s.devam =
        ksB(ksIlk(m, {"devam"})) || ksB(ksIlk(m, {"has_more"})) || (sayfaSayisi >= 1 && sayfa < sayfaSayisi);
    // Full only when the server sends "delta" and it reads as false; a reply without the key is
    // treated as changes.
    s.tam = m.contains("delta") && !ksB(m["delta"]);
    // The total stays none when absent, so it differs from a sent 0. The test also guards the
    // lookup below, since operator[] on a const object needs an existing key.
    if (!ksS(azAlan(m, "toplam")).isEmpty())
        s.toplam = ksI(m["toplam"]);
    return s;
}

// A reply that names no kind is accepted for whichever kind was asked.
bool KasaIslemDurumu::tamamlandiMi(const QString &beklenenTur) const {
    return tamamlandi && (tur.isEmpty() || tur == beklenenTur);
}

KasaIslemDurumu KasaIslemDurumu::json(const Json &veri) {
    KasaIslemDurumu d;
    d.tamamlandi = ksS(azAlan(veri, "durum")) == u"tamamlandi";
    d.tur = ksS(azAlan(veri, "tur"));
    d.satisId = ksI(azAlan(veri, "satis_id"));
    d.yanit = azM(azAlan(veri, "yanit"));
    return d;
}

} // namespace tarvix
