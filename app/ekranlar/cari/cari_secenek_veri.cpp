/*
 * Reads the server's JSON into the plain values behind the account form, the movement dialogs and
 * the delete window, then words some of them for display. Each reader goes field by field through
 * azAlan and the cr helpers and drops rows that lack the code or id they would be known by. Form
 * types, currencies, movement kinds and payment methods fall back to built-in lists when nothing
 * usable is left. SilmeEngelleri works in two steps: oku gathers the counts, then engelVar and
 * maddeler answer from them without looking at the JSON again.
 */
#include "app/ekranlar/cari/cari_secenek_veri.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// An entry without "kod" is dropped, since the code is what gets stored and sent. Order and
// duplicates stay as they came.
QList<CariSecenek> secenekler(const Json &v) {
    QList<CariSecenek> sonuc;
    for (const Json &m : crL(v)) {
        const QString kod = crS(azAlan(m, "kod"));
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
    return {.id = crI(azAlan(m, "id")),
            .ad = crIlk(m, {"ad", "hesap_adi"}),
            .tur = crS(azAlan(m, "tur")),
            .varsayilan = crB(azAlan(m, "varsayilan"))};
}

// The kind is compared in lower case, so "KASA" and "kasa" both give "Kasa". An unknown kind is
// still shown, in its lower-case form: "Kredi" ends the label as "kredi".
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
    s.id = crI(azAlan(m, "id"));
    const qint64 tip = crI(azAlan(m, "tip"));
    // A tip of 0 or below takes the list's slot. The cap comes before the narrowing to int, so
    // 5000000000 becomes 1000 instead of wrapping to some other number.
    s.tip = tip > 0 ? int(std::min<qint64>(tip, 1000)) : yuva;
    s.baslik = crS(azAlan(m, "baslik"));
    s.genel = crB(azAlan(m, "genel"));
    // A system-wide row is never editable, whatever its "duzenlenebilir" says, so genel has to be
    // read first.
    s.duzenlenebilir = !s.genel && crB(azAlan(m, "duzenlenebilir"), !s.genel);
    return s;
}

SiniflandirmaListesi SiniflandirmaListesi::json(const Json &m) {
    return {.tip1 = siniflar(azAlan(m, "tip1"), 1), .tip2 = siniflar(azAlan(m, "tip2"), 2)};
}

CariFormSecenekleri CariFormSecenekleri::json(const Json &m) {
    CariFormSecenekleri f;
    f.tipler = secenekler(azAlan(m, "tipler"));
    // Tested after the filtering: a list whose entries all lacked a code gets the built-in choices
    // too, not just a missing one.
    if (f.tipler.isEmpty())
        f.tipler = {{QStringLiteral("musteri"), QStringLiteral("Müşteri")},
                    {QStringLiteral("tedarikci"), QStringLiteral("Tedarikçi")},
                    {QStringLiteral("her_ikisi"), QStringLiteral("Her İkisi")}};
    f.paraBirimleri = secenekler(azAlan(m, "para_birimleri"));
    if (f.paraBirimleri.isEmpty())
        f.paraBirimleri = {{QStringLiteral("TRY"), QStringLiteral("TL (₺)")},
                           {QStringLiteral("USD"), QStringLiteral("USD ($)")},
                           {QStringLiteral("EUR"), QStringLiteral("EUR (€)")},
                           {QStringLiteral("GBP"), QStringLiteral("GBP (£)")}};
    // Runs after the fallback, so the server's codes and the built-in ones are normalised alike.
    // The shown names stay untouched.
    for (CariSecenek &s : f.paraBirimleri)
        s.kod = paraBirimiNormal(s.kod);
    f.siniflandirma = SiniflandirmaListesi::json(azM(azAlan(m, "siniflandirma")));
    for (const Json &k : crL(azAlan(m, "kullanicilar")))
        if (auto ref = CariRef::oku(k))
            f.kullanicilar << *ref;
    f.hesapYetkisi = crB(azAlan(m, "hesap_yetkisi"));
    f.efaturaSorguAktif = crB(azAlan(m, "efatura_sorgu_aktif"));
    // Without the right the accounts are not even read, so the list stays empty although the
    // server sent some. That is why hesapYetkisi is set above this step.
    if (f.hesapYetkisi)
        for (const Json &h : crL(crYoksa(m, "finans_hesaplar", "finans_hesaplari")))
            if (FinansHesabi hesap = FinansHesabi::json(h); hesap.id > 0)
                f.finansHesaplari << std::move(hesap);
    return f;
}

HareketTuru HareketTuru::json(const Json &m) {
    return {.kod = crS(azAlan(m, "kod")),
            .etiket = crIlk(m, {"etiket", "kod"}),
            .yon = crS(azAlan(m, "yon")),
            .hesabaIslenir = crB(azAlan(m, "hesaba_islenir"))};
}

HareketSozlugu HareketSozlugu::json(const Json &m) {
    HareketSozlugu s;
    for (const Json &t : crL(azAlan(m, "turler")))
        if (HareketTuru tur = HareketTuru::json(t); !tur.kod.isEmpty())
            s.turler << std::move(tur);
    // The fields of each row are code, label, side and whether it is posted to a finance account:
    // the two slips are not, a collection and a payment are.
    if (s.turler.isEmpty())
        s.turler = {
            {QStringLiteral("tahsilat"), QStringLiteral("Tahsilat"), QStringLiteral("alacak"), true},
            {QStringLiteral("odeme"), QStringLiteral("Ödeme"), QStringLiteral("borc"), true},
            {QStringLiteral("borc_fisi"), QStringLiteral("Borç Fişi"), QStringLiteral("borc"), false},
            {QStringLiteral("alacak_fisi"), QStringLiteral("Alacak Fişi"), QStringLiteral("alacak"), false}};
    s.odemeYontemleri = metinler(azAlan(m, "odeme_yontemleri"));
    if (s.odemeYontemleri.isEmpty())
        s.odemeYontemleri = {QStringLiteral("nakit"), QStringLiteral("havale"), QStringLiteral("kart"),
                             QStringLiteral("cek"),   QStringLiteral("senet"),  QStringLiteral("diger")};
    return s;
}

// The first match wins and is returned as a copy, so it stays valid when the dictionary is
// replaced.
std::optional<HareketTuru> HareketSozlugu::tur(const QString &kod) const {
    for (const HareketTuru &t : turler)
        if (t.kod == kod)
            return t;
    return std::nullopt;
}

SilmeEngelleri SilmeEngelleri::oku(const Json &m) {
    SilmeEngelleri e;
    e.pasif = crB(azAlan(m, "pasif"));
    e.fatura = crI(azAlan(m, "fatura"));
    e.hareket = crI(azAlan(m, "hareket"));
    e.teklif = crI(azAlan(m, "teklif"));
    // Held in a local so that begin and end belong to the same object.
    const Json diger = azM(azAlan(m, "diger"));
    for (auto it = diger.begin(); it != diger.end(); ++it)
        if (const qint64 adet = crI(it.value()); adet >= 1)
            e.diger.append({QString::fromStdString(it.key()), adet});
    e.nedenler = metinler(azAlan(m, "nedenler"));
    // Used when the server doesn't say whether the account may be deleted: it must be passive with
    // every count at zero. A passive account with 2 invoices gives false. The counts above must be
    // read before this; nedenler plays no part.
    const bool varsayilan = e.pasif && e.fatura == 0 && e.hareket == 0 && e.teklif == 0 && e.diger.isEmpty();
    e.silinebilir = crB(azAlan(m, "silinebilir"), varsayilan);
    return e;
}

bool SilmeEngelleri::engelVar() const {
    return fatura >= 1 || hareket >= 1 || teklif >= 1 || !diger.isEmpty();
}

// Follows the same thresholds as engelVar, so the list is empty exactly when nothing blocks. With
// fatura 3 and hareket 0 it holds "3 fatura" alone.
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

} // namespace tarvix
