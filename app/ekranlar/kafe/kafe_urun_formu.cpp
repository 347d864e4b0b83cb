/*
 * Turns a menu product into editable texts and those texts back into the draft that a save hands
 * on. ac() fills the form, the window then writes into its fields, denetle() stops at the first
 * text or row that fails, and taslak() reads the same texts again as numbers. taslak() checks
 * nothing and puts 0 or 1 where a number can't be read, so denetle() has to pass first. Both use
 * the same number rules, so a text that passed the check reads the same way in the draft.
 */
#include "app/ekranlar/kafe/kafe_urun_formu.h"

#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_sayi.h"

namespace tarvix {

// The list's order is separate from the two switches below: a new tab needs an entry here and a
// case in each of them, or it gets the key and label of genel.
const QList<KafeUrunSekmesi> &kafeUrunSekmeleri() {
    static const QList<KafeUrunSekmesi> l{KafeUrunSekmesi::genel, KafeUrunSekmesi::secenek,
                                          KafeUrunSekmesi::recete, KafeUrunSekmesi::gorsel};
    return l;
}

QString kafeUrunSekmesiAnahtari(KafeUrunSekmesi sekme) {
    switch (sekme) {
    case KafeUrunSekmesi::secenek:
        return QStringLiteral("secenek");
    case KafeUrunSekmesi::recete:
        return QStringLiteral("recete");
    case KafeUrunSekmesi::gorsel:
        return QStringLiteral("gorsel");
    // genel leaves the switch and shares the return below it, which also covers a value outside
    // the enum.
    case KafeUrunSekmesi::genel:
        break;
    }
    return QStringLiteral("genel");
}

QString kafeUrunSekmesiEtiketi(KafeUrunSekmesi sekme) {
    switch (sekme) {
    case KafeUrunSekmesi::secenek:
        return QStringLiteral("Varyant & Opsiyon");
    case KafeUrunSekmesi::recete:
        return QStringLiteral("Stok & Reçete");
    case KafeUrunSekmesi::gorsel:
        return QStringLiteral("Görsel");
    case KafeUrunSekmesi::genel:
        break;
    }
    return QStringLiteral("Genel");
}

QDebug operator<<(QDebug d, KafeUrunSekmesi sekme) {
    // Puts the stream's quoting and spacing back on return, so the changes made here don't leak
    // into the caller's output.
    QDebugStateSaver s(d);
    d.noquote().nospace() << "KafeUrunSekmesi." << kafeUrunSekmesiAnahtari(sekme);
    return d;
}

namespace {

// A variant's or option's price difference: the edit form, no grouping, so it reads back.
QString farkMetni(double fark) {
    // An empty field stands for no difference: farkOku() reads it back as 0 and denetle() accepts
    // it.
    return fark == 0 ? QString() : dpxSayiYaz(fark);
}

// The form's rules for the kit's one reader: a price in ₺ ("12.50" asked), a difference with a
// minus too, a recipe quantity with three decimals, a loss rate 0 to 100 %.
DpxSayiKurali fiyatKurali() {
    return {};
}

DpxSayiKurali farkKurali() {
    DpxSayiKurali k;
    // Opens the range below zero, so that a cheaper variant such as "-5" can be typed.
    k.enAz = -1e12;
    return k;
}

DpxSayiKurali miktarKurali() {
    return DpxSayiKurali::miktar(3);
}

double farkOku(const QString &metin) {
    // Unreadable text becomes 0 here without a word, which is why denetle() looks at the raw text
    // of each difference before a draft is made.
    return dpxSayiOku(metin, farkKurali()).value_or(0);
}

// The refusal of a typed number: the reader's sentence, else the form's own.
QString ret(const QString &metin, const DpxSayiKurali &kural, const QString &yoksa) {
    // Called once a check has failed. Text that is empty, or that reads well but breaks a rule of
    // the form (a price of 0), gets the caller's sentence; text the reader refuses gets the
    // reader's own.
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    return o.tamam() || o.bos() ? yoksa : o.hata;
}

} // namespace

KafeSecenekSatiri KafeSecenekSatiri::varyanttan(const KafeVaryant &v) {
    KafeSecenekSatiri s;
    s.grup = v.grup;
    s.ad = v.ad;
    s.fark = farkMetni(v.fiyatFarki);
    s.varsayilan = v.varsayilan;
    s.aktif = v.aktif;
    // id and sira travel with the row and come back in varyantOlarak(), so an existing variant
    // keeps its identity and place through an edit.
    s.id = v.id;
    s.sira = v.sira;
    return s;
}

KafeSecenekSatiri KafeSecenekSatiri::opsiyondan(const KafeOpsiyon &o) {
    KafeSecenekSatiri s;
    s.grup = o.grup;
    s.ad = o.ad;
    s.fark = farkMetni(o.fiyatFarki);
    // Written as a plain number for azami() to parse. A stored limit outside 1 to 20 shows as it
    // is and is then refused by denetle().
    s.enFazla = QString::number(o.azamiSecim);
    s.aktif = o.aktif;
    s.id = o.id;
    s.sira = o.sira;
    s.stokKartId = o.stokKartId;
    s.stokMiktar = o.stokMiktar;
    s.stokBirim = o.stokBirim;
    return s;
}

std::optional<int> KafeSecenekSatiri::azami() const {
    bool tamam = false;
    // toInt() takes the whole text or nothing: " 3 " gives 3 after the trim, while "3.5" and an
    // empty field fail.
    const int n = enFazla.trimmed().toInt(&tamam);
    if (!tamam || n < 1 || n > 20)
        return std::nullopt;
    return n;
}

KafeVaryant KafeSecenekSatiri::varyantOlarak() const {
    KafeVaryant v;
    v.id = id;
    v.grup = grup.trimmed();
    v.ad = ad.trimmed();
    v.fiyatFarki = farkOku(fark);
    v.varsayilan = varsayilan;
    v.aktif = aktif;
    v.sira = sira;
    return v;
}

KafeOpsiyon KafeSecenekSatiri::opsiyonOlarak() const {
    KafeOpsiyon o;
    o.id = id;
    o.grup = grup.trimmed();
    o.ad = ad.trimmed();
    o.fiyatFarki = farkOku(fark);
    // The 1 is a fallback for a limit that azami() rejects; denetle() refuses such a row before a
    // save gets this far.
    o.azamiSecim = azami().value_or(1);
    o.aktif = aktif;
    o.sira = sira;
    o.stokKartId = stokKartId;
    o.stokMiktar = stokMiktar;
    o.stokBirim = stokBirim;
    return o;
}

KafeReceteFormSatiri KafeReceteFormSatiri::satirdan(const KafeReceteSatiri &s) {
    // Filled by position, so the values must follow the field order of KafeReceteFormSatiri. A
    // loss rate of 0 becomes an empty field.
    return {
        s.stokKartId, s.ad, ksMiktar(s.miktar), s.birim, s.fireOrani == 0 ? QString() : ksMiktar(s.fireOrani),
        s.opsiyonel};
}

KafeReceteSatiri KafeReceteFormSatiri::satir() const {
    // An unreadable quantity turns into 0 and so fails the above-zero check in denetle(). A loss
    // rate also turns into 0, but 0 is allowed there, so denetle() tests its text separately.
    return {stokKartId,
            ad,
            dpxSayiOku(miktar, miktarKurali()).value_or(0),
            birim.trimmed(),
            dpxSayiOku(fire, DpxSayiKurali::oran()).value_or(0),
            opsiyonel};
}

KafeUrunFormu KafeUrunFormu::ac(const KafeMenu &menu, const std::optional<KafeUrun> &urun,
                                qint64 kategoriId) {
    KafeUrunFormu f;
    f.urun = urun;
    if (urun) {
        f.ad = urun->ad;
        f.fiyat = ksSayi(urun->fiyat);
        if (urun->indirimliFiyat)
            f.indirimli = ksSayi(*urun->indirimliFiyat);
        f.aciklama = urun->aciklama;
        f.kategori = urun->kategoriId;
        f.kdv = urun->kdv;
        f.istasyon = urun->istasyon;
        f.stokTipi = urun->stokTipi;
        f.stokKart = urun->stokKartId;
        // The rows of an existing recipe are not filled in here. Until they are loaded, this flag
        // keeps taslak() from sending the empty list as the recipe. A new product keeps the
        // default true, since it has nothing to read.
        f.receteYuklendi = false;
        for (const KafeVaryant &v : urun->varyantlar)
            f.varyantlar << KafeSecenekSatiri::varyanttan(v);
        for (const KafeOpsiyon &o : urun->opsiyonlar)
            f.opsiyonlar << KafeSecenekSatiri::opsiyondan(o);
    } else {
        // A new product starts with its category's station; an unknown category leaves the
        // default, mutfak.
        f.kategori = kategoriId;
        if (const std::optional<KafeKategori> k = menu.kategori(kategoriId))
            f.istasyon = k->istasyon;
    }
    return f;
}

bool KafeUrunFormu::acilistaReceteOku() const {
    // The component count matters too: a product of another stock type can still have a recipe,
    // and that one has to be read as well.
    return urun && (urun->stokTipi == KafeStokTipi::recete || urun->receteBilesenSayisi > 0);
}

void KafeUrunFormu::kategoriSec(const KafeMenu &menu, qint64 kategoriId) {
    kategori = kategoriId;
    if (!urun)
        if (const std::optional<KafeKategori> k = menu.kategori(kategoriId))
            istasyon = k->istasyon;
}

bool KafeUrunFormu::indirimUygulanir() const {
    if (indirimli.trimmed().isEmpty())
        return false;
    const std::optional<double> f = dpxSayiOku(fiyat, fiyatKurali());
    const std::optional<double> i = dpxSayiOku(indirimli, fiyatKurali());
    // A discount equal to the price doesn't count: with a price of 120, 119 applies and 120 does
    // not.
    return f && i && *i > 0 && *i < *f;
}

std::optional<KafeUrunFormu::Hata> KafeUrunFormu::denetle() const {
    using S = KafeUrunSekmesi;
    if (ad.trimmed().isEmpty())
        return Hata{QStringLiteral("Ürün adı zorunlu."), S::genel};
    const std::optional<double> f = dpxSayiOku(fiyat, fiyatKurali());
    // Written as a negated comparison so that a value that is not a number fails too. Past this
    // return f holds a value, which the discount check below relies on.
    if (!f || !(*f > 0))
        return Hata{
            ret(fiyat, fiyatKurali(), QStringLiteral("Geçerli bir fiyat girin (KDV dahil, sıfırdan büyük).")),
            S::genel};
    if (!indirimli.trimmed().isEmpty()) {
        const std::optional<double> i = dpxSayiOku(indirimli, fiyatKurali());
        if (!i || !(*i > 0) || !(*i < *f))
            return Hata{
                ret(indirimli, fiyatKurali(),
                    QStringLiteral(
                        "İndirimli fiyat sıfırdan büyük ve fiyattan küçük olmalı (boş = indirim yok).")),
                S::genel};
    }
    if (stokTipi == KafeStokTipi::direkt && stokKart < 1)
        return Hata{QStringLiteral("Doğrudan stok ürünü için Depo'dan ürün seçin."), S::recete};
    if (stokTipi == KafeStokTipi::recete && receteOkunuyor)
        return Hata{QStringLiteral("Mevcut reçete okunuyor; birkaç saniye sonra tekrar kaydedin."),
                    S::recete};
    // A recipe that is neither loaded nor being read passes: taslak() then leaves receteGonder
    // false, and the empty list here is not taken for a change.
    if (stokTipi == KafeStokTipi::recete && receteYuklendi && recete.isEmpty())
        return Hata{QStringLiteral("Reçeteli ürünün en az bir bileşeni olmalı."), S::recete};
    // Rows are checked whatever the stock type is, so a row left over after a switch of type can
    // still stop the save.
    for (const KafeReceteFormSatiri &r : recete)
        if (!(r.satir().miktar > 0))
            return Hata{ret(r.miktar, miktarKurali(),
                            QStringLiteral("Reçete bileşen miktarı sıfırdan büyük olmalı.")),
                        S::recete};
    for (const KafeReceteFormSatiri &r : recete)
        if (!dpxSayiCoz(r.fire, DpxSayiKurali::oran()).tamam() && !r.fire.trimmed().isEmpty())
            return Hata{
                ret(r.fire, DpxSayiKurali::oran(), QStringLiteral("Fire oranı 0-100 arasında olmalı.")),
                S::recete};
    // Looks at the text itself, because varyantOlarak() and opsiyonOlarak() would turn an
    // unreadable difference into 0.
    for (const QList<KafeSecenekSatiri> *liste : {&varyantlar, &opsiyonlar})
        for (const KafeSecenekSatiri &s : *liste)
            if (const DpxSayiOkumasi o = dpxSayiCoz(s.fark, farkKurali()); !o.tamam() && !o.bos())
                return Hata{o.hata, S::secenek};
    for (const QList<KafeSecenekSatiri> *liste : {&varyantlar, &opsiyonlar})
        for (const KafeSecenekSatiri &s : *liste)
            if (s.ad.trimmed().isEmpty())
                return Hata{QStringLiteral("Varyant/opsiyon satırlarında ad boş olamaz."), S::secenek};
    for (const KafeSecenekSatiri &s : opsiyonlar)
        if (!s.azami())
            return Hata{QStringLiteral("Opsiyonda \"en çok\" seçim 1-20 arasında olmalı."), S::secenek};
    return std::nullopt;
}

KafeUrunTaslagi KafeUrunFormu::taslak() const {
    KafeUrunTaslagi t;
    t.ad = ad.trimmed();
    t.kategoriId = kategori;
    t.fiyat = dpxSayiOku(fiyat, fiyatKurali()).value_or(0);
    if (!indirimli.trimmed().isEmpty())
        t.indirimliFiyat = dpxSayiOku(indirimli, fiyatKurali());
    t.kdv = kdv;
    t.istasyon = istasyon;
    t.aciklama = aciklama.trimmed();
    t.stokTipi = stokTipi;
    t.stokKartId = stokKart;
    for (const KafeSecenekSatiri &s : varyantlar)
        t.varyantlar << s.varyantOlarak();
    for (const KafeSecenekSatiri &s : opsiyonlar)
        t.opsiyonlar << s.opsiyonOlarak();
    for (const KafeReceteFormSatiri &r : recete)
        t.recete << r.satir();
    // Both flags are needed: an unchanged recipe isn't sent again, and one changed before its rows
    // were loaded isn't sent at all.
    t.receteGonder = receteDegisti && receteYuklendi;
    if (!gorseller.isEmpty())
        t.gorsel = gorseller.first();
    return t;
}

QString KafeUrunFormu::fiyatOzeti() const {
    const std::optional<double> f = dpxSayiOku(fiyat, fiyatKurali());
    if (!f || !(*f > 0))
        return QStringLiteral("Fiyatlar KDV dahildir; KDV içinden ayrılır.");
    const std::optional<double> i = dpxSayiOku(indirimli, fiyatKurali());
    const double yazilan = i && *i > 0 && *i < *f ? *i : *f;
    // The price already contains the tax, so the share is taken out of it and not added on top. A
    // price of 120 discounted to 110 at 10 % gives 110 * 10 / 110 = 10 tax and 100 without it. A
    // discount of 130 would be passed over and 120 used.
    const double kdvTutari = yazilan * kdv / (kdv + 100);
    return QStringLiteral("Adisyona yazılır: ") + kfPara(yazilan) + QStringLiteral("   ·   içindeki KDV (%") +
           ksMiktar(kdv) + QStringLiteral("): ") + kfPara(kdvTutari) + QStringLiteral("   ·   KDV hariç: ") +
           kfPara(yazilan - kdvTutari);
}

} // namespace tarvix
