/*
 * Turns the server's JSON answers into plain values: an account row, a page of rows and the
 * summary counts. Where a key is missing, the readers fall back on another key or derive the
 * value, as with the page count and the passive count. A page reads its rows first, because its
 * total may have to come from the number of rows kept.
 */
#include "app/ekranlar/cari/cari_liste_veri.h"

#include "app/core/tr_bicim.h"

#include <cmath>

namespace tarvix {

namespace {

bool var(const Json &m, const char *anahtar) {
    return m.is_object() && m.contains(anahtar);
}

// The key's value when present, else the other's.
qint64 yadaI(const Json &m, const char *a, const char *b) {
    return crI(var(m, a) ? m[a] : azAlan(m, b));
}

} // namespace

CariSatiri CariSatiri::json(const Json &girdi) {
    const Json m = azM(girdi);
    CariSatiri s;
    s.ham = m;
    s.id = crI(azAlan(m, "id"));
    s.baslik = crS(azAlan(m, "baslik"));
    s.unvan = crS(azAlan(m, "unvan"));
    s.cariTipi = cariTipNormal(crS(azAlan(m, "cari_tipi")));
    s.cariKodu = crS(azAlan(m, "cari_kodu"));
    s.telefon = crIlk(m, {"telefon", "cep_telefonu", "sabit_telefon"});
    s.eposta = crIlk(m, {"email", "eposta"});
    s.vergiNo = crS(azAlan(m, "vergi_no"));
    // The opening balance stands in only when "bakiye" is absent; a balance sent as zero stays
    // zero.
    s.bakiye = crD(var(m, "bakiye") ? m["bakiye"] : azAlan(m, "acilis_bakiyesi"));
    s.aktif = crAktif(azAlan(m, "durum"));
    s.pasifFatura30g = crI(azAlan(m, "pasif_fatura_30g"));
    return s;
}

QString CariSatiri::ad() const {
    for (const QString &s : {baslik, unvan, crS(azAlan(ham, "ad")), crS(azAlan(ham, "adi_soyadi"))})
        if (!s.isEmpty())
            return s;
    return QStringLiteral("—");
}

QString CariSatiri::altUnvan() const {
    return !unvan.isEmpty() && unvan != ad() ? unvan : QString();
}

CariListe CariListe::json(const Json &m, int sayfaBoyutu) {
    CariListe l;
    for (const Json &e : crL(azAlan(m, "items"))) {
        CariSatiri s = CariSatiri::json(e);
        // An entry whose id is not above zero is dropped, so a page can hold fewer rows than the
        // answer listed.
        if (s.id > 0)
            l.satirlar << std::move(s);
    }
    l.sayfa = azSayfa(azAlan(m, "sayfa"));
    l.toplam = var(m, "toplam") ? crI(m["toplam"]) : l.satirlar.size();
    const qint64 boyut = crI(azAlan(m, "sayfa_boyutu"));
    l.sayfaBoyutu = boyut > 0 ? int(std::min<qint64>(boyut, 1'000'000)) : std::max(1, sayfaBoyutu);
    const qint64 sayfalar = crI(azAlan(m, "sayfa_sayisi"));
    // Without a page count it is the total divided by the page size, rounded up: 51 accounts at 25
    // a page give (51 + 24) / 25 = 3. An empty list still has one page.
    if (sayfalar >= 1)
        l.sayfaSayisi = int(std::min<qint64>(sayfalar, 1'000'000'000));
    else
        l.sayfaSayisi =
            int(std::clamp<qint64>((l.toplam + l.sayfaBoyutu - 1) / l.sayfaBoyutu, 1, 1'000'000'000));
    return l;
}

CariOzet CariOzet::json(const Json &m) {
    CariOzet o;
    o.toplam = yadaI(m, "tum_toplam", "toplam");
    o.aktif = yadaI(m, "aktif", "toplam");
    // When absent it is the rest, never below zero: 120 in all with 90 active gives 30.
    o.pasif = var(m, "pasif") ? crI(m["pasif"]) : std::max<qint64>(0, o.toplam - o.aktif);
    o.musteri = yadaI(m, "tum_musteri", "musteri");
    o.tedarikci = yadaI(m, "tum_tedarikci", "tedarikci");
    o.herIkisi = crI(azAlan(m, "her_ikisi"));
    o.net = crD(azAlan(m, "net"));
    o.alacak = crD(azAlan(m, "alacak"));
    o.borc = crD(azAlan(m, "borc"));
    o.bakiyeVar = var(m, "net") || var(m, "alacak") || var(m, "borc");
    return o;
}

int CariOzet::aktifYuzde() const {
    if (toplam < 1)
        return 0;
    return int(std::round(double(aktif) * 100.0 / double(toplam)));
}

} // namespace tarvix
