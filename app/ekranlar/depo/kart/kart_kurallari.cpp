/*
 * Works out what the product card shows and sends: levels, colours, texts, routes, form starting
 * values, checks, questions and the body for saving. The functions build no widgets and keep no
 * data between calls; the card's records come in as arguments, and so does the current time where
 * it matters. For the history, kartTarihi reads the stored dates, kartOlaylari merges and sorts,
 * and the smaller functions word the cells. For editing, kartBilgiBaslangici turns a card into
 * form texts, kartBilgiHatasi checks them and kartBilgiGovdesi turns them into JSON; the settings
 * form has ayarBaslangici and ayarHatasi in the same roles.
 */
#include "app/ekranlar/depo/kart/kart_kurallari.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Types found neither here nor in cikisTipi, such as "transfer", count as neither in nor out in
// hareketOzeti, though they are still part of the list of events.
bool girisTipi(const QString &tip) {
    return tip == u"giris" || tip == u"iade" || tip == u"uretim_giris";
}

bool cikisTipi(const QString &tip) {
    return tip == u"cikis" || tip == u"fire" || tip == u"uretim_cikis" || tip == u"siparis_kesinti";
}

// llround takes halves away from zero, so a rate of 18.5 shows as %19.
QString yuvarlakYuzde(double oran) {
    return u'%' + QString::number(std::llround(oran));
}

QString duzenMetni(double sayi) {
    return dpxSayiYaz(sayi);
}

// Zero counts as "not given" for a measure, so the card shows a dash and the form an empty field
// instead of 0. Other values pass through unchanged.
std::optional<double> sifirsiz(std::optional<double> deger) {
    if (!deger || *deger == 0)
        return std::nullopt;
    return deger;
}

} // namespace

// The tests run from the strictest down, and the first that fits wins. With a warning level of 10,
// a stock of 10 is "Kritik", 15 is "Azalıyor" and 16 is "Yeterli". A level of zero or less
// switches the first two off, and only then can "Tükendi" come up: with a level set, a stock of 0
// is already "Kritik".
StokSeviyesi stokSeviyesi(double stok, double uyari) {
    if (uyari > 0 && stok <= uyari)
        return {QStringLiteral("Kritik"), P::kirmizi50, P::kirmizi600};
    if (uyari > 0 && stok <= 1.5 * uyari)
        return {QStringLiteral("Azalıyor"), P::amber50, P::amber700};
    if (stok <= 0)
        return {QStringLiteral("Tükendi"), P::kirmizi50, P::kirmizi600};
    return {QStringLiteral("Yeterli"), P::yesil50, P::yesil700};
}

// Turns the first space into the T of the ISO form, so "2024-03-05 14:07:00" is read as
// 2024-03-05T14:07:00. Text that is no date gives nullopt, which the callers treat as an event
// without a date.
std::optional<QDateTime> kartTarihi(const QString &metin) {
    QString iso = metin.trimmed();
    if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
        iso[bosluk] = u'T';
    const QDateTime an = QDateTime::fromString(iso, Qt::ISODate);
    if (!an.isValid())
        return std::nullopt;
    return an;
}

QList<KartOlayi> kartOlaylari(const UrunKartiDetayi &detay) {
    QList<KartOlayi> olaylar;
    olaylar.reserve(detay.hareketler.size() + detay.satisFaturalari.size());
    for (const DepoHareketi &h : detay.hareketler)
        olaylar.append({h, kartTarihi(h.createdAt)});
    for (const DepoSatisFaturasi &f : detay.satisFaturalari)
        olaylar.append({f, kartTarihi(f.tarih)});
    // Newest first, with undated events after all dated ones. Two undated events compare as equal,
    // which the sort needs for a consistent order. Being stable, it keeps equal events as they
    // were added: movements before sales, each in the order of its own list.
    std::stable_sort(olaylar.begin(), olaylar.end(), [](const KartOlayi &a, const KartOlayi &b) {
        if (!a.tarih || !b.tarih)
            return a.tarih.has_value() && !b.tarih.has_value();
        return *a.tarih > *b.tarih;
    });
    return olaylar;
}

// Movements are given by the total the data reports, which can be more than the list holds; sales
// are counted from the list itself. With 5 sales of which 3 have an invoice, the line tells 3
// "fatura" and 2 "faturasız"; a count of zero is left out, except for the movements.
QString hareketAltBasligi(const UrunKartiDetayi &detay) {
    qint64 faturali = 0;
    for (const DepoSatisFaturasi &f : detay.satisFaturalari)
        faturali += f.faturaVar() ? 1 : 0;
    const qint64 faturasiz = qint64(detay.satisFaturalari.size()) - faturali;
    QString metin = sayiTr(double(detay.hareketToplam)) + QStringLiteral(" hareket");
    if (faturali > 0)
        metin += QStringLiteral(" · ") + sayiTr(double(faturali)) + QStringLiteral(" fatura");
    if (faturasiz > 0)
        metin += QStringLiteral(" · ") + sayiTr(double(faturasiz)) + QStringLiteral(" faturasız");
    return metin;
}

// The link is due for two separate reasons: the data holds fewer movements than the total, or the
// summary has more events than it may show. The full tab ignores the second, as kalanKayitMetni
// covers it there.
bool tumuGosterilir(const UrunKartiDetayi &detay, bool ozet, qsizetype olaySayisi) {
    const bool eksikHareket = qint64(detay.hareketler.size()) < detay.hareketToplam;
    return eksikHareket || (ozet && olaySayisi > kOzetOlaySiniri);
}

QString kalanKayitMetni(qsizetype kalan) {
    return u'+' + QString::number(kalan) +
           QStringLiteral(" kayıt daha — tamamı web panelinde ürün hareketlerinde (Zaman Tüneli).");
}

// A transfer names both ends, with "?" for an unknown one, so the arrow never stands beside an
// empty name. For other types the first name that is filled wins: the movement's own warehouse,
// then the source, then the target.
QString hareketDeposu(const DepoHareketi &h) {
    if (h.hareketTipi == u"transfer") {
        const auto ya = [](const QString &ad) {
            return ad.isEmpty() ? QStringLiteral("?") : ad;
        };
        return ya(h.kaynakDepoAd) + QStringLiteral(" → ") + ya(h.hedefDepoAd);
    }
    for (const QString *ad : {&h.depoAd, &h.kaynakDepoAd, &h.hedefDepoAd})
        if (!ad->isEmpty())
            return *ad;
    return QStringLiteral("—");
}

// The reason given for the movement comes before the label of its source; the dash appears only
// when both are empty.
QString hareketNedeni(const DepoHareketi &h) {
    if (!h.verilisNedeni.isEmpty())
        return h.verilisNedeni;
    if (!h.kaynakEtiketi.isEmpty())
        return h.kaynakEtiketi;
    return QStringLiteral("—");
}

// Background first, text second. An unknown or empty tone falls through to the pale grey pair, so
// a new tone still gives a readable pill.
std::pair<QRgb, QRgb> anlamRenkleri(const QString &ton) {
    if (ton == u"uyari")
        return {P::turuncu50, P::turuncu700};
    if (ton == u"bilgi")
        return {P::turkuaz50, P::turkuaz700};
    if (ton == u"basari")
        return {P::yesil50, P::yesil700};
    if (ton == u"birincil")
        return {P::mavi50, P::mavi700};
    if (ton == u"koyu")
        return {P::gri100, P::gri900};
    return {P::gri50, P::gri500};
}

// A sale waiting for its invoice and one whose invoice was not found return early with a single
// pill. Any other state, even an unknown one, counts as a sales invoice; "iptal" and "red" add a
// second pill to it, and faturaSatiri strikes the customer through for the same two.
SatisTipi satisTipi(const QString &durum) {
    // The texts come as char pointers and hold Turkish letters, hence fromUtf8; read as Latin-1
    // they would be garbled.
    const auto pill = [](const char *metin, QRgb arka, QRgb yazi, Ikon ikon = {}) {
        return DpxPill::Veri{QString::fromUtf8(metin), QColor::fromRgba(arka), QColor::fromRgba(yazi), ikon};
    };
    if (durum == u"bekliyor")
        return {pill("Fatura bekleniyor", P::amber50, P::amber700, Ikon{0xf017, IkonStili::Cizgi}), {}};
    if (durum == u"kesilmedi")
        return {pill("Fatura bulunamadı", P::kirmizi50, P::kirmizi600, Ikon{0xf071}), {}};
    SatisTipi tip{pill("Satış Faturası", P::mavi50, P::mavi700, Ikon{0xf570}), {}};
    if (durum == u"iptal")
        tip.ek = pill("İptal", P::kirmizi50, P::kirmizi600);
    else if (durum == u"red")
        tip.ek = pill("Reddedildi", P::kirmizi50, P::kirmizi600);
    return tip;
}

// Day and month are padded to two digits, so the column lines up: 5 March 2024 at 14:07 gives
// "05.03.2024" and "14:07". Without a date the second text is empty, and tarihHucresiOf relies on
// that to draw one line.
std::pair<QString, QString> tarihHucresi(const std::optional<QDateTime> &tarih) {
    if (!tarih)
        return {QStringLiteral("—"), QString()};
    const QDate gun = tarih->date();
    return {QStringLiteral("%1.%2.%3")
                .arg(gun.day(), 2, 10, QChar(u'0'))
                .arg(gun.month(), 2, 10, QChar(u'0'))
                .arg(gun.year()),
            tarih->time().toString(QStringLiteral("HH:mm"))};
}

QString faturaRotasi(qint64 faturaId) {
    return QStringLiteral("/faturalar/detay?id=") + QString::number(faturaId);
}

// Searches by the code, or by the name when the card has no code. The encoding keeps a name such
// as "A & B" whole as A%20%26%20B; a bare & would end the q value. Its result is plain ASCII, so
// fromLatin1 loses nothing.
QString tumHareketlerRotasi(const UrunKarti &kart) {
    const QString aranan = kart.kod.isEmpty() ? kart.ad : kart.kod;
    return QStringLiteral("/depo/hareketler?q=") + QString::fromLatin1(QUrl::toPercentEncoding(aranan));
}

// sekme goes into the address as it is, so it has to be a plain tab key that needs no encoding.
QString panelYolu(qint64 kartId, const QString &sekme) {
    return QStringLiteral("/depo/urun/detay?id=") + QString::number(kartId) + QStringLiteral("&tab=") + sekme;
}

// The colour tests zero before the warning level, so an empty stock is red even when a level is
// set. With a stock of 4, a level of 5 and a unit cost of 10 the total is amber, the value is 40
// and the strip shows. A negative stock counts as 0 for the value, which then appears as a dash.
StokOzeti stokOzeti(const UrunKarti &k) {
    const double s = k.mevcutMiktar;
    const double m = k.minStok;
    const QRgb renk = s <= 0 ? P::kirmizi600 : (m > 0 && s <= m ? P::amber600 : P::yesil700);
    const double deger = std::max(s, 0.0) * k.birimMaliyet;
    return {(dpxSay(s) + u' ' + k.birim).trimmed(), renk, m > 0 ? dpxSay(m) : QStringLiteral("—"),
            deger > 0 ? sayiTr(deger) + QStringLiteral(" ₺") : QStringLiteral("—"), m > 0 && s <= m};
}

// Sums what went in and out over the last 30 days, using the movements at hand. The counts and the
// amounts cover different spans: girisSayisi and cikisSayisi take in every movement in the list,
// whatever its date, while giris and cikis take only dated ones inside the window.
HareketOzeti hareketOzeti(const UrunKartiDetayi &detay, const QDateTime &simdi) {
    HareketOzeti o;
    o.hepsiKartta = qint64(detay.hareketler.size()) >= detay.hareketToplam;
    // 2592000 seconds are 30 × 24 × 60 × 60, a window of exactly 30 days back from simdi rather
    // than a calendar month.
    const QDateTime baslangic = simdi.addSecs(-2592000);
    std::optional<QDateTime> enEski;
    for (const DepoHareketi &h : detay.hareketler) {
        const bool giris = girisTipi(h.hareketTipi);
        const bool cikis = cikisTipi(h.hareketTipi);
        o.girisSayisi += giris ? 1 : 0;
        o.cikisSayisi += cikis ? 1 : 0;
        const std::optional<QDateTime> an = kartTarihi(h.createdAt);
        if (!an)
            continue;
        // The oldest date is noted before the window test, since a movement older than the window
        // is just what shows that the list reaches past it. Moved below the test, enEski could
        // never lie before baslangic.
        if (!enEski || *an < *enEski)
            enEski = an;
        if (*an < baslangic)
            continue;
        // The type alone decides the direction; the sign of the amount is dropped, so an exit
        // stored as -3 and one stored as 3 both add 3 to cikis.
        if (giris)
            o.giris += std::abs(h.miktar);
        else if (cikis)
            o.cikis += std::abs(h.miktar);
    }
    // Amounts from part of the history are a lower bound unless the card's movements reach back
    // past the window; with no readable date there is nothing to say that they do.
    o.enAz = !o.hepsiKartta && (!enEski || *enEski > baslangic);
    return o;
}

// Gives four boxes, or five when the card has a sales currency, so callers should not count on
// fixed positions after the second. simdi is passed on to hareketOzeti for the 30-day box.
QList<StatKutusu> statKutulari(const UrunKartiDetayi &detay, const QDateTime &simdi) {
    const UrunKarti &k = detay.kart;
    const QString pb = fiyatPbEtiketi(k.paraBirimi);
    QList<StatKutusu> kutular;
    kutular.append({.baslik = QStringLiteral("Mevcut Stok"),
                    .deger = dpxSay(k.mevcutMiktar),
                    .degerRengi = k.mevcutMiktar < 0 ? P::kirmizi600 : QRgb(0),
                    .birim = k.birim,
                    .altSatir = QStringLiteral("Uyarı eşiği: ") + dpxSay(k.minStok),
                    .vurgu = P::mavi500,
                    .eylem = StatKutusu::Eylem::hareket,
                    .ipucu = QStringLiteral("Stok hareketi ekle (giriş / çıkış)")});
    kutular.append({.baslik = QStringLiteral("Stok Değeri"),
                    .deger = sayiTr(std::max(k.mevcutMiktar, 0.0) * k.birimMaliyet, 2),
                    .birim = pb,
                    .altSatir = QStringLiteral("Maliyet: ") + sayiTr(k.birimMaliyet, 2) + u' ' + pb +
                                QStringLiteral(" · KDV ") + yuvarlakYuzde(k.kdvOrani),
                    .vurgu = P::zumrut500,
                    .eylem = StatKutusu::Eylem::ayar,
                    .ipucu = QStringLiteral("Fiyat & stok ayarlarını düzenle")});
    if (!k.satisParaBirimi.isEmpty())
        kutular.append({.baslik = QStringLiteral("Satış Fiyatı"),
                        .deger = k.satisFiyatiDoviz ? sayiTr(*k.satisFiyatiDoviz, 2) : QStringLiteral("—"),
                        .birim = fiyatPbEtiketi(k.satisParaBirimi),
                        .altSatir = k.dovizTlFiyat ? QStringLiteral("≈ ") + sayiTr(*k.dovizTlFiyat, 2) +
                                                         QStringLiteral(" ₺")
                                                   : QStringLiteral("Dövizli satış fiyatı"),
                        .vurgu = P::gok500});
    const HareketOzeti o = hareketOzeti(detay, simdi);
    kutular.append({.baslik = QStringLiteral("Son 30 Gün"),
                    .girisMetni = (o.enAz ? QStringLiteral("≥ ") : QString()) + u'+' + dpxSay(o.giris) + u' ',
                    .cikisMetni = u'-' + dpxSay(o.cikis),
                    .altSatir = QStringLiteral("Giriş / Çıkış miktarı"),
                    .vurgu = P::amber500});
    kutular.append({.baslik = QStringLiteral("Toplam Hareket"),
                    .deger = sayiTr(double(detay.hareketToplam)),
                    .altSatir = o.hepsiKartta
                                    ? QString::number(o.girisSayisi) + QStringLiteral(" giriş · ") +
                                          QString::number(o.cikisSayisi) + QStringLiteral(" çıkış")
                                    : QStringLiteral("Son ") + QString::number(detay.hareketler.size()) +
                                          QStringLiteral(" kayıt kartta"),
                    .vurgu = P::mor500});
    return kutular;
}

// One column for each full 190 of width, but at least 2, then no more than there are boxes, and at
// least 1. With 5 boxes a width of 800 gives 4 columns and 300 gives 2; with a single box the
// result is 1. The outer bound keeps the result from being 0 when there are no boxes.
int statSutunSayisi(int genislik, int kutuSayisi) {
    const int sigan = std::max(genislik, 0) / 190;
    return std::max(std::min(std::max(sigan, 2), kutuSayisi), 1);
}

// Lists the fields still to be filled in. The flag is true for the texts, which
// kartBilgiBaslangici puts into its form, and false for the warning level and the unit cost, the
// two numbers that ayarBaslangici prepares. For those, zero counts as missing.
QList<EksikBilgi> eksikBilgiler(const UrunKarti &k) {
    QList<EksikBilgi> eksik;
    if (k.marka.trimmed().isEmpty())
        eksik.append({QStringLiteral("Marka"), true});
    if (k.kategori.trimmed().isEmpty())
        eksik.append({QStringLiteral("Kategori"), true});
    if (k.minStok <= 0)
        eksik.append({QStringLiteral("Min. Stok Uyarı Adedi"), false});
    if (k.birimMaliyet <= 0)
        eksik.append({QStringLiteral("Birim Maliyet"), false});
    if (k.aciklama.trimmed().isEmpty())
        eksik.append({QStringLiteral("Açıklama"), true});
    return eksik;
}

QString aciklamaMetni(const QString &ham) {
    static const QRegularExpression etiket(QStringLiteral("<[^>]*>"));
    // A tag becomes a space, not nothing, so that "<p>Kalem</p><p>Mavi</p>" does not run together;
    // simplified() then closes up the spaces and gives "Kalem Mavi". The cut to 400 comes after
    // this, so tags neither use up the length nor get split.
    QString metin = QString(ham).replace(etiket, QStringLiteral(" ")).simplified();
    if (metin.size() > 400)
        metin = metin.left(400) + u'…';
    return metin;
}

// The check on sifirsiz also covers the missing value, so deger can be read after it. An empty
// unit leaves no space at the end.
QString olcuMetni(std::optional<double> deger, const QString &birim) {
    if (!sifirsiz(deger))
        return QStringLiteral("—");
    return (dpxSay(*deger) + u' ' + birim).trimmed();
}

// The rows come in display order. The price row is added only for a card with a sales currency, so
// the number of rows varies.
QList<std::pair<QString, QString>> kunyeSatirlari(const UrunKarti &k) {
    const auto ya = [](const QString &m) {
        return m.isEmpty() ? QStringLiteral("—") : m;
    };
    QList<std::pair<QString, QString>> satirlar{
        {QStringLiteral("Kod"), ya(k.kod)},
        {QStringLiteral("Barkod"), ya(k.barkod)},
        {QStringLiteral("Birim"), ya(k.birim)},
        {QStringLiteral("Marka"), ya(k.marka)},
        {QStringLiteral("Kategori"), ya(k.kategori)},
        {QStringLiteral("Stok Tipi"), k.stokTipi.isEmpty() ? QStringLiteral("—") : stokTipiAdi(k.stokTipi)},
        {QStringLiteral("Min. Stok Uyarı Adedi"), dpxSay(k.minStok)},
        {QStringLiteral("Birim Maliyet"), sayiTr(k.birimMaliyet, 2) + u' ' + fiyatPbEtiketi(k.paraBirimi)},
        {QStringLiteral("KDV"), yuvarlakYuzde(k.kdvOrani)}};
    QString olculer = QStringLiteral("—");
    // One dash stands for all three measures when none is given. With at least one, each missing
    // measure gets its own dash in its place, so 10, none and 5 read "10 × — × 5 cm" and the order
    // stays clear.
    if (sifirsiz(k.enCm) || sifirsiz(k.boyCm) || sifirsiz(k.yukseklikCm))
        olculer = olcuMetni(k.enCm, {}) + QStringLiteral(" × ") + olcuMetni(k.boyCm, {}) +
                  QStringLiteral(" × ") + olcuMetni(k.yukseklikCm, QStringLiteral("cm"));
    satirlar.append({QStringLiteral("Ölçüler (E×B×Y)"), olculer});
    satirlar.append({QStringLiteral("Ağırlık"), olcuMetni(k.agirlikKg, QStringLiteral("kg"))});
    satirlar.append({QStringLiteral("Desi"), olcuMetni(k.desi, {})});
    if (!k.satisParaBirimi.isEmpty()) {
        QString liste = (k.satisFiyatiDoviz ? dpxSay(*k.satisFiyatiDoviz) : QStringLiteral("—")) + u' ' +
                        fiyatPbEtiketi(k.satisParaBirimi);
        if (k.dovizTlFiyat)
            liste += QStringLiteral(" · sitede ") + sayiTr(*k.dovizTlFiyat, 2) + QStringLiteral(" ₺");
        satirlar.append({QStringLiteral("Liste Fiyatı"), liste});
    }
    return satirlar;
}

// Starting values for the settings form. Each list of choices is made to contain the card's own
// value, so opening the form does not silently put another one in its place.
AyarBaslangici ayarBaslangici(const UrunKarti &k) {
    AyarBaslangici a;
    a.maliyet = duzenMetni(k.birimMaliyet);
    a.minStok = duzenMetni(k.minStok);
    for (int oran : {0, 1, 10, 20})
        a.kdvSecenekleri.append({oran, u'%' + QString::number(oran)});
    a.kdv = int(std::llround(k.kdvOrani));
    // A rate outside the four usual ones is added as a choice of its own: 18 gives a fifth entry,
    // %18. The rate is rounded to a whole number first, so it is the rounded one that is looked up
    // and offered.
    if (std::none_of(a.kdvSecenekleri.cbegin(), a.kdvSecenekleri.cend(),
                     [&a](const DpxSecenek<int> &s) { return s.deger == a.kdv; }))
        a.kdvSecenekleri.append({a.kdv, u'%' + QString::number(a.kdv)});
    a.pbSecenekleri = {{QStringLiteral("TRY"), QStringLiteral("TRY ₺")},
                       {QStringLiteral("USD"), QStringLiteral("USD $")},
                       {QStringLiteral("EUR"), QStringLiteral("EUR €")},
                       {QStringLiteral("GBP"), QStringLiteral("GBP £")}};
    // A blank currency starts as TRY. One that is not in the list is added with its code as the
    // label.
    a.pb = k.paraBirimi.trimmed().isEmpty() ? QStringLiteral("TRY") : k.paraBirimi;
    if (std::none_of(a.pbSecenekleri.cbegin(), a.pbSecenekleri.cend(),
                     [&a](const DpxSecenek<QString> &s) { return s.deger == a.pb; }))
        a.pbSecenekleri.append({a.pb, a.pb});
    return a;
}

// Joins the four values that the settings form works on into one text for comparing. The bar
// between them keeps neighbouring numbers apart; without it 1 and 23 would read the same as 12 and
// 3.
QString ayarAnahtari(const UrunKarti &k) {
    return dpxSayiYaz(k.birimMaliyet) + u'|' + dpxSayiYaz(k.minStok) + u'|' + dpxSayiYaz(k.kdvOrani) + u'|' +
           k.paraBirimi;
}

// The cost is checked first and only the first error is returned. Each number is read with its own
// rule, and the same rule must go to depoSayiHatasi, or the message could speak of another limit
// than the one that failed. The general sentence fills in when that gives no text.
std::optional<KartHatasi> ayarHatasi(const QString &maliyet, const QString &minStok) {
    const QString satir = QStringLiteral("Sıfır ya da daha büyük bir sayı girin.");
    if (!dpxSayiOku(maliyet, depoFiyatKurali()))
        return KartHatasi{QStringLiteral("Geçersiz birim maliyet"),
                          depoSayiHatasi(maliyet, depoFiyatKurali()).value_or(satir)};
    if (!dpxSayiOku(minStok, depoMiktarKurali()))
        return KartHatasi{QStringLiteral("Geçersiz uyarı adedi"),
                          depoSayiHatasi(minStok, depoMiktarKurali()).value_or(satir)};
    return std::nullopt;
}

// Only a durum of 0 asks about activating; any other value counts as active and asks about making
// the product passive. The last flag is true for that question and false for the other.
KartSorusu durumSorusu(const UrunKarti &k) {
    if (k.durum == 0)
        return {QStringLiteral("Ürün aktife alınsın mı?"),
                QStringLiteral("Evet, aktife al"),
                k.ad,
                {QStringLiteral("Ürün listelerde yeniden aktif görünür.")},
                false};
    return {
        QStringLiteral("Ürün pasife alınsın mı?"),
        QStringLiteral("Evet, pasife al"),
        k.ad,
        {QStringLiteral("Stok ve hareket geçmişi SİLİNMEZ."),
         QStringLiteral("Ürün listede \"Pasif\" olarak görünür; istediğiniz zaman aktife alabilirsiniz.")},
        true};
}

// An absent or zero measure becomes an empty field, matching the dash that olcuMetni shows for it.
QString olcuAlani(std::optional<double> deger) {
    return sifirsiz(deger) ? duzenMetni(*deger) : QString();
}

KartBilgiGirdisi kartBilgiBaslangici(const UrunKarti &k) {
    KartBilgiGirdisi g;
    g.ad = k.ad;
    g.kod = k.kod;
    g.barkod = k.barkod;
    g.kategori = k.kategori;
    g.marka = k.marka;
    g.aciklama = k.aciklama;
    // The sales stock type is the start, and the card's own type replaces it only if it is one of
    // the known types. A card with an empty or unknown type therefore opens as "satis_stok", and
    // kartBilgiGovdesi sends that unless the user picks another.
    g.stokTipi = QStringLiteral("satis_stok");
    for (const StokTipi &t : stokTipleri())
        if (t.anahtar == k.stokTipi)
            g.stokTipi = k.stokTipi;
    g.birim = k.birim.isEmpty() ? QStringLiteral("Adet") : k.birim;
    g.olculer = {.en = olcuAlani(k.enCm),
                 .boy = olcuAlani(k.boyCm),
                 .yukseklik = olcuAlani(k.yukseklikCm),
                 .agirlik = olcuAlani(k.agirlikKg),
                 .desi = olcuAlani(k.desi),
                 .desiManuel = k.desiManuel};
    return g;
}

// A unit outside the standard list is added at the end, so a card with an unusual unit can keep
// it. An empty unit adds nothing; kartBilgiBaslangici has already made it "Adet".
QList<DpxSecenek<QString>> birimSecenekleri(const QString &birim) {
    QList<DpxSecenek<QString>> secenekler;
    for (const QString &b : urunBirimleri())
        secenekler.append({b, b});
    if (!birim.isEmpty() && !urunBirimleri().contains(birim))
        secenekler.append({birim, birim});
    return secenekler;
}

// Returns the first error found: the name, then the stock code, then the barcode. The texts are
// trimmed before the checks, just as kartBilgiGovdesi trims them before sending, so spaces at the
// ends are no error.
std::optional<KartHatasi> kartBilgiHatasi(const KartBilgiGirdisi &g) {
    if (g.ad.trimmed().isEmpty())
        return KartHatasi{QStringLiteral("Ürün adı zorunlu"), QStringLiteral("Ürünün adını yazın.")};
    // The hyphen stands last in the set and so means itself, not a range. The anchors make the
    // whole text match, so one space or "ş" in the middle is enough to fail.
    static const QRegularExpression desen(QStringLiteral("^[A-Za-z0-9._/-]+$"));
    for (const auto &[ad, deger] : {std::pair{QStringLiteral("Stok kodu"), g.kod.trimmed()},
                                    std::pair{QStringLiteral("Barkod"), g.barkod.trimmed()}}) {
        if (deger.size() > 100)
            return KartHatasi{ad + QStringLiteral(" çok uzun"),
                              QStringLiteral("En fazla 100 karakter olabilir.")};
        // Code and barcode may be empty; the pattern asks for at least one character, so the empty
        // case has to be let through first.
        if (!deger.isEmpty() && !desen.match(deger).hasMatch())
            return KartHatasi{ad + QStringLiteral(" geçersiz"),
                              QStringLiteral("Yalnız harf, rakam ve . _ - / işaretleri (boşluk ve Türkçe "
                                             "karakter olmaz).")};
    }
    return std::nullopt;
}

// Asks only when an existing barcode would change or go. Filling in a first barcode or leaving the
// old one needs no question, and nullopt tells the caller to go on. An emptied field asks about
// deleting, and a new value shows both, as in "123 → 456".
std::optional<KartSorusu> barkodSorusu(const QString &eski, const QString &yeni) {
    const QString y = yeni.trimmed();
    if (eski.isEmpty() || y == eski)
        return std::nullopt;
    const QStringList maddeler{
        QStringLiteral("Barkod, pazaryeri ve site eşleşmelerinin anahtarıdır."),
        QStringLiteral(
            "Eski barkodla eşleşmiş ilanlar bu karta bağlı kalmayabilir; stok senkronu etkilenebilir.")};
    if (y.isEmpty())
        return KartSorusu{QStringLiteral("Barkod silinsin mi?"), QStringLiteral("Evet, sil"), eski, maddeler,
                          true};
    return KartSorusu{QStringLiteral("Barkod değişsin mi?"), QStringLiteral("Evet, değiştir"),
                      eski + QStringLiteral(" → ") + y, maddeler, true};
}

// Every key is put in, even for an empty field, so clearing a text sends an empty string instead
// of leaving the key out. The card id goes as a number and all other values as strings, including
// "1" or "0" for desi_manuel.
Json kartBilgiGovdesi(qint64 kartId, const KartBilgiGirdisi &g) {
    // The measures in the machine form, each by its own rule: centimetres with two decimals, the
    // weight with three, the desi with two.
    const auto olcu = [](const QString &metin, int ondalik) {
        const std::optional<double> d = dpxSayiOku(metin, DpxSayiKurali::miktar(ondalik));
        // A text that cannot be read under its rule goes out as an empty string, the same as a
        // field left blank.
        return d ? dpxSayiMetni(*d).toStdString() : std::string();
    };
    Json govde = Json::object();
    govde["kart_id"] = kartId;
    govde["ad"] = g.ad.trimmed().toStdString();
    govde["kod"] = g.kod.trimmed().toStdString();
    govde["barkod"] = g.barkod.trimmed().toStdString();
    govde["stok_tipi"] = g.stokTipi.toStdString();
    govde["birim"] = g.birim.toStdString();
    govde["kategori"] = g.kategori.trimmed().toStdString();
    govde["marka"] = g.marka.trimmed().toStdString();
    govde["aciklama"] = g.aciklama.trimmed().toStdString();
    govde["en_cm"] = olcu(g.olculer.en, 2);
    govde["boy_cm"] = olcu(g.olculer.boy, 2);
    govde["yukseklik_cm"] = olcu(g.olculer.yukseklik, 2);
    govde["agirlik_kg"] = olcu(g.olculer.agirlik, 3);
    govde["desi"] = olcu(g.olculer.desi, 2);
    govde["desi_manuel"] = g.olculer.desiManuel ? "1" : "0";
    return govde;
}

} // namespace tarvix
