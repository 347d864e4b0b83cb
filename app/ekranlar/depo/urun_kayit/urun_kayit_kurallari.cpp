/*
 * Turns the typed texts of the new-card form into checked values and into the fields of the create
 * request, and makes random codes and barcodes. Every number stays text until it is read here with
 * a depot number rule, and the check and the request builder read a given field with the same
 * rule, so what passes the check is what gets sent. The request builder reports no errors itself:
 * a refused number would quietly become 0 or an empty field, so urunKayitDenetle has to run first.
 * Apart from the constant lists, nothing is kept between calls.
 */
#include "app/ekranlar/depo/urun_kayit/urun_kayit_kurallari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

// One secure source for both generators, made at first use.
QRandomGenerator &rastgele() {
    return *QRandomGenerator::system();
}

// A measure as the body carries it: the machine form of what it reads as, empty otherwise.
QString olcuMetni(const QString &metin) {
    // Empty and unreadable texts both end up as an empty field here, so a measure left blank is
    // sent as blank and not as 0.
    const std::optional<double> sayi = dpxSayiOku(metin, depoMiktarKurali());
    return sayi ? dpxSayiMetni(*sayi) : QString();
}

// A quantity or cost field of the form: 0 when empty or refused (the checks refuse it first).
double miktar(const QString &metin, const DpxSayiKurali &kural = depoMiktarKurali()) {
    return dpxSayiOku(metin, kural).value_or(0);
}

// An empty text passes because code and barcode are optional. The class lists ASCII letters
// explicitly, so "ürün-1" fails and "URN-001" passes; inner spaces fail too, which is why callers
// trim first.
bool kodGecerli(const QString &metin) {
    static const QRegularExpression desen(QStringLiteral("^[A-Za-z0-9._/-]+$"));
    return metin.isEmpty() || desen.match(metin).hasMatch();
}

} // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The keys go into the request as they stand and are compared when the buttons are highlighted;
// changing one changes what is sent.
const QList<StokTipi> &stokTipleri() {
    static const QList<StokTipi> kTipler{
        {QStringLiteral("satis_stok"), QStringLiteral("Mamul / Satış Stoğu"),
         QStringLiteral("Üretilmiş veya satışa hazır ürünler"), Tema::Palet::mavi600, 0xF290, false},
        {QStringLiteral("hammadde"), QStringLiteral("Hammadde"),
         QStringLiteral("Üretimde kullanılan ham materyaller"), Tema::Palet::amber600, 0xF468, false},
        {QStringLiteral("yari_mamul"), QStringLiteral("Yarı Mamul"),
         QStringLiteral("İşlem görmüş ama tamamlanmamış ürünler"), Tema::Palet::turkuaz600, 0xF013, false},
        {QStringLiteral("sarf"), QStringLiteral("Sarf Malzeme"),
         QStringLiteral("Tek kullanımlık veya tüketilen malzemeler"), Tema::Palet::gri500, 0xF7D9, false},
        // The server's key of fixed assets is spelt with a trailing "e".
        {QStringLiteral("demirbase"), QStringLiteral("Demirbaş"),
         QStringLiteral("Uzun süreli kullanılan duran varlıklar"), Tema::Palet::gri700, 0xF1AD, true},
        {QStringLiteral("depo_lojistik"), QStringLiteral("Depo / Lojistik"),
         QStringLiteral("Ambalaj, palet, taşıma malzemeleri"), Tema::Palet::yesil700, 0xF0D1, false},
    };
    return kTipler;
}

// Falling back to the key keeps a type that is not in the list visible instead of showing a blank.
QString stokTipiAdi(const QString &anahtar) {
    for (const StokTipi &tip : stokTipleri())
        if (tip.anahtar == anahtar)
            return tip.etiket;
    return anahtar;
}

// The text is both the label and the stored value, so rewording an entry changes what new cards
// are saved with. "Adet" is also the form's preset and has to stay in the list to be selectable.
const QStringList &urunBirimleri() {
    static const QStringList kBirimler{
        QStringLiteral("Adet"),  QStringLiteral("Kg"),   QStringLiteral("Gram"), QStringLiteral("Litre"),
        QStringLiteral("Metre"), QStringLiteral("m²"),   QStringLiteral("m³"),   QStringLiteral("Paket"),
        QStringLiteral("Kutu"),  QStringLiteral("Koli"), QStringLiteral("Ton"),  QStringLiteral("Rulo"),
        QStringLiteral("Takım")};
    return kBirimler;
}

const QList<int> &kdvOranlari() {
    static const QList<int> kOranlar{0, 1, 10, 20};
    return kOranlar;
}

// The alphabet has 32 symbols, so 8 draws give 32^8, about 1.1 trillion codes. A clash is unlikely
// but not ruled out.
QString kodUret() {
    QString kod;
    kod.reserve(8);
    for (int i = 0; i < 8; ++i)
        kod.append(kKodAlfabesi.at(rastgele().bounded(int(kKodAlfabesi.size()))));
    return kod;
}

// The first digit is drawn apart from the others: bounded(9) gives 0 to 8, added to '1' that is
// '1' to '9', so the number never starts with a zero that a numeric reading would drop.
QString barkodUret() {
    QString barkod;
    barkod.reserve(12);
    barkod.append(QChar(u'1' + rastgele().bounded(9)));
    for (int i = 1; i < 12; ++i)
        barkod.append(QChar(u'0' + rastgele().bounded(10)));
    return barkod;
}

std::optional<double> olcuPozitif(const QString &metin) {
    const std::optional<double> sayi = dpxSayiOku(metin, depoMiktarKurali());
    if (sayi && *sayi > 0)
        return sayi;
    return std::nullopt;
}

// Scaling by 1000 around the rounding keeps three decimals: 10 × 10 × 10 gives 0.33333, then
// 333.33, then 333, then 0.333. Very small boxes round to 0 (1 × 1 × 1), which olcuPozitif then
// does not count as a desi.
QString desiHesapla(const QString &en, const QString &boy, const QString &yukseklik) {
    const auto e = olcuPozitif(en), b = olcuPozitif(boy), y = olcuPozitif(yukseklik);
    if (!e || !b || !y)
        return {};
    const double desi = std::round(*e * *b * *y / 3000.0 * 1000.0) / 1000.0;
    return dpxSayiYaz(desi);
}

// With a length missing, the automatic desi becomes empty, so no figure from earlier lengths stays
// behind. A typed desi passes through untouched.
UrunOlcuMetinleri olculeriHesapla(UrunOlcuMetinleri olculer) {
    if (!olculer.desiManuel)
        olculer.desi = desiHesapla(olculer.en, olculer.boy, olculer.yukseklik);
    return olculer;
}

QString kargoEsasi(const QString &agirlik, const QString &desi) {
    const std::optional<double> a = olcuPozitif(agirlik), d = olcuPozitif(desi);
    if (!a && !d)
        return QStringLiteral("—");
    // A missing side counts as 0, so the one that is present wins. The comparison is strict, so a
    // tie goes to the volume: 2 kg against 2 desi reads as "(hacim)".
    const double av = a.value_or(0), dv = d.value_or(0);
    return av > dv ? dpxSay(av) + QStringLiteral(" (ağırlık)") : dpxSay(dv) + QStringLiteral(" (hacim)");
}

// Returns the first problem found, so the user sees one message at a time; nullopt means the form
// can be sent.
std::optional<UrunKayitHatasi> urunKayitDenetle(const UrunKayitGirdisi &g, std::optional<qint64> depo) {
    if (g.ad.trimmed().isEmpty())
        return UrunKayitHatasi{QStringLiteral("Ürün adı zorunlu"), QStringLiteral("Ürünün adını yazın.")};
    const QString kodKurali =
        QStringLiteral("Yalnız harf, rakam ve . _ - / işaretleri (boşluk ve Türkçe karakter olmaz).");
    if (!kodGecerli(g.kod.trimmed()))
        return UrunKayitHatasi{QStringLiteral("Stok kodu geçersiz"), kodKurali};
    if (!kodGecerli(g.barkod.trimmed()))
        return UrunKayitHatasi{QStringLiteral("Barkod geçersiz"), kodKurali};
    // A minus, a misplaced separator or a value out of range: the reader's sentence.
    for (const auto &[metin, kural] :
         {std::pair{g.minStok, depoMiktarKurali()}, std::pair{g.birimMaliyet, depoFiyatKurali()}})
        if (const std::optional<QString> hata = depoSayiHatasi(metin, kural))
            return UrunKayitHatasi{QStringLiteral("Geçersiz sayı"), *hata};
    // Checked apart from the other numbers so that the error title names the opening stock.
    if (const std::optional<QString> hata = depoSayiHatasi(g.acilisMiktari, depoMiktarKurali()))
        return UrunKayitHatasi{QStringLiteral("Geçersiz açılış stoğu"), *hata};
    for (const QString *olcu :
         {&g.olculer.en, &g.olculer.boy, &g.olculer.yukseklik, &g.olculer.agirlik, &g.olculer.desi})
        if (const std::optional<QString> hata = depoSayiHatasi(*olcu, depoMiktarKurali()))
            return UrunKayitHatasi{QStringLiteral("Geçersiz ölçü"), *hata};
    // The text has passed its check by now, so a 0 here means empty or zero and not an unreadable
    // number.
    const double acilis = miktar(g.acilisMiktari);
    if (acilis > 0 && !depo)
        return UrunKayitHatasi{
            QStringLiteral("Depo seçilmedi"),
            QStringLiteral(
                "Açılış stoğu girdiyseniz hangi depoya gireceğini seçin — ya da miktarı 0 bırakın.")};
    return std::nullopt;
}

// Empty minimum stock, cost and opening quantity are sent as zero, while empty measures are sent
// empty. The warehouse goes along only with an opening quantity above 0; otherwise depo_id is
// empty even if one is selected.
QList<std::pair<QString, QString>> urunKayitAlanlari(const UrunKayitGirdisi &g, std::optional<qint64> depo) {
    const double acilis = miktar(g.acilisMiktari);
    return {
        {QStringLiteral("ad"), g.ad.trimmed()},
        {QStringLiteral("kod"), g.kod.trimmed()},
        {QStringLiteral("barkod"), g.barkod.trimmed()},
        {QStringLiteral("birim"), g.birim},
        {QStringLiteral("kategori"), g.kategori.trimmed()},
        {QStringLiteral("marka"), g.marka.trimmed()},
        {QStringLiteral("stok_tipi"), g.stokTipi},
        {QStringLiteral("min_stok"), dpxSayiMetni(miktar(g.minStok))},
        {QStringLiteral("birim_maliyet"), dpxSayiMetni(miktar(g.birimMaliyet, depoFiyatKurali()))},
        {QStringLiteral("kdv_orani"), QString::number(g.kdvOrani)},
        {QStringLiteral("aciklama"), g.aciklama.trimmed()},
        {QStringLiteral("en_cm"), olcuMetni(g.olculer.en)},
        {QStringLiteral("boy_cm"), olcuMetni(g.olculer.boy)},
        {QStringLiteral("yukseklik_cm"), olcuMetni(g.olculer.yukseklik)},
        {QStringLiteral("agirlik_kg"), olcuMetni(g.olculer.agirlik)},
        {QStringLiteral("desi"), olcuMetni(g.olculer.desi)},
        {QStringLiteral("desi_manuel"), g.olculer.desiManuel ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("baslangic_miktar"), dpxSayiMetni(acilis)},
        {QStringLiteral("depo_id"), acilis > 0 && depo ? QString::number(*depo) : QString()},
        {QStringLiteral("belge_no"), g.belgeNo.trimmed()},
    };
}

} // namespace tarvix
