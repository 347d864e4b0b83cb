/*
 * Builds the staff module's value structs from parsed JSON and derives a few labels and choices
 * from them. The object readers accept alternative key names for the same value, and the two
 * aggregates, PersonelSecenekleri and DepartmanListesi, fill their lists by giving prKimlikliler
 * the element type, which brings it back to that type's own json(). Values the server may leave
 * out stay as empty optionals, and later methods such as kilitNedeni() and pozisyonlarIcin()
 * decide by whether they are set.
 */
#include "app/ekranlar/personel/personel_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/personel/personel_kimlikliler.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

OdemeHesabi OdemeHesabi::json(const Json &m) {
    OdemeHesabi h;
    h.id = crI(azAlan(m, "id"));
    h.ad = crIlk(m, {"ad", "hesap_adi", "name"});
    h.tip = crIlk(m, {"tip", "tur"}).toLower();
    const Json &bakiye = azAlan(m, "bakiye");
    // Left unset when the server sends no balance, so an unknown balance is not shown as zero.
    if (!bakiye.is_null())
        h.bakiye = crD(bakiye);
    return h;
}

QString OdemeHesabi::etiket() const {
    if (tip.isEmpty())
        return ad;
    // json() lower-cased the kind, so "KASA" matches here too. A kind outside the three is shown
    // as it came: "Ana" with "kredi" gives "Ana · kredi".
    const QString tur = tip == u"kasa"    ? QStringLiteral("Kasa")
                        : tip == u"banka" ? QStringLiteral("Banka")
                        : tip == u"pos"   ? QStringLiteral("POS")
                                          : tip;
    return ad + QStringLiteral(" · ") + tur;
}

QList<OdemeHesabi> odemeHesaplariOku(const Json &liste) {
    return prKimlikliler<OdemeHesabi>(liste);
}

IdAdSecenegi IdAdSecenegi::json(const Json &m) {
    return {.id = crI(azAlan(m, "id")),
            .ad = prIlk({&azAlan(m, "ad"), &azAlan(m, "name")}),
            .departmanId = prId(azAlan(m, "departman_id"))};
}

PersonelSecenegi PersonelSecenegi::json(const Json &m) {
    PersonelSecenegi p;
    p.id = crI(azAlan(m, "id"));
    p.ad = prIlk({&azAlan(m, "ad_soyad"), &azAlan(m, "ad")});
    // trimmed() drops the joining space when one part is empty, and leaves the name empty when
    // both are.
    if (p.ad.isEmpty())
        p.ad = (prS(azAlan(m, "ad")) + u' ' + prS(azAlan(m, "soyad"))).trimmed();
    p.sicil = prIlk({&azAlan(m, "sicil"), &azAlan(m, "sicil_no")});
    const QString durum = prS(azAlan(m, "durum"));
    // A person without a status counts as active. The comparison is exact, and any other word,
    // such as "pasif", makes the person inactive.
    p.aktif = durum.isEmpty() || durum == u"aktif" || durum == u"active" || durum == u"1";
    return p;
}

namespace {

// The fallback replaces an empty list as a whole and is never merged: one entry from the server is
// enough to keep all the built-in ones out.
PrSozluk sozlukYoksa(const Json &v, std::initializer_list<std::pair<const char *, const char *>> yedek) {
    PrSozluk s = prSozluk(v);
    if (s.isEmpty())
        for (const auto &[k, e] : yedek)
            s.append({QString::fromUtf8(k), QString::fromUtf8(e)});
    return s;
}

} // namespace

PersonelSecenekleri PersonelSecenekleri::json(const Json &m) {
    PersonelSecenekleri s;
    s.personeller = prKimlikliler<PersonelSecenegi>(azAlan(m, "personeller"));
    s.departmanlar = prKimlikliler<IdAdSecenegi>(azAlan(m, "departmanlar"));
    s.pozisyonlar = prKimlikliler<IdAdSecenegi>(azAlan(m, "pozisyonlar"));
    const Json &turler = azAlan(m, "turler");
    if (turler.is_object())
        for (auto it = turler.begin(); it != turler.end(); ++it)
            if (it.key() != "asset")
                s.turler << KayitTuru::json(QString::fromStdString(it.key()), prM(it.value()));
    // Built-in types are appended only where the server sent none with that key, so the server's
    // version wins. If it sends "leave" alone, that one stays and the other built-ins follow it.
    for (const KayitTuru &y : KayitTuru::yerlesikler()) {
        bool var = false;
        for (const KayitTuru &t : s.turler)
            var = var || t.anahtar == y.anahtar;
        if (!var)
            s.turler << y;
    }
    s.izinTurleri = sozlukYoksa(azAlan(m, "izin_turleri"), {{"yillik", "Yıllık İzin"},
                                                            {"mazeret", "Mazeret İzni"},
                                                            {"rapor", "Sağlık Raporu"},
                                                            {"ucretsiz", "Ücretsiz İzin"},
                                                            {"diger", "Diğer"}});
    s.cihazTurleri =
        sozlukYoksa(azAlan(m, "cihaz_turleri"),
                    {{"attendance", "Mesai Takip"}, {"access", "Geçiş Kontrol"}, {"other", "Diğer"}});
    s.cihazDurumlari = sozlukYoksa(azAlan(m, "cihaz_durumlari"),
                                   {{"active", "Aktif"}, {"inactive", "Pasif"}, {"maintenance", "Bakımda"}});
    // Unset means that neither key came, which is different from a list that came empty.
    if (const Json &h = crYoksa(m, "odeme_hesaplari", "finans_hesaplar"); !h.is_null())
        s.odemeHesaplari = odemeHesaplariOku(h);
    s.izinler = PersonelIzinleri::oku(m);
    return s;
}

KayitTuru PersonelSecenekleri::tur(const QString &kod) const {
    for (const KayitTuru &t : turler)
        if (t.anahtar == kod)
            return t;
    if (std::optional<KayitTuru> y = KayitTuru::yerlesik(kod))
        return *y;
    // The dereference relies on "leave" being a built-in type; removing it there would make this
    // undefined behaviour for an unknown code.
    return *KayitTuru::yerlesik(QStringLiteral("leave"));
}

QList<IdAdSecenegi> PersonelSecenekleri::pozisyonlarIcin(qint64 departmanId) const {
    if (departmanId < 1)
        return pozisyonlar;
    QList<IdAdSecenegi> sonuc;
    // For department 5, a position of department 3 is left out, while one without a department is
    // offered for both.
    for (const IdAdSecenegi &p : pozisyonlar)
        if (!p.departmanId || *p.departmanId == departmanId)
            sonuc << p;
    return sonuc;
}

Departman Departman::json(const Json &m) {
    Departman d;
    d.id = crI(azAlan(m, "id"));
    d.ad = prIlk({&azAlan(m, "ad"), &azAlan(m, "name")});
    d.yoneticiAd = prS(azAlan(m, "yonetici_ad"));
    d.yoneticiId = prId(azAlan(m, "yonetici_id"));
    d.personelSayisi = crI(azAlan(m, "personel_sayisi"));
    d.pasifPersonelSayisi = crI(azAlan(m, "pasif_personel_sayisi"));
    d.pozisyonSayisi = crI(azAlan(m, "pozisyon_sayisi"));
    // The key is checked first because operator[] on a const object must not be given a missing
    // key. Unset also tells kilitNedeni() to judge by the counts instead.
    if (m.is_object() && m.contains("silinebilir"))
        d.silinebilir = crB(m["silinebilir"]);
    d.silmeEngeli = prIlk({&azAlan(m, "silme_engeli"), &azAlan(m, "silme_nedeni")});
    return d;
}

QString Departman::kilitNedeni() const {
    // The server's own answer outranks the counts: a false locks the department even when all
    // three are 0.
    const bool serbest =
        silinebilir ? *silinebilir : personelSayisi + pasifPersonelSayisi + pozisyonSayisi == 0;
    if (serbest)
        return {};
    if (!silmeEngeli.isEmpty())
        return silmeEngeli;
    QStringList parcalar;
    if (personelSayisi > 0)
        parcalar << QStringLiteral("%1 aktif personel").arg(personelSayisi);
    if (pasifPersonelSayisi > 0)
        parcalar << QStringLiteral("%1 pasif personel").arg(pasifPersonelSayisi);
    if (pozisyonSayisi > 0)
        parcalar << QStringLiteral("%1 pozisyon").arg(pozisyonSayisi);
    // Reached when the server refuses the delete but gives neither a reason nor a count above 0.
    if (parcalar.isEmpty())
        return QStringLiteral("Bağlı kayıtlar var.");
    // With 3 active people and 1 position: "Bağlı: 3 aktif personel, 1 pozisyon. Önce başka
    // departmana taşıyın."
    return QStringLiteral("Bağlı: ") + parcalar.join(QStringLiteral(", ")) +
           QStringLiteral(". Önce başka departmana taşıyın.");
}

DepartmanListesi DepartmanListesi::json(const Json &m) {
    DepartmanListesi l;
    l.items = prKimlikliler<Departman>(azAlan(m, "items"));
    l.izinler = PersonelIzinleri::oku(m);
    return l;
}

} // namespace tarvix
