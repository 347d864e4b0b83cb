/*
 * Turns the server's expense answers into structs, builds the body of an expense to store, and
 * holds the rounding, VAT and exchange-rate rules that the two directions share. Readers replace
 * missing fields with defaults, and the list and category readers drop entries whose id is not
 * above 0. The form options fall back to built-in lists when the server's give nothing usable. On
 * the way out, MasrafTaslagi::govde chooses lira or foreign-currency fields, and masrafParcaMetni
 * writes a single body value as the text of a multipart field.
 */
#include "app/ekranlar/finans/masraf/masraf_veri.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_yardim.h"

#include <cmath>

namespace tarvix {

namespace {

// Tells an absent key from one that is present, even with a null or false value. The callers rely
// on it before o.at(), which throws when the key is missing.
bool anahtarVar(const Json &o, const char *a) {
    return o.is_object() && o.contains(a);
}

// Keeps "not sent" apart from a real 0: null gives none, while 0 gives an optional holding 0.
std::optional<double> secimliSayi(const Json &o, const char *a) {
    const Json &v = azAlan(o, a);
    if (v.is_null())
        return std::nullopt;
    return crD(v);
}

// Normalises the code for the exact comparisons with "TRY" in dovizli(): "usd" becomes "USD" and
// an empty value becomes "TRY".
QString paraKodu(const Json &v) {
    const QString k = crS(v).toUpper();
    return k.isEmpty() ? QStringLiteral("TRY") : k;
}

// Builds the options from UTF-16 literals; fromUtf16 without a length reads up to the terminating
// zero, so each entry must be a terminated string.
QList<FinSecenek> liste(std::initializer_list<std::pair<const char16_t *, const char16_t *>> l) {
    QList<FinSecenek> s;
    for (const auto &[kod, ad] : l)
        s.append({QString::fromUtf16(kod), QString::fromUtf16(ad)});
    return s;
}

} // namespace

MasrafSatiri MasrafSatiri::json(const Json &o) {
    MasrafSatiri m;
    m.id = crI(azAlan(o, "id"));
    m.kalemId = crI(azAlan(o, "kalem_id"));
    m.cariId = crI(azAlan(o, "cari_id"));
    m.hesapId = crI(azAlan(o, "hesap_id"));
    m.masrafTarihi = crS(azAlan(o, "masraf_tarihi"));
    m.vadeTarihi = crS(azAlan(o, "vade_tarihi"));
    m.kalemAdi = crIlk(o, {"kalem_adi", "kalem"});
    m.aciklama = crS(azAlan(o, "aciklama"));
    m.cariAdi = crS(azAlan(o, "cari_adi"));
    m.odemeDurumu =
        crS(azAlan(o, "odeme_durumu")) == u"odendi" ? QStringLiteral("odendi") : QStringLiteral("odenecek");
    m.odemeTarihi = crS(azAlan(o, "odeme_tarihi"));
    m.odemeYontemi = crS(azAlan(o, "odeme_yontemi"));
    m.belgeNo = crS(azAlan(o, "belge_no"));
    m.belgeAdi = crS(azAlan(o, "belge_adi"));
    m.hesapAdi = crS(azAlan(o, "hesap_adi"));
    m.tutar = crD(azAlan(o, "tutar"));
    m.kdvOrani = crD(azAlan(o, "kdv_orani"));
    m.kdvTutari = crD(azAlan(o, "kdv_tutari"));
    // The server's answer wins even when it is false. Without it, only an unpaid row can be
    // overdue, and only when its due day gives a negative number of days left: -1 is overdue, 0
    // (due today) is not, and a day that gives no count leaves the flag false. The payment state
    // and due date must already be read here.
    if (anahtarVar(o, "gecikmis")) {
        m.gecikmis = crB(o.at("gecikmis"));
    } else if (!m.odendi()) {
        const std::optional<int> kalan = finKalanGun(m.vadeTarihi);
        m.gecikmis = kalan && *kalan < 0;
    }
    // Without "belge_var", a non-empty "dosya" stands for an attached document.
    m.belgeVar = anahtarVar(o, "belge_var") ? crB(o.at("belge_var")) : !crS(azAlan(o, "dosya")).isEmpty();
    m.paraBirimi = paraKodu(azAlan(o, "para_birimi"));
    m.kurTarihi = crS(azAlan(o, "kur_tarihi"));
    m.dovizTutar = secimliSayi(o, "doviz_tutar");
    m.dovizKuru = secimliSayi(o, "doviz_kuru");
    m.kurElle = crB(azAlan(o, "kur_elle"));
    m.tekrarId = crI(azAlan(o, "tekrar_id"));
    return m;
}

MasrafOzet MasrafOzet::json(const Json &o) {
    MasrafOzet z;
    z.buAy = crD(azAlan(o, "bu_ay"));
    z.odenecek = crD(azAlan(o, "odenecek"));
    z.gecikmis = crD(azAlan(o, "gecikmis"));
    z.gecikmisAdet = crI(azAlan(o, "gecikmis_adet"));
    z.odenecekAdet = crI(azAlan(o, "odenecek_adet"));
    z.seciliToplam = secimliSayi(o, "secili_toplam");
    return z;
}

MasrafListesi MasrafListesi::json(const Json &veri, int istenenBoyut) {
    MasrafListesi l;
    const Json &items = crYoksa(veri, "items", "masraflar");
    for (const Json &o : crL(items))
        if (crI(azAlan(o, "id")) > 0)
            l.satirlar.append(MasrafSatiri::json(o));
    l.ozet = MasrafOzet::json(azAlan(veri, "ozet"));
    // Must follow the loop, since the paging is given the number of rows kept, not the number
    // received: three items of which one has id 0 pass 2.
    l.sayfa = FinSayfa::json(veri, l.satirlar.size(), istenenBoyut);
    // Anything but an object is ignored, so izinler is an object in every case and can be looked
    // up by key.
    if (const Json &iz = azAlan(veri, "izinler"); iz.is_object())
        l.izinler = iz;
    return l;
}

MasrafKalemi MasrafKalemi::json(const Json &o) {
    MasrafKalemi k;
    k.id = crI(azAlan(o, "id"));
    k.ad = crIlk(o, {"ad", "baslik"});
    // A category with neither key counts as active.
    k.aktif = crB(crYoksa(o, "aktif", "durum"), true);
    k.kullanim = crI(crYoksa(o, "kullanim", "kullanim_sayisi"));
    return k;
}

const QList<FinSecenek> &MasrafFormSecenekleri::yerlesikOdemeYontemleri() {
    static const QList<FinSecenek> l = liste({{u"nakit", u"Nakit"},
                                              {u"havale", u"Havale/EFT"},
                                              {u"kart", u"Kart"},
                                              {u"cek", u"Çek"},
                                              {u"senet", u"Senet"},
                                              {u"diger", u"Diğer"}});
    return l;
}

const QList<FinSecenek> &MasrafFormSecenekleri::yerlesikParaBirimleri() {
    static const QList<FinSecenek> l =
        liste({{u"TRY", u"₺ TL"}, {u"USD", u"$ USD"}, {u"EUR", u"€ EUR"}, {u"GBP", u"£ GBP"}});
    return l;
}

const QList<FinSecenek> &MasrafFormSecenekleri::yerlesikPeriyotlar() {
    static const QList<FinSecenek> l = liste({{u"haftalik", u"Haftalık"},
                                              {u"aylik", u"Aylık"},
                                              {u"uc_aylik", u"3 Aylık"},
                                              {u"alti_aylik", u"6 Aylık"},
                                              {u"yillik", u"Yıllık"}});
    return l;
}

MasrafFormSecenekleri MasrafFormSecenekleri::json(const Json &veri) {
    MasrafFormSecenekleri s;
    // The list is a temporary that lives until the loop ends, so its entries can be moved out.
    // Inactive categories are left out, which keeps them from being chosen in the form.
    for (MasrafKalemi &k : masrafKalemleriOku(azAlan(veri, "kalemler")))
        if (k.aktif)
            s.kalemler.append(std::move(k));
    s.odemeYontemleri = finSecenekOku(azAlan(veri, "odeme_yontemleri"), yerlesikOdemeYontemleri());
    s.hesapYetkisi = crB(azAlan(veri, "hesap_yetkisi"), true);
    // Accounts are not read without the right, even if the server sent some; varsayilanHesap()
    // then searches an empty list.
    if (s.hesapYetkisi)
        s.hesaplar = finHesaplarOku(azAlan(veri, "hesaplar"));
    if (const Json &k = azAlan(veri, "kdv_oranlari"); k.is_array())
        for (const Json &x : k)
            s.kdvOranlari.append(crD(x));
    // Covers a missing list, a value that is not an array and an empty array alike.
    if (s.kdvOranlari.isEmpty())
        s.kdvOranlari = {0, 1, 10, 20};
    s.varsayilanHesapId = crI(azAlan(veri, "varsayilan_hesap_id"));
    s.paraBirimleri = masrafKodAdOku(azAlan(veri, "para_birimleri"), yerlesikParaBirimleri());
    s.tekrarPeriyotlari = masrafKodAdOku(azAlan(veri, "tekrar_periyotlari"), yerlesikPeriyotlar());
    return s;
}

// The server's id counts only if the account is in the list: with a default of 7 and accounts 3
// and 5, the choice passes to finVarsayilanHesap.
qint64 MasrafFormSecenekleri::varsayilanHesap() const {
    if (varsayilanHesapId > 0)
        for (const FinHesapSecenegi &h : hesaplar)
            if (h.id == varsayilanHesapId)
                return h.id;
    return finVarsayilanHesap(hesaplar);
}

MasrafKuru MasrafKuru::json(const Json &veri) {
    return {.kur = crD(azAlan(veri, "kur")), .bultenTarihi = crS(azAlan(veri, "bulten_tarihi"))};
}

MasrafSonucu MasrafSonucu::json(const Json &veri) {
    return {.mesaj = crS(azAlan(veri, "_mesaj")), .uyari = crS(azAlan(veri, "uyari"))};
}

QString MasrafBelgesi::uzanti() const {
    const qsizetype nokta = ad.lastIndexOf(u'.');
    // "Fatura.PDF" gives "pdf"; a name ending in a point gives an empty text, just as a name
    // without one does.
    return nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
}

bool MasrafBelgesi::gorsel() const {
    const QString u = uzanti();
    return u == u"jpg" || u == u"jpeg" || u == u"png" || u == u"webp";
}

bool MasrafBelgesi::izinli() const {
    return gorsel() || uzanti() == u"pdf";
}

Json MasrafTaslagi::govde() const {
    Json g = Json::object();
    g["masraf_tarihi"] = crGun(masrafTarihi).toStdString();
    g["vade_tarihi"] = vadeTarihi.isValid() ? crGun(vadeTarihi).toStdString() : std::string();
    g["kalem_id"] = kalemId;
    g["aciklama"] = aciklama.toStdString();
    g["para_birimi"] = paraBirimi.toStdString();
    // The two branches use different keys for the same tutar field, which holds the amount in the
    // expense's own currency. The rate goes as comma text, such as "34,5000", or as "" when none
    // is set.
    if (dovizli()) {
        g["doviz_tutar"] = masrafYuvarla(tutar);
        g["doviz_kuru"] = dovizKuru ? masrafKurMetni(*dovizKuru).toStdString() : std::string();
    } else {
        g["tutar"] = masrafYuvarla(tutar);
        g["kdv_tutari"] = masrafYuvarla(kdvTutari);
    }
    g["kdv_orani"] = kdvOrani;
    g["cari_id"] = cariId;
    g["belge_no"] = belgeNo.toStdString();
    g["odeme_durumu"] = odendi ? "odendi" : "odenecek";
    if (odendi)
        g["odeme_tarihi"] = crGun(odemeTarihi).toStdString();
    g["odeme_yontemi"] = odemeYontemi.toStdString();
    // The key is left out when no account was set, which differs from sending account 0.
    if (hesapId)
        g["hesap_id"] = *hesapId;
    if (!istekAnahtari.isEmpty())
        g["istek_anahtari"] = istekAnahtari.toStdString();
    return g;
}

double masrafYuvarla(double x) {
    // Scales to hundredths, rounds and scales back: 0.125 becomes 12.5, then 13, then 0.13, and
    // -0.125 becomes -0.13.
    return std::round(x * 100.0) / 100.0;
}

// The gross amount already contains the VAT, so its share is rate / (rate + 100): 120 at 20 gives
// 120 * 20 / 120 = 20, and 100 at 10 gives 9.0909, rounded to 9.09. The negated test also catches
// a NaN rate.
double masrafKdvHesapla(double brut, double oran) {
    if (!(oran > 0))
        return 0;
    return std::round(brut * oran / (oran + 100.0) * 100.0) / 100.0;
}

QString masrafKurMetni(double kur) {
    // QString::number ignores the user's locale and adds no group separators, so the only point is
    // the decimal one: 1234.5 gives "1234,5000".
    return QString::number(kur, 'f', 4).replace(u'.', u',');
}

DpxSayiKurali masrafKurKurali() {
    DpxSayiKurali k = DpxSayiKurali::miktar(4, QStringLiteral("₺"), 10000);
    // The smallest step four decimals can hold, so a typed 0 is refused; the upper limit of 10000
    // is itself accepted.
    k.enAz = 0.0001;
    k.enCokDahil = true;
    k.nokta = DpxNokta::ondalik;
    return k;
}

std::optional<double> masrafKurCoz(const QString &metin) {
    return dpxSayiOku(metin, masrafKurKurali());
}

QString masrafDovizMetni(const QString &kod, double tutar) {
    return crSayi(tutar, 2) + u' ' + kod;
}

QList<FinSecenek> masrafKodAdOku(const Json &v, const QList<FinSecenek> &yedek) {
    QList<FinSecenek> l;
    for (const Json &o : crL(v)) {
        const QString kod = crS(azAlan(o, "kod"));
        if (kod.isEmpty())
            continue;
        // An entry without a name shows its code as the label. Entries without a code were skipped
        // above, and the fallback replaces the list only when no entry is left.
        l.append({kod, crIlk(o, {"ad", "kod"})});
    }
    return l.isEmpty() ? yedek : l;
}

QList<MasrafKalemi> masrafKalemleriOku(const Json &v) {
    QList<MasrafKalemi> l;
    for (const Json &o : crL(v))
        if (crI(azAlan(o, "id")) > 0)
            l.append(MasrafKalemi::json(o));
    return l;
}

QString masrafParcaMetni(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_number_float()) {
        // The two fixed decimals guarantee a point, where the trimming of zeros stops: 100 goes
        // "100.00", "100.", "100" and does not shrink to "1", while 12.5 goes "12.50", "12.5".
        QString s = QString::number(masrafYuvarla(v.get<double>()), 'f', 2);
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
        // A small negative such as -0.001 rounds to negative zero, which must go out as plain "0".
        return s == u"-0" ? QStringLiteral("0") : s;
    }
    return crMetin(v);
}

} // namespace tarvix
