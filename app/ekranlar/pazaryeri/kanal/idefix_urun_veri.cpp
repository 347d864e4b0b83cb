/*
 * Turns the server's JSON into product rows, works out the badges, buttons, tiles and page texts
 * shown for them, and builds the write requests the tab sends. Everything here is a function of
 * its arguments, with no shared state and no network access, so the tab can call it on each
 * redraw. A row made by fromJson() is the input for the badge and button rules and, once a button
 * is pressed, for the idf...Yazimi builder. Such a builder returns the path, the body and the
 * texts of the question together, so a change to what is sent should be matched by the text the
 * user agrees to.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>

namespace tarvix {

namespace {

// Keeps "no value" apart from zero: null gives an empty optional, which the table draws as a dash,
// while 0 stays a price of 0.
std::optional<double> belkiReal(const Json &j, const char *anahtar) {
    const Json &v = azAlan(j, anahtar);
    if (v.is_null())
        return std::nullopt;
    return azD(v);
}

// Strict on purpose of the comparison: only the JSON value true counts, so the number 1 or the
// text "true" is read as false.
bool dogru(const Json &j, const char *anahtar) {
    return azAlan(j, anahtar) == Json(true);
}

// Gives the JSON library a UTF-8 std::string, which it can store directly. Card numbers and prices
// go through here as well, so they are sent as text and not as JSON numbers.
Json metin(const QString &s) {
    return s.toStdString();
}

} // namespace

// Price, last price and stock are optional, because "unknown" and 0 mean different things for
// them. The other fields are plain values filled through the az... readers.
IdfUrunSatiri IdfUrunSatiri::fromJson(const Json &j) {
    IdfUrunSatiri s;
    s.barkod = azS(azAlan(j, "barkod"));
    s.stokKartId = azI(azAlan(j, "stok_kart_id"));
    s.envanterde = dogru(j, "envanterde");
    s.satisKapali = dogru(j, "satis_kapali");
    s.baslik = azS(azAlan(j, "baslik"));
    s.gorselUrl = azS(azAlan(j, "gorsel_url"));
    s.stokKodu = azS(azAlan(j, "stok_kodu"));
    s.fiyat = belkiReal(j, "fiyat");
    s.listeFiyat = azD(azAlan(j, "liste_fiyat"));
    s.sonFiyat = belkiReal(j, "son_fiyat");
    if (!azAlan(j, "stok").is_null())
        s.stok = azI(azAlan(j, "stok"));
    s.havuzDurum = azS(azAlan(j, "havuz_durum"));
    s.havuzEtiket = azS(azAlan(j, "havuz_etiket"));
    s.havuzHata = azS(azAlan(j, "havuz_hata"));
    s.kartAd = azS(azAlan(j, "kart_ad"));
    s.kartKod = azS(azAlan(j, "kart_kod"));
    s.eslemeKaynak = azS(azAlan(j, "esleme_kaynak"));
    s.depo = azI(azAlan(j, "depo"));
    s.sonDurum = azS(azAlan(j, "son_durum"));
    s.sonHata = azS(azAlan(j, "son_hata"));
    return s;
}

// An error text is enough by itself, whatever the state says; without one, the four refused or
// incomplete states count. The resend button depends on this answer.
bool IdfUrunSatiri::havuzSorunu() const {
    return !havuzHata.isEmpty() || havuzDurum == u"decline" || havuzDurum == u"platform_declined" ||
           havuzDurum == u"vendor_declined" || havuzDurum == u"missing_info";
}

// Falls back to the number when the card has no name, for example "#42".
QString IdfUrunSatiri::kartMetni() const {
    return kartAd.isEmpty() ? u'#' + QString::number(stokKartId) : kartAd;
}

// Puts the card's code beside the way the match was made: code A1 with source "gonderim" gives "A1
// · gönderim".
QString IdfUrunSatiri::kartAltMetni() const {
    QString kaynak;
    if (eslemeKaynak == u"otomatik")
        kaynak = QStringLiteral("otomatik");
    else if (eslemeKaynak == u"gonderim")
        kaynak = QStringLiteral("gönderim");
    else if (eslemeKaynak == u"elle")
        kaynak = QStringLiteral("elle");
    return kartKod + QStringLiteral(" · ") + kaynak;
}

// The order of the tests matters. An unmatched product without a status gets no badge, while a
// matched one without a status is "Bekliyor". An unmatched product that still has a status keeps
// its badge. A status not listed here is shown as it came, in grey, so a new server value stays
// visible.
std::optional<IdfRozet> idfGonderimRozeti(const IdfUrunSatiri &s) {
    using namespace idf_renk;
    const QString &d = s.sonDurum;
    if (!s.esli() && d.isEmpty())
        return std::nullopt;
    if (d == u"tamam")
        return IdfRozet{QStringLiteral("Senkron"), yesil};
    if (d == u"gonderildi")
        return IdfRozet{QStringLiteral("Gönderildi"), mavi};
    if (d == u"red")
        return IdfRozet{QStringLiteral("Reddedildi"), kirmizi};
    if (d == u"hata")
        return IdfRozet{QStringLiteral("Hata"), kirmizi};
    if (d == u"fiyat_yok")
        return IdfRozet{QStringLiteral("Fiyat yok"), amber};
    if (d.isEmpty())
        return IdfRozet{QStringLiteral("Bekliyor"), gri};
    return IdfRozet{d, gri};
}

// Covers the states of an operation, which differ from those of a row above; a state not listed is
// shown unchanged in grey.
IdfRozet idfIslemRozeti(const QString &d) {
    using namespace idf_renk;
    if (d == u"created")
        return {QStringLiteral("Sırada"), gri};
    if (d == u"running")
        return {QStringLiteral("İşleniyor"), mavi};
    if (d == u"tamam")
        return {QStringLiteral("Tamam"), yesil};
    if (d == u"hata")
        return {QStringLiteral("Hatalı"), kirmizi};
    if (d == u"zaman_asimi")
        return {QStringLiteral("Zaman aşımı"), amber};
    return {d, gri};
}

// Translates the three known kinds and leaves another one as it is. The card is added only for a
// number from 1 up: "create" with card 7 gives "Ürün oluşturma · kart #7", with 0 just "Ürün
// oluşturma".
QString idfIslemTuru(const Json &islem) {
    const QString tur = azS(azAlan(islem, "tur"));
    QString t = tur;
    if (tur == u"inventory")
        t = QStringLiteral("Stok / fiyat");
    else if (tur == u"fast_listing")
        t = QStringLiteral("Hızlı listeleme");
    else if (tur == u"create")
        t = QStringLiteral("Ürün oluşturma");
    const qint64 kart = azI(azAlan(islem, "stok_kart_id"));
    if (kart >= 1)
        t += QStringLiteral(" · kart #") + QString::number(kart);
    return t;
}

// Decides which actions a row offers, in the order they are drawn. Example: a matched product that
// is not in the inventory and was declined by the pool gets "Tekrar Gönder" and "Eşlemeyi kaldır",
// but no price or sale buttons.
QList<IdfDugme> idfSatirDugmeleri(const IdfUrunSatiri &s) {
    QList<IdfDugme> l;
    // Labels hold Turkish letters and are read as UTF-8; the prefixes are plain ASCII. Prefix and
    // barcode together form a name for the button that differs from row to row.
    const auto ekle = [&](IdfEylem e, const char *etiket, const char *onek, QString ipucu = {}) {
        l.append({e, QString::fromUtf8(etiket), QString::fromLatin1(onek) + s.barkod, std::move(ipucu)});
    };
    if (s.onayBekliyor()) {
        ekle(IdfEylem::onayla, "Onayla", "idf-onay-");
        ekle(IdfEylem::reddet, "Reddet", "idf-red-");
    }
    // Price and sale writes are addressed by the stock card number, so an unmatched row cannot
    // have them, and they also need the product in the inventory. Opening and closing exclude each
    // other.
    if (s.esli() && s.envanterde) {
        ekle(IdfEylem::fiyat, "Fiyat", "idf-fiyat-");
        if (s.satisKapali)
            ekle(IdfEylem::satisAc, "Satışa Aç", "idf-ac-");
        else
            ekle(IdfEylem::satisKapat, "Satışa Kapat", "idf-kapat-");
    }
    if (s.esli() && !s.envanterde && s.havuzSorunu())
        ekle(IdfEylem::tekrarGonder, "Tekrar Gönder", "idf-tekrar-",
             QStringLiteral("idefix reddetti / eksik bilgi — yeniden gönder"));
    // One of these two is always present, so no row is left without a button.
    if (s.esli())
        ekle(IdfEylem::kaldir, "Eşlemeyi kaldır", "idf-kaldir-", QStringLiteral("Stok gönderimi durur"));
    else
        ekle(IdfEylem::esle, "Eşle", "idf-esle-");
    return l;
}

// The keys do double duty as field names in the server's summary and as endings of the tiles'
// object names. The tab pairs this list with its icons by position and also calls it with an empty
// object just for the titles, so the order and the count of six must not depend on the data.
QList<IdfOzetKutusu> idfOzetKutulari(const Json &ozet) {
    static const std::pair<const char *, const char *> kKutular[] = {{"toplam", "Ürün (idefix)"},
                                                                     {"satista", "Satışta (envanter)"},
                                                                     {"esli", "Stok kartına eşli"},
                                                                     {"onay", "Eşleşme onayı bekleyen"},
                                                                     {"hata", "Hatalı"},
                                                                     {"acik_islem", "Süren işlem"}};
    QList<IdfOzetKutusu> l;
    for (const auto &[anahtar, baslik] : kKutular)
        l.append({QString::fromLatin1(anahtar), QString::fromUtf8(baslik), azI(azAlan(ozet, anahtar))});
    return l;
}

// The first part of each pair is what the tab passes to filtreSec() and compares with the current
// filter; the second is the label on the chip.
QList<std::pair<QString, QString>> idfFiltreler() {
    return {{QString(), QStringLiteral("Tümü")},
            {QStringLiteral("satista"), QStringLiteral("Satışta")},
            {QStringLiteral("esli"), QStringLiteral("Eşli")},
            {QStringLiteral("eslesiz"), QStringLiteral("Eşlenmemiş")},
            {QStringLiteral("onay"), QStringLiteral("Onay bekleyen")},
            {QStringLiteral("hata"), QStringLiteral("Hatalı")}};
}

// The kit's one reader: two decimals, "1.250" is 1250, and a point before one or two digits stays
// the decimal point, as this form has always read "12.5".
std::optional<double> idfFiyatOku(const QString &metin) {
    DpxSayiKurali kural;
    kural.nokta = DpxNokta::ondalik;
    return dpxSayiOku(metin, kural);
}

// Returns either a price or a message, never both. The sale price must be above zero. The list
// price may be absent, zero, or at least the sale price: with a sale price of 100, a list price of
// 80 is refused, while 100 and 120 pass.
IdfFiyatDenetimi idfFiyatDenetle(const QString &satis, const QString &liste) {
    const std::optional<double> s = idfFiyatOku(satis);
    if (!s || *s <= 0)
        return {std::nullopt, QStringLiteral("Geçerli bir satış fiyatı girin.")};
    std::optional<double> l;
    // A field with only spaces counts as blank and leaves l empty, which later keeps the field out
    // of the request. An unreadable text is an error and is not treated as blank.
    if (!liste.trimmed().isEmpty()) {
        l = idfFiyatOku(liste);
        if (!l || *l < 0)
            return {std::nullopt, QStringLiteral("Liste fiyatı okunamadı.")};
    }
    // Zero is exempt from the comparison, so it passes through as a typed value of 0 and is sent,
    // unlike a blank field.
    if (l && *l > 0 && *l < *s)
        return {std::nullopt, QStringLiteral("Liste fiyatı satış fiyatından küçük olamaz.")};
    return {IdfFiyat{l, *s}, QString()};
}

// The form of a price for the server: always a point, two decimals and no group separators,
// whatever the user's locale, so 1250.5 becomes "1250.50". Text for people uses azPara instead.
QString idfFiyatMetni(double fiyat) {
    return QString::number(fiyat, 'f', 2);
}

// The form of a price for the input field; without a price the field starts blank and not with a
// zero.
QString idfFiyatBaslangici(std::optional<double> fiyat) {
    return fiyat ? dpxSayiYaz(*fiyat) : QString();
}

// The trimmed text is used both in the body and in the question, so the user confirms exactly what
// is sent. The signature matches the function pointer cevapliYaz() takes, as does that of
// idfFiyatYazimi().
IdfYazim idfEsleYazimi(const IdfUrunSatiri &s, const QString &stokAra) {
    const QString ara = stokAra.trimmed();
    return {.yol = QStringLiteral("/kanal-idefix/urun/esle"),
            .govde = Json{{"stok_ara", metin(ara)}, {"barkod", metin(s.barkod)}},
            .basarisizBaslik = QStringLiteral("Eşlenemedi"),
            .onayBaslik = QStringLiteral("Eşleme kaydedilsin mi?"),
            .onayDugme = QStringLiteral("Evet, eşle"),
            .onayMetin =
                QStringLiteral("idefix ") + s.barkod + QStringLiteral(" → stok kartı \"") + ara + u'"',
            .maddeler = {
                QStringLiteral("Stok gönderimi açıksa bu kartın depo stoğu idefix'e gönderilmeye başlar."),
                QStringLiteral("Bu ürünün idefix siparişleri bu kartın deposundan düşülür.")}};
}

// Addressed by the card alone; the barcode is not part of the body, so the row must be matched. It
// is marked tehlike because stock sending and the deduction of orders stop with it.
IdfYazim idfKaldirYazimi(const IdfUrunSatiri &s) {
    return {.yol = QStringLiteral("/kanal-idefix/urun/esleme-kaldir"),
            .govde = Json{{"stok_kart_id", metin(QString::number(s.stokKartId))}},
            .basarisizBaslik = QStringLiteral("Kaldırılamadı"),
            .onayBaslik = QStringLiteral("Eşleme kaldırılsın mı?"),
            .onayDugme = QStringLiteral("Evet, kaldır"),
            .onayMetin =
                QStringLiteral("Bu ürünün depo stoğu artık idefix'e gönderilmez ve idefix siparişleri "
                               "depodan düşülmez."),
            .tehlike = true};
}

// Both decisions use the same path and barcode and differ in "karar". Only the rejection is marked
// tehlike.
IdfYazim idfKararYazimi(const IdfUrunSatiri &s, bool onay) {
    IdfYazim y{.yol = QStringLiteral("/kanal-idefix/urun/eslesme-karari"),
               .govde = Json{{"barkod", metin(s.barkod)}, {"karar", onay ? "onay" : "red"}},
               .onayMetin = s.barkod};
    if (onay) {
        y.basarisizBaslik = QStringLiteral("Onaylanamadı");
        y.onayBaslik = QStringLiteral("Eşleşme onaylansın mı?");
        y.onayDugme = QStringLiteral("Evet, onayla");
        y.maddeler = {QStringLiteral("idefix'in önerdiği katalog ürünüyle eşleşme onaylanacak."),
                      QStringLiteral("24 saat içinde yanıt verilmezse idefix kendisi karar verebilir.")};
    } else {
        y.basarisizBaslik = QStringLiteral("Reddedilemedi");
        y.onayBaslik = QStringLiteral("Eşleşme reddedilsin mi?");
        y.onayDugme = QStringLiteral("Evet, reddet");
        y.maddeler = {QStringLiteral("idefix'in önerdiği katalog ürünüyle eşleşme reddedilecek.")};
        y.tehlike = true;
    }
    return y;
}

// Opening and closing share the path and the key, "stok:42" for card 42, so both count as the same
// kind of write on that card. The state goes out as the text "1" or "0".
IdfYazim idfSatisYazimi(const IdfUrunSatiri &s, bool ac) {
    const QString kart = QString::number(s.stokKartId);
    IdfYazim y{.yol = QStringLiteral("/kanal-idefix/urun/satis"),
               .govde = Json{{"stok_kart_id", metin(kart)}, {"durum", ac ? "1" : "0"}},
               .onayMetin = s.baslik,
               // Opening sends the warehouse stock, closing sends 0: a stock write of this card.
               .stokFiyatAnahtari = QStringLiteral("stok:") + kart};
    if (ac) {
        y.basarisizBaslik = QStringLiteral("Satışa açılamadı");
        y.onayBaslik = QStringLiteral("Ürün satışa açılsın mı?");
        y.onayDugme = QStringLiteral("Evet, aç");
        // The number in this sentence is the stock of the row as last read. It only informs the
        // user and is not part of the body.
        y.maddeler = {QStringLiteral("Depodaki stok (") + QString::number(s.depo) +
                      QStringLiteral(" adet) idefix'e gönderilir ve ürün satışa açılır.")};
    } else {
        y.basarisizBaslik = QStringLiteral("Satışa kapatılamadı");
        y.onayBaslik = QStringLiteral("Ürün satışa kapatılsın mı?");
        y.onayDugme = QStringLiteral("Evet, kapat");
        y.maddeler = {QStringLiteral("idefix'e stok 0 gönderilir."),
                      QStringLiteral("Depo stoğu değişse de ürün idefix'te kapalı kalır.")};
        y.tehlike = true;
    }
    return y;
}

// The list price enters the body only when there is one; leaving it out is how the form's "keep
// the present list price" reaches the server. Example: sale 99.9 and list 120 give "99.90" and
// "120.00" in the body, and the question names both amounts.
IdfYazim idfFiyatYazimi(const IdfUrunSatiri &s, const IdfFiyat &f) {
    const QString kart = QString::number(s.stokKartId);
    Json g{{"stok_kart_id", metin(kart)}, {"satis_fiyat", metin(idfFiyatMetni(f.satis))}};
    QString ilk = QStringLiteral("idefix satış fiyatı ") + azPara(f.satis) + QStringLiteral(" olacak");
    if (f.liste) {
        g["liste_fiyat"] = metin(idfFiyatMetni(*f.liste));
        ilk += QStringLiteral(" (liste fiyatı ") + azPara(*f.liste) + u')';
    }
    ilk += u'.';
    // g and ilk have to be complete by now, since the body is moved out of g and the first line of
    // the question is ilk.
    return {
        .yol = QStringLiteral("/kanal-idefix/urun/fiyat"),
        .govde = std::move(g),
        .basarisizBaslik = QStringLiteral("Fiyat gönderilemedi"),
        .onayBaslik = QStringLiteral("Fiyat idefix'e gönderilsin mi?"),
        .onayDugme = QStringLiteral("Evet, gönder"),
        .onayMetin = s.baslik,
        .maddeler = {ilk,
                     QStringLiteral("Fiyat güncel depo stoğuyla birlikte gönderilir; idefix işledikten sonra "
                                    "(birkaç dakika) geçerli olur."),
                     QStringLiteral("ERP depo satış fiyatı değişmez.")},
        .stokFiyatAnahtari = QStringLiteral("fiyat:") + kart};
}

// The key has no card number because the switch holds for the whole channel. The question has no
// main text, only the list of consequences, and only switching off is marked tehlike.
IdfYazim idfStokAyarYazimi(bool ac) {
    IdfYazim y{.yol = QStringLiteral("/kanal-idefix/stok/ayar"),
               .govde = Json{{"stok_gonder", ac ? "1" : "0"}},
               .basarisizBaslik = QStringLiteral("Kaydedilemedi"),
               .stokFiyatAnahtari = QStringLiteral("stok-gonderimi")};
    if (ac) {
        y.onayBaslik = QStringLiteral("Stok gönderimi açılsın mı?");
        y.onayDugme = QStringLiteral("Evet, aç");
        y.maddeler = {QStringLiteral("Eşli ürünlerin depo stoğu ve bilinen idefix fiyatı her dakika idefix'e "
                                     "gönderilir.")};
    } else {
        y.onayBaslik = QStringLiteral("Stok gönderimi durdurulsun mu?");
        y.onayDugme = QStringLiteral("Evet, durdur");
        y.maddeler = {
            QStringLiteral("Depo stoğu artık idefix'e otomatik gönderilmez; idefix'teki stok olduğu gibi "
                           "kalır.")};
        y.tehlike = true;
    }
    return y;
}

// Has no body, as the path says it all. The second point in the question matters to the user: a
// sync can create matches by itself and so start the sending of stock.
IdfYazim idfSenkronYazimi() {
    return {.yol = QStringLiteral("/kanal-idefix/urun/senkron"),
            .basarisizBaslik = QStringLiteral("Senkronlanamadı"),
            .onayBaslik = QStringLiteral("Ürünler senkronlansın mı?"),
            .onayDugme = QStringLiteral("Senkronla"),
            .maddeler = {QStringLiteral(
                             "idefix'teki envanter ve havuz listesi çekilir, bu ekrandaki ürün bilgileri "
                             "güncellenir."),
                         QStringLiteral(
                             "Barkodu tek bir stok kartıyla eşleşen ürünler otomatik eşlenir; stok "
                             "gönderimi açıksa bu ürünlerin depo stoğu idefix'e gönderilmeye başlar.")},
            // The server reads the whole inventory and pool from idefix.
            .alim = std::chrono::seconds(310)};
}

// Rounds up without floating point: 101 items at 50 give (101 + 49) / 50 = 3, and 100 give 149 /
// 50 = 2. An empty list or a page size of zero counts as one page, which also keeps the division
// away from zero.
int idfSayfaSayisi(qint64 toplam, qint64 adet) {
    if (toplam <= 0 || adet <= 0)
        return 1;
    return int((toplam + adet - 1) / adet);
}

// Gives no text for a single page. Otherwise it reads like "101 ürün · Sayfa 2/3", with the page
// count worked out by the same function the tab uses for its pager.
QString idfSayfalamaMetni(qint64 toplam, qint64 adet, qint64 sayfa, const QString &birim) {
    const int sayfalar = idfSayfaSayisi(toplam, adet);
    if (sayfalar <= 1)
        return {};
    return QString::number(toplam) + u' ' + birim + QStringLiteral(" · Sayfa ") + QString::number(sayfa) +
           u'/' + QString::number(sayfalar);
}

} // namespace tarvix
