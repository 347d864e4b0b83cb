#include "app/ekranlar/cari/cari_secenek_veri.h"

#include "app/ekranlar/cari/cari_bicim.h"
#include "app/ekranlar/cari/cari_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

QList<CariSecenek> secenekler(const Json &v) {
    QList<CariSecenek> sonuc;
    for (const Json &m : crL(v)) {
        const QString kod = crS(crAlan(m, "kod"));
        if (kod.isEmpty())
            continue;
        sonuc << CariSecenek{kod, crIlk(m, {"ad", "kod"})};
    }
    return sonuc;
}

// Every element of a list as text, empty ones left out; none for anything but a list.
QStringList metinler(const Json &v) {
    QStringList sonuc;
    if (v.is_array())
        for (const Json &e : v)
            if (const QString t = crS(e); !t.isEmpty())
                sonuc << t;
    return sonuc;
}

QList<SiniflandirmaSatiri> siniflar(const Json &v, int yuva) {
    QList<SiniflandirmaSatiri> sonuc;
    for (const Json &m : crL(v)) {
        SiniflandirmaSatiri s = SiniflandirmaSatiri::json(m, yuva);
        if (s.id > 0)
            sonuc << std::move(s);
    }
    return sonuc;
}

} // namespace

FinansHesabi FinansHesabi::json(const Json &m) {
    return {.id = crI(crAlan(m, "id")),
            .ad = crIlk(m, {"ad", "hesap_adi"}),
            .tur = crS(crAlan(m, "tur")),
            .varsayilan = crB(crAlan(m, "varsayilan"))};
}

QString FinansHesabi::etiket() const {
    const QString t = tur.toLower();
    const QString kelime = t == u"kasa"    ? QStringLiteral("Kasa")
                           : t == u"banka" ? QStringLiteral("Banka")
                           : t == u"pos"   ? QStringLiteral("POS")
                                           : t;
    return kelime.isEmpty() ? ad : ad + QStringLiteral(" · ") + kelime;
}

SiniflandirmaSatiri SiniflandirmaSatiri::json(const Json &m, int yuva) {
    SiniflandirmaSatiri s;
    s.id = crI(crAlan(m, "id"));
    const qint64 tip = crI(crAlan(m, "tip"));
    s.tip = tip > 0 ? int(std::min<qint64>(tip, 1000)) : yuva;
    s.baslik = crS(crAlan(m, "baslik"));
    s.genel = crB(crAlan(m, "genel"));
    s.duzenlenebilir = !s.genel && crB(crAlan(m, "duzenlenebilir"), !s.genel);
    return s;
}

SiniflandirmaListesi SiniflandirmaListesi::json(const Json &m) {
    return {.tip1 = siniflar(crAlan(m, "tip1"), 1), .tip2 = siniflar(crAlan(m, "tip2"), 2)};
}

CariFormSecenekleri CariFormSecenekleri::json(const Json &m) {
    CariFormSecenekleri f;
    f.tipler = secenekler(crAlan(m, "tipler"));
    if (f.tipler.isEmpty())
        f.tipler = {{QStringLiteral("musteri"), QStringLiteral("Müşteri")},
                    {QStringLiteral("tedarikci"), QStringLiteral("Tedarikçi")},
                    {QStringLiteral("her_ikisi"), QStringLiteral("Her İkisi")}};
    f.paraBirimleri = secenekler(crAlan(m, "para_birimleri"));
    if (f.paraBirimleri.isEmpty())
        f.paraBirimleri = {{QStringLiteral("TRY"), QStringLiteral("TL (₺)")},
                           {QStringLiteral("USD"), QStringLiteral("USD ($)")},
                           {QStringLiteral("EUR"), QStringLiteral("EUR (€)")},
                           {QStringLiteral("GBP"), QStringLiteral("GBP (£)")}};
    for (CariSecenek &s : f.paraBirimleri)
        s.kod = paraBirimiNormal(s.kod);
    f.siniflandirma = SiniflandirmaListesi::json(crM(crAlan(m, "siniflandirma")));
    for (const Json &k : crL(crAlan(m, "kullanicilar")))
        if (auto ref = CariRef::oku(k))
            f.kullanicilar << *ref;
    f.hesapYetkisi = crB(crAlan(m, "hesap_yetkisi"));
    f.efaturaSorguAktif = crB(crAlan(m, "efatura_sorgu_aktif"));
    if (f.hesapYetkisi)
        for (const Json &h : crL(crYoksa(m, "finans_hesaplar", "finans_hesaplari")))
            if (FinansHesabi hesap = FinansHesabi::json(h); hesap.id > 0)
                f.finansHesaplari << std::move(hesap);
    return f;
}

HareketTuru HareketTuru::json(const Json &m) {
    return {.kod = crS(crAlan(m, "kod")),
            .etiket = crIlk(m, {"etiket", "kod"}),
            .yon = crS(crAlan(m, "yon")),
            .hesabaIslenir = crB(crAlan(m, "hesaba_islenir"))};
}

HareketSozlugu HareketSozlugu::json(const Json &m) {
    HareketSozlugu s;
    for (const Json &t : crL(crAlan(m, "turler")))
        if (HareketTuru tur = HareketTuru::json(t); !tur.kod.isEmpty())
            s.turler << std::move(tur);
    if (s.turler.isEmpty())
        s.turler = {
            {QStringLiteral("tahsilat"), QStringLiteral("Tahsilat"), QStringLiteral("alacak"), true},
            {QStringLiteral("odeme"), QStringLiteral("Ödeme"), QStringLiteral("borc"), true},
            {QStringLiteral("borc_fisi"), QStringLiteral("Borç Fişi"), QStringLiteral("borc"), false},
            {QStringLiteral("alacak_fisi"), QStringLiteral("Alacak Fişi"), QStringLiteral("alacak"), false}};
    s.odemeYontemleri = metinler(crAlan(m, "odeme_yontemleri"));
    if (s.odemeYontemleri.isEmpty())
        s.odemeYontemleri = {QStringLiteral("nakit"), QStringLiteral("havale"), QStringLiteral("kart"),
                             QStringLiteral("cek"),   QStringLiteral("senet"),  QStringLiteral("diger")};
    return s;
}

std::optional<HareketTuru> HareketSozlugu::tur(const QString &kod) const {
    for (const HareketTuru &t : turler)
        if (t.kod == kod)
            return t;
    return std::nullopt;
}

SilmeEngelleri SilmeEngelleri::oku(const Json &m) {
    SilmeEngelleri e;
    e.pasif = crB(crAlan(m, "pasif"));
    e.fatura = crI(crAlan(m, "fatura"));
    e.hareket = crI(crAlan(m, "hareket"));
    e.teklif = crI(crAlan(m, "teklif"));
    const Json diger = crM(crAlan(m, "diger"));
    for (auto it = diger.begin(); it != diger.end(); ++it)
        if (const qint64 adet = crI(it.value()); adet >= 1)
            e.diger.append({QString::fromStdString(it.key()), adet});
    e.nedenler = metinler(crAlan(m, "nedenler"));
    const bool varsayilan = e.pasif && e.fatura == 0 && e.hareket == 0 && e.teklif == 0 && e.diger.isEmpty();
    e.silinebilir = crB(crAlan(m, "silinebilir"), varsayilan);
    return e;
}

bool SilmeEngelleri::engelVar() const {
    return fatura >= 1 || hareket >= 1 || teklif >= 1 || !diger.isEmpty();
}

QStringList SilmeEngelleri::maddeler() const {
    QStringList sonuc;
    if (fatura > 0)
        sonuc << QString::number(fatura) + QStringLiteral(" fatura");
    if (hareket > 0)
        sonuc << QString::number(hareket) + QStringLiteral(" cari hareketi (tahsilat/ödeme/fiş)");
    if (teklif > 0)
        sonuc << QString::number(teklif) + QStringLiteral(" teklif (çöp kutusundakiler dahil)");
    for (const auto &[tablo, adet] : diger)
        sonuc << QString::number(adet) + u' ' + tabloEtiketi(tablo) + QStringLiteral(" kaydı");
    return sonuc;
}

MukellefBilgisi MukellefBilgisi::json(const Json &m) {
    return {.baslik = crIlk(m, {"baslik", "title"}),
            .unvan = crIlk(m, {"unvan", "baslik", "title"}),
            .eposta = crIlk(m, {"eposta", "email"}),
            .adres = crIlk(m, {"adres", "address"}),
            .vergiDairesi = crIlk(m, {"vergi_dairesi", "tax_office"})};
}

bool MukellefBilgisi::bos() const {
    return baslik.isEmpty() && unvan.isEmpty() && eposta.isEmpty() && adres.isEmpty() &&
           vergiDairesi.isEmpty();
}

} // namespace tarvix
