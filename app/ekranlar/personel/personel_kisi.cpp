/*
 * Turns the server's JSON about employees, their cards and the assets they hold into plain value
 * structs, with defaults for much of what is missing. The list readers build their rows through
 * the row's own json() and keep those with a positive id. PersonelListesi and PersonelKarti both
 * read people through PersonelSatiri::json(), so a change there reaches the list and the card
 * alike. Later fields lean on earlier ones: the KPIs need the rows and the total, and the card's
 * privacy flag needs the rights.
 */
#include "app/ekranlar/personel/personel_kisi.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_kimlikliler.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

QString ilk2(const Json &m, std::string_view a, std::string_view b) {
    return prIlk({&azAlan(m, a), &azAlan(m, b)});
}

// For quantities where an unreadable number may pass as 0; money fields call prDn() themselves and
// keep the empty optional.
double prD(const Json &v) {
    return prDn(v).value_or(0);
}

} // namespace

PersonelSatiri PersonelSatiri::json(const Json &m) {
    PersonelSatiri p;
    p.id = crI(azAlan(m, "id"));
    p.userId = prId(azAlan(m, "user_id"));
    // The login id is dropped when the account is said to be unlinked, even though user_id was
    // sent; without this key the id stays as read.
    if (m.is_object() && m.contains("hesap_bagli") && !crB(m["hesap_bagli"]))
        p.userId.reset();
    p.ad = prS(azAlan(m, "ad"));
    p.soyad = prS(azAlan(m, "soyad"));
    p.adSoyadMetni = prS(azAlan(m, "ad_soyad"));
    p.eposta = ilk2(m, "eposta", "email");
    p.telefon = prS(azAlan(m, "telefon"));
    p.sicilNo = ilk2(m, "sicil_no", "sicil");
    p.iseGiris = prS(azAlan(m, "ise_giris"));
    p.istenCikis = prS(azAlan(m, "isten_cikis"));
    const QString durum = prS(azAlan(m, "durum")).toLower();
    // Three spellings mean passive, compared in lower case; any other text, an empty one included,
    // counts as active, so durum holds one of two values.
    p.durum = durum == u"pasif" || durum == u"inactive" || durum == u"0" ? QStringLiteral("pasif")
                                                                         : QStringLiteral("aktif");
    p.departmanId = prId(azAlan(m, "departman_id"));
    p.pozisyonId = prId(azAlan(m, "pozisyon_id"));
    p.departman = prS(azAlan(m, "departman"));
    p.pozisyon = prS(azAlan(m, "pozisyon"));
    p.rol = prS(azAlan(m, "rol"));
    p.sonGiris = prS(azAlan(m, "son_giris"));
    p.hesapDurumu = prS(azAlan(m, "hesap_durumu"));
    p.sahip = crB(azAlan(m, "sahip"));
    p.kasa = crB(azAlan(m, "kasa"));
    return p;
}

QString PersonelSatiri::adSoyad() const {
    if (!adSoyadMetni.isEmpty())
        return adSoyadMetni;
    const QString birlesik = (ad + u' ' + soyad).trimmed();
    return birlesik.isEmpty() ? QStringLiteral("—") : birlesik;
}

PersonelListesi PersonelListesi::json(const Json &m) {
    PersonelListesi l;
    l.items = prKimlikliler<PersonelSatiri>(azAlan(m, "items"));
    // A total that was sent is taken even if it is 0; without one the rows kept above are counted,
    // after those without an id fell out.
    l.toplam = m.is_object() && m.contains("toplam") ? crI(m["toplam"]) : l.items.size();
    l.sayfa = prSayfaOku(azAlan(m, "sayfa"));
    const qint64 adet = crI(azAlan(m, "adet"));
    l.adet = adet > 0 ? int(adet) : 50;
    const Json &kpi = azAlan(m, "kpi");
    const auto kpiVar = [&kpi](const char *a) {
        return kpi.is_object() && kpi.contains(a);
    };
    l.kpiToplam = kpiVar("toplam") ? crI(kpi["toplam"]) : l.toplam;
    qint64 aktif = 0;
    for (const PersonelSatiri &p : l.items)
        aktif += p.durum == u"aktif";
    l.kpiAktif = kpiVar("aktif") ? crI(kpi["aktif"]) : aktif;
    // Derived last from the two figures above: a total of 12 with 9 active gives 3. If the active
    // count exceeds the total, the result stops at 0.
    l.kpiPasif = kpiVar("pasif") ? crI(kpi["pasif"]) : std::max<qint64>(0, l.kpiToplam - l.kpiAktif);
    l.izinler = PersonelIzinleri::oku(m);
    return l;
}

PersonelKarti PersonelKarti::json(const Json &veri) {
    const Json &kartAlani = azAlan(veri, "kart");
    const Json &oge = azAlan(veri, "item");
    // The card may come under kart, under item or as the answer itself, tried in that order. The
    // record summary, latest records and assets are read from veri, outside the card.
    const Json kart = kartAlani.is_object() ? kartAlani : oge.is_object() ? oge : prM(veri);
    PersonelKarti k;
    k.satir = PersonelSatiri::json(kart);
    k.tcNo = ilk2(kart, "tc_no", "tc_kimlik");
    k.iban = prS(azAlan(kart, "iban"));
    k.dogumTarihi = prS(azAlan(kart, "dogum_tarihi"));
    k.adres = prS(azAlan(kart, "adres"));
    k.acilDurum = prS(azAlan(kart, "acil_durum"));
    k.notlar = prS(azAlan(kart, "notlar"));
    k.izinler = PersonelIzinleri::oku(veri);
    if (!k.izinler)
        k.izinler = PersonelIzinleri::oku(kart);
    // Needs izinler settled first: without rights, or without maas, hidden is the default handed
    // to crB() below.
    const bool gizliVarsayilan = !k.izinler || !k.izinler->maas;
    const Json &gizli = crYoksa(kart, "kvkk_gizli", "kvkk_gizli");
    k.kvkkGizli = crB(gizli.is_null() ? azAlan(veri, "kvkk_gizli") : gizli, gizliVarsayilan);
    const Json &ozet = azAlan(veri, "kayit_ozeti");
    if (ozet.is_object())
        for (auto it = ozet.begin(); it != ozet.end(); ++it) {
            const Json v = prM(it.value());
            k.kayitOzeti.append(
                {QString::fromStdString(it.key()), {crI(azAlan(v, "toplam")), crI(azAlan(v, "bekleyen"))}});
        }
    k.sonKayitlar = prKimlikliler<KayitSatiri>(azAlan(veri, "son_kayitlar"));
    const Json &zimmet = azAlan(veri, "zimmet");
    // Without this object both asset fields stay empty; with deger_gizli set the count is filled
    // and the value is not.
    if (zimmet.is_object()) {
        k.aktifZimmet = crI(azAlan(zimmet, "aktif_kalem"));
        if (!crB(azAlan(zimmet, "deger_gizli")))
            k.zimmetDegeri = prDn(azAlan(zimmet, "toplam_deger"));
    }
    return k;
}

QDebug operator<<(QDebug d, const PersonelKarti &k) {
    // The national id, IBAN, birth date and address stay out of every log line.
    QDebugStateSaver kaydet(d);
    // The state saver puts the caller's spacing back on return, so nospace() does not leak into
    // the rest of its line.
    d.nospace() << "PersonelKarti(" << k.satir.id << ", " << k.satir.adSoyad() << ", " << k.satir.durum
                << ", kvkk_gizli=" << k.kvkkGizli << ")";
    return d;
}

PersonelZimmeti PersonelZimmeti::json(const Json &m) {
    PersonelZimmeti z;
    z.id = crI(azAlan(m, "id"));
    z.zimmetNo = prS(azAlan(m, "zimmet_no"));
    z.ad = prIlk({&azAlan(m, "kart_ad"), &azAlan(m, "urun"), &azAlan(m, "baslik"), &azAlan(m, "ad")});
    z.birim = prS(azAlan(m, "birim"));
    z.zimmetTarihi = prS(azAlan(m, "zimmet_tarihi"));
    z.durum = prS(azAlan(m, "durum"));
    if (z.durum.isEmpty())
        z.durum = QStringLiteral("aktif");
    z.miktar = prD(azAlan(m, "miktar"));
    z.gecikmis = crB(azAlan(m, "gecikmis"));
    return z;
}

PersonelZimmetListesi PersonelZimmetListesi::json(const Json &m) {
    PersonelZimmetListesi l;
    // The presence of items decides, even if it is empty; zimmetler is looked at when that key is
    // absent.
    const Json &kaynak = m.is_object() && m.contains("items") ? m["items"] : azAlan(m, "zimmetler");
    l.items = prKimlikliler<PersonelZimmeti>(kaynak);
    l.depoKisiAnahtar = ilk2(m, "depo_kisi_anahtar", "kisi_anahtar");
    return l;
}

ZimmetOzetSatiri ZimmetOzetSatiri::json(const Json &m) {
    return {.personelId = crI(azAlan(m, "personel_id")),
            .ad = prIlk({&azAlan(m, "ad_soyad"), &azAlan(m, "personel_ad"), &azAlan(m, "ad")}),
            .departman = prS(azAlan(m, "departman")),
            .aktifKalem = crI(azAlan(m, "aktif_kalem")),
            .toplamKalem = crI(azAlan(m, "toplam_kalem")),
            .gecikmis = crI(azAlan(m, "gecikmis")),
            .toplamDeger = prDn(azAlan(m, "toplam_deger"))};
}

ZimmetOzeti ZimmetOzeti::json(const Json &m) {
    ZimmetOzeti o;
    // These rows carry personelId instead of the id that prKimlikliler() tests, so the same filter
    // is written out here.
    for (const Json &e : prL(azAlan(m, "items")))
        if (ZimmetOzetSatiri s = ZimmetOzetSatiri::json(e); s.personelId > 0)
            o.items << s;
    o.personelDisiAktif = crI(azAlan(m, "personel_disi_aktif"));
    o.degerGizli = crB(azAlan(m, "deger_gizli"));
    return o;
}

} // namespace tarvix
