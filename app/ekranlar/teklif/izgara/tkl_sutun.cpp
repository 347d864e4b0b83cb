/*
 * Defines the columns of the offer grid and turns a cell into text and typed text back into a
 * change. One table gives each column its label, width, field name and kind of cell, and most
 * functions start from it. For an edit, tklHucreGirdisi() or tklHucreSecimi() supplies the
 * starting value, and tklHucreGovdesi() checks the new one and returns the JSON to send, nothing
 * if the value is unchanged, or throws TklHucreHatasi. tklHucreMetni() makes the text for display,
 * which may differ from the text for editing. The last functions choose a default currency and the
 * cell the keyboard moves to.
 */
#include "app/ekranlar/teklif/izgara/tkl_sutun.h"

#include "app/kit/dpx_sayi.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <QHash>

#include <array>
#include <cmath>

namespace tarvix {

namespace {

using T = TklHucreTuru;

// Indexed by the numeric value of TklSutun, so the rows must stand in the order of that enum. A
// column without a field name has the kind yok, which makes it read-only. A new editable column
// also needs an entry in tklGezilenSutunlar() and a case in the switches below.
const std::array<TklSutunBilgisi, kTklSutunSayisi> kSutunlar{{
    {"", 30, nullptr, T::yok, false},
    {"Görsel", 50, nullptr, T::yok, false},
    {"Tip", 88, "kalem_tipi", T::secim, false},
    {"Ürün / hizmet", 240, "urun_adi", T::metin, false},
    {"Kod", 100, "urun_kodu", T::metin, false},
    {"Miktar", 78, "miktar", T::sayi, true},
    {"Birim", 76, "birim", T::metin, false},
    {"Birim fiyat", 108, "fiyat", T::sayi, true},
    {"Para", 66, "para_birimi", T::secim, false},
    {"İsk. %", 64, "iskonto_orani", T::sayi, true},
    {"KDV %", 60, "kdv_orani", T::sayi, true},
    {"Periyot", 108, "periyot", T::secim, false},
    {"Dönem", 66, "periyot_adet", T::sayi, true},
    {"Ops.", 50, "opsiyonel", T::onay, false},
    {"KDV dhl.", 62, "vergi_dahil", T::onay, false},
    {"Maliyet", 98, "alis_fiyati", T::sayi, true},
    {"Kâr %", 70, nullptr, T::yok, true},
    {"Satır tutarı", 124, nullptr, T::yok, true},
    {"", 38, nullptr, T::yok, false},
}};

using Secenekler = QList<std::pair<QString, QString>>;

const Secenekler &paralar() {
    static const Secenekler l{{QStringLiteral("TRY"), QStringLiteral("TRY")},
                              {QStringLiteral("USD"), QStringLiteral("USD")},
                              {QStringLiteral("EUR"), QStringLiteral("EUR")}};
    return l;
}

// A code missing from the list is returned as it is, so the cell shows the raw value and does not
// look empty.
QString etiketi(const Secenekler &l, const QString &kod) {
    for (const auto &[k, e] : l)
        if (k == kod)
            return e;
    return kod;
}

bool hizmet(const TeklifKalem &k) {
    return k.kalemTipi() == QLatin1String("hizmet");
}

bool tekSeferlik(const TeklifKalem &k) {
    return k.periyot() == QLatin1String("tek_seferlik");
}

// The key comes from the column table, so s must have a field name. tklHucreGovdesi() turns away
// columns without one before it gets here.
Json alanli(TklSutun s, Json deger) {
    Json g = Json::object();
    g[tklSutunBilgisi(s).alan] = std::move(deger);
    return g;
}

// The number of a number cell, with the column's default for an empty text and its range.
// A typed cell is read by the kit's one reader, four decimals, a sign let through for the
// column's own sentence below; a point before one or two digits stays the decimal point, as the
// grid has always read it.
std::optional<Json> sayiGovdesi(TklSutun s, const TeklifKalem &k, const QString &metin) {
    DpxSayiKurali kural = DpxSayiKurali::miktar(4, {}, 1e12);
    kural.enAz = -1e12;
    kural.nokta = DpxNokta::ondalik;
    // A spreadsheet's marks go first ("%18", "1.250,00 TL", "(1.250,00)"): the number is read by
    // the kit's reader alone.
    QString sade = tklSadeSayiMetni(metin);
    // The sign is split off before reading and put back afterwards: "(1.250,00)" is read as 1250
    // and becomes -1250, which the column's own check then refuses with a reason.
    const bool eksi = tklIsaretAyir(sade);
    const DpxSayiOkumasi okuma = dpxSayiCoz(sade, kural);
    // An empty cell is no error at this point, since each column decides below what empty means.
    // The reader saw the text without its marks, so its message is changed to quote what the user
    // typed.
    if (!okuma.tamam() && !okuma.bos())
        throw TklHucreHatasi(QString(okuma.hata).replace(okuma.metin, metin.trimmed()));
    std::optional<double> okunan = okuma.sayi();
    if (okunan && eksi)
        okunan = -*okunan;
    // The column's own refusal quotes the text as typed too, as the reader's does.
    const auto red = [yazilan = metin.trimmed()](const QString &neden) {
        return TklHucreHatasi(QStringLiteral("“") + yazilan + QStringLiteral("” kabul edilmez: ") + neden);
    };
    // Each case sets v, the new value, and mevcut, the stored one, and the comparison after the
    // switch decides whether there is anything to send. An empty quantity is refused, an empty
    // period count means 1, and the other columns take 0.
    double v = 0;
    double mevcut = 0;
    switch (s) {
    case TklSutun::miktar:
        if (!okunan)
            throw TklHucreHatasi(QStringLiteral("Miktar boş bırakılamaz."));
        v = *okunan;
        if (v < 0)
            throw red(QStringLiteral("miktar eksi olamaz."));
        mevcut = k.miktar();
        break;
    case TklSutun::fiyat:
        v = okunan.value_or(0);
        if (v < 0)
            throw red(QStringLiteral("fiyat eksi olamaz."));
        mevcut = k.fiyat();
        break;
    case TklSutun::iskonto:
        v = okunan.value_or(0);
        if (v < 0 || v > 100)
            throw red(QStringLiteral("iskonto %0 ile %100 arasında olmalı."));
        mevcut = k.iskontoOrani();
        break;
    case TklSutun::kdv:
        // Only values strictly between 0 and 1 are taken as fractions: 0,18 becomes 18 and 0,5
        // becomes 50, while 0 and 1 stay as typed. The range test comes after the conversion, so
        // it checks the final percentage.
        v = okunan.value_or(0);
        // 0,18 means 18 %; rounded so that the product is the rate typed, not 18.000000000000004.
        if (v > 0 && v < 1)
            v = std::round(v * 100 * 10000) / 10000;
        if (v < 0 || v > 100)
            throw red(QStringLiteral("KDV %0 ile %100 arasında olmalı."));
        mevcut = k.kdvOrani();
        break;
    case TklSutun::periyotAdet:
        v = okunan.value_or(1);
        if (v <= 0)
            throw red(QStringLiteral("dönem adedi sıfırdan büyük olmalı."));
        mevcut = k.periyotAdet();
        break;
    case TklSutun::maliyet:
        v = okunan.value_or(0);
        if (v < 0)
            throw red(QStringLiteral("maliyet eksi olamaz."));
        mevcut = k.alisFiyati();
        break;
    default:
        return std::nullopt;
    }
    // mevcut must be set in every case above; if it kept its starting 0, a typed 0 would be taken
    // for no change and be lost.
    if (v == mevcut)
        return std::nullopt;
    return alanli(s, v);
}

std::optional<Json> metinGovdesi(TklSutun s, const TeklifKalem &k, const QString &metin) {
    const QString t = metin.trimmed();
    switch (s) {
    case TklSutun::ad:
        if (t.isEmpty())
            throw TklHucreHatasi(QStringLiteral("Ad boş bırakılamaz."));
        // A text line keeps its full text in serbest_metin and the first 300 characters in
        // urun_adi, so its length is no error. For other lines the name is the only place for the
        // text, and a longer one is refused rather than cut.
        if (k.kalemTipi() == QLatin1String("metin")) {
            if (t == k.serbestMetin() && t == k.urunAdi())
                return std::nullopt;
            return Json{{"urun_adi", t.left(300).toStdString()}, {"serbest_metin", t.toStdString()}};
        }
        if (t.size() > 300)
            throw TklHucreHatasi(QStringLiteral("Ad en çok 300 karakter olabilir."));
        if (t == k.urunAdi())
            return std::nullopt;
        return Json{{"urun_adi", t.toStdString()}};
    case TklSutun::birim: {
        // An empty unit falls back to "Adet" before the comparison, so clearing a cell that
        // already holds "Adet" sends nothing.
        const QString b = t.isEmpty() ? QStringLiteral("Adet") : t;
        if (b.size() > 30)
            throw TklHucreHatasi(QStringLiteral("Birim en çok 30 karakter olabilir."));
        if (b == k.birim())
            return std::nullopt;
        return Json{{"birim", b.toStdString()}};
    }
    case TklSutun::kod:
        // Unlike the name and the unit, a code may be cleared: the empty text is sent as an empty
        // string.
        if (t == tklHucreGirdisi(s, k))
            return std::nullopt;
        return Json{{"urun_kodu", t.toStdString()}};
    default:
        return std::nullopt;
    }
}

} // namespace

const TklSutunBilgisi &tklSutunBilgisi(TklSutun s) {
    // There is no bounds check, so s must be a real column. Code that counts through columns by
    // number has to stop before kTklSutunSayisi.
    return kSutunlar[size_t(s)];
}

QString tklSutunEtiketi(TklSutun s) {
    return QString::fromUtf8(tklSutunBilgisi(s).etiket);
}

const QList<std::pair<QString, QString>> &tklSecenekler(TklSutun s) {
    // The function returns a reference, so the empty list for columns without choices has to be
    // static as well.
    static const Secenekler bos;
    switch (s) {
    case TklSutun::tip:
        return tklKalemTipleri();
    case TklSutun::para:
        return paralar();
    case TklSutun::periyot:
        return tklPeriyotlar();
    default:
        return bos;
    }
}

// The order in which the keyboard moves through a row. It holds the columns whose kind is not yok;
// whether a cell can be edited in a given line is decided later by tklDuzenlenir().
const QList<TklSutun> &tklGezilenSutunlar() {
    static const QList<TklSutun> l{
        TklSutun::tip,         TklSutun::ad,        TklSutun::kod,        TklSutun::miktar, TklSutun::birim,
        TklSutun::fiyat,       TklSutun::para,      TklSutun::iskonto,    TklSutun::kdv,    TklSutun::periyot,
        TklSutun::periyotAdet, TklSutun::opsiyonel, TklSutun::vergiDahil, TklSutun::maliyet};
    return l;
}

int tklIzgaraGenisligi(int kullanilabilir) {
    // The grid never gets narrower than its base width; in a smaller space it keeps that width.
    return std::max(kullanilabilir, kTklTabanGenislik);
}

int tklSutunGenisligi(TklSutun s, int genislik) {
    const int taban = tklSutunBilgisi(s).genislik;
    // All spare width goes to the name column and the others keep their table width. With 200
    // pixels above the base width, the name column is 240 + 200 = 440 wide.
    return s == TklSutun::ad ? taban + std::max(0, genislik - kTklTabanGenislik) : taban;
}

// Adds up the columns to the left of s, so the name column starts at 30 + 50 + 88 = 168 whatever
// the grid width, and only the columns after it move when the grid grows. Pass the same width as
// to tklSutunGenisligi(), or edges and widths will not meet.
int tklSutunSolu(TklSutun s, int genislik) {
    int x = 0;
    for (int i = 0; i < int(s); ++i)
        x += tklSutunGenisligi(TklSutun(i), genislik);
    return x;
}

bool tklDuzenlenir(TklSutun s, const TeklifKalem &k) {
    if (tklSutunBilgisi(s).tur == TklHucreTuru::yok)
        return false;
    // This test comes before the period rules because a line without amounts has just its type and
    // its text to edit. The type stays editable in every line, so such a line can be turned back
    // into a priced one.
    if (tklTutarsizTip(k.kalemTipi()))
        return s == TklSutun::tip || s == TklSutun::ad;
    if (s == TklSutun::periyot)
        return hizmet(k);
    // The period count has a meaning only for a service that recurs; for a one-off service the
    // cell is closed.
    if (s == TklSutun::periyotAdet)
        return hizmet(k) && !tekSeferlik(k);
    return true;
}

QString tklSayiGirdisi(double x) {
    double v = std::round(x * 10000) / 10000;
    if (v == 0)
        v = 0; // no "-0"
    // Four fixed decimals are written and then trimmed from the right: 12.5 gives "12.5000" and
    // ends as "12,5". For 100 the trimming stops at the point, which is removed next, so the zeros
    // of the whole number survive.
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString tklHucreGirdisi(TklSutun s, const TeklifKalem &k) {
    // Price, discount and cost open as an empty editor when they are 0, so the user need not
    // delete a zero first. It is consistent with sayiGovdesi(), which reads an empty text in these
    // columns as 0. An empty quantity would be refused there, so quantity is always written out.
    auto sifirsa = [](double v) {
        return v == 0 ? QString() : tklSayiGirdisi(v);
    };
    switch (s) {
    case TklSutun::ad:
        if (k.kalemTipi() == QLatin1String("metin") && !k.serbestMetin().isEmpty())
            return k.serbestMetin();
        return k.urunAdi();
    case TklSutun::kod:
        return k.urunKodu();
    case TklSutun::birim:
        return k.birim();
    case TklSutun::miktar:
        return tklSayiGirdisi(k.miktar());
    case TklSutun::fiyat:
        return sifirsa(k.fiyat());
    case TklSutun::iskonto:
        return sifirsa(k.iskontoOrani());
    case TklSutun::maliyet:
        return sifirsa(k.alisFiyati());
    case TklSutun::kdv:
        return tklSayiGirdisi(k.kdvOrani());
    case TklSutun::periyotAdet:
        return tklSayiGirdisi(k.periyotAdet());
    default:
        return {};
    }
}

QString tklHucreSecimi(TklSutun s, const TeklifKalem &k) {
    switch (s) {
    case TklSutun::tip:
        return k.kalemTipi();
    case TklSutun::para:
        return k.paraBirimi();
    case TklSutun::periyot:
        return k.periyot();
    // The two check columns use "1" and "0" as their codes, and tklHucreGovdesi() compares against
    // exactly these.
    case TklSutun::opsiyonel:
        return k.opsiyonel() ? QStringLiteral("1") : QStringLiteral("0");
    case TklSutun::vergiDahil:
        return k.vergiDahil() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return {};
    }
}

// Three outcomes: JSON with the fields to change, nullopt when there is nothing to send, or a
// thrown TklHucreHatasi whose text is meant for the user. Callers must handle all three.
std::optional<Json> tklHucreGovdesi(TklSutun s, const TeklifKalem &k, const QString &metin) {
    const TklSutunBilgisi &b = tklSutunBilgisi(s);
    if (!b.alan)
        return std::nullopt;
    switch (b.tur) {
    case TklHucreTuru::onay: {
        // Any text other than "1" or "true" counts as off, so this kind of cell never refuses its
        // input.
        const bool yeni = metin == QLatin1String("1") || metin == QLatin1String("true");
        if (yeni == (tklHucreSecimi(s, k) == QLatin1String("1")))
            return std::nullopt;
        return alanli(s, yeni);
    }
    case TklHucreTuru::secim: {
        bool var = false;
        for (const auto &sec : tklSecenekler(s))
            var = var || sec.first == metin;
        if (!var)
            throw TklHucreHatasi(QStringLiteral("Geçersiz seçim: ") + metin);
        if (metin == tklHucreSecimi(s, k))
            return std::nullopt;
        const std::string kod = metin.toStdString();
        if (s == TklSutun::periyot) {
            // A one-off period carries a count of 1 with it. The count cell is closed for such a
            // line, so an old count of, say, 12 could not be corrected by hand.
            Json g{{"periyot", kod}};
            if (metin == QLatin1String("tek_seferlik"))
                g["periyot_adet"] = 1;
            return g;
        }
        if (s == TklSutun::tip) {
            // The period cells are open only for services. A line that stops being a service
            // therefore goes back to one-off with a count of 1 in the same change, or a recurring
            // period would remain where the user cannot reach it.
            if (metin != QLatin1String("hizmet") && !tekSeferlik(k))
                return Json{{"kalem_tipi", kod}, {"periyot", "tek_seferlik"}, {"periyot_adet", 1}};
            return Json{{"kalem_tipi", kod}};
        }
        return Json{{"para_birimi", kod}};
    }
    case TklHucreTuru::sayi:
        return sayiGovdesi(s, k, metin);
    case TklHucreTuru::metin:
        return metinGovdesi(s, k, metin);
    case TklHucreTuru::yok:
        break;
    }
    return std::nullopt;
}

QString tklPara(double tutar, const QString &para) {
    return prSayi(tutar, 2) + QLatin1Char(' ') + paraSimgesi(para);
}

std::optional<double> tklKarYuzdesi(const TeklifKalem &k, const std::optional<TeklifSatirHesap> &h) {
    if (tklTutarsizTip(k.kalemTipi()))
        return std::nullopt;
    const double maliyet = k.alisFiyati();
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // costs.
    if (!(maliyet > 0))
        return std::nullopt;
    // The server's percentage is used only while the line carries its embedded calculation;
    // otherwise the value is worked out from h below.
    if (const std::optional<double> sunucu = k.sunucuKarYuzdesi(); sunucu && k.gomuluHesap())
        return sunucu;
    if (!h)
        return std::nullopt;
    const double donem = tekSeferlik(k) ? 1 : (h->periyotAdet > 0 ? h->periyotAdet : 1);
    const double miktar = h->miktar > 0 ? h->miktar : k.miktar();
    // Cost is for one unit and one period, while net covers the whole line, so cost is multiplied
    // up first. With a cost of 80, a quantity of 2 and 3 periods it is 480; a net of 600 then
    // gives (600 - 480) * 100 / 480 = 25. The percentage is on cost, not on the selling price.
    const double toplamMaliyet = maliyet * miktar * donem;
    if (!(toplamMaliyet > 0))
        return std::nullopt;
    return (h->net - toplamMaliyet) * 100 / toplamMaliyet;
}

QString tklHucreMetni(TklSutun s, const TeklifKalem &k, const std::optional<TeklifSatirHesap> &h) {
    const bool tutarsiz = tklTutarsizTip(k.kalemTipi());
    // The first switch holds the columns with rules of their own, among them type and name, which
    // are shown for every kind of line. Lines without amounts are then blanked in one place, so
    // the second switch deals with priced lines only.
    switch (s) {
    case TklSutun::tip:
        return etiketi(tklKalemTipleri(), k.kalemTipi());
    case TklSutun::ad:
        // A text line's text is stored as the server's HTML: the row shows (and copies) its words,
        // while the cell's editor keeps the stored text, so an untouched edit sends nothing.
        if (k.kalemTipi() == QLatin1String("metin"))
            return tklHtmldenTekSatir(tklHucreGirdisi(TklSutun::ad, k));
        return tklHucreGirdisi(TklSutun::ad, k);
    case TklSutun::periyot:
        return hizmet(k) ? etiketi(tklPeriyotlar(), k.periyot()) : QString();
    case TklSutun::periyotAdet:
        return hizmet(k) && !tekSeferlik(k) ? tklSayiKisa(k.periyotAdet()) : QString();
    case TklSutun::kar: {
        const std::optional<double> kar = tklKarYuzdesi(k, h);
        return kar ? QLatin1Char('%') + tklSayiKisa(*kar, 1) : QString();
    }
    case TklSutun::tutar:
        if (tutarsiz || !h)
            return {};
        // The currency of the calculation comes first, because it belongs to the total shown; the
        // line's own currency is used only when the calculation names none.
        return tklPara(h->toplam, h->para.isEmpty() ? k.paraBirimi() : h->para);
    default:
        break;
    }
    if (tutarsiz)
        return {};
    switch (s) {
    case TklSutun::kod:
        return k.urunKodu();
    case TklSutun::miktar:
        return tklSayiKisa(k.miktar());
    case TklSutun::birim:
        return k.birim();
    case TklSutun::fiyat:
        // A missing price is left blank, while a price of 0 that does not count as missing appears
        // as an amount. Discount and cost below go blank at 0, but the VAT rate is written even
        // then.
        return k.fiyatEksik() ? QString() : prSayi(k.fiyat(), 2);
    case TklSutun::para:
        return k.paraBirimi();
    case TklSutun::iskonto:
        return k.iskontoOrani() != 0 ? tklSayiKisa(k.iskontoOrani()) : QString();
    case TklSutun::kdv:
        return tklSayiKisa(k.kdvOrani());
    case TklSutun::maliyet:
        return k.alisFiyati() > 0 ? prSayi(k.alisFiyati(), 2) : QString();
    default:
        return {};
    }
}

QString tklVarsayilanPara(const QList<TeklifKalem> &kalemler) {
    QHash<QString, int> sayi;
    // Keeps the currencies in order of first appearance, since a QHash has no dependable order.
    // With the strict comparison below, a tie goes to the one seen first: USD, EUR, EUR, USD gives
    // USD. With no priced line the answer is TRY.
    QList<QString> sira;
    for (const TeklifKalem &k : kalemler) {
        if (tklTutarsizTip(k.kalemTipi()))
            continue;
        const QString p = k.paraBirimi();
        if (!sayi.contains(p))
            sira << p;
        ++sayi[p];
    }
    QString en = QStringLiteral("TRY");
    int enCok = 0;
    for (const QString &p : sira)
        if (sayi[p] > enCok) {
            en = p;
            enCok = sayi[p];
        }
    return en;
}

std::optional<TklHucre> tklSonrakiHucre(const QList<TeklifKalem> &kalemler, int satir, TklSutun sutun,
                                        bool geri) {
    const int n = int(kalemler.size());
    if (n == 0)
        return std::nullopt;
    const QList<TklSutun> &gez = tklGezilenSutunlar();
    const int m = int(gez.size());
    int r = std::clamp(satir, 0, n - 1);
    int p = int(gez.indexOf(sutun));
    // A column outside the walk starts just off one end, so the first step lands on the first
    // column going forward, or the last going back, of the same row.
    if (p < 0)
        p = geri ? m : -1;
    while (true) {
        // Each turn moves one cell and changes row at the ends: from cost, index 13 of 14, a
        // forward step gives 14, which wraps to 0 in the next row. The row only ever moves in one
        // direction, so the loop ends at an editable cell or past the first or last line.
        p += geri ? -1 : 1;
        if (p >= m) {
            p = 0;
            ++r;
        } else if (p < 0) {
            p = m - 1;
            --r;
        }
        if (r < 0 || r >= n)
            return std::nullopt;
        if (tklDuzenlenir(gez[p], kalemler[r]))
            return TklHucre{r, gez[p]};
    }
}

std::optional<TklHucre> tklAsagiHucre(const QList<TeklifKalem> &kalemler, int satir, TklSutun sutun,
                                      bool yukari) {
    const int r = satir + (yukari ? -1 : 1);
    if (r < 0 || r >= kalemler.size())
        return std::nullopt;
    // Moves exactly one row and skips none. If the column is closed in the target line, it falls
    // back to the name, which is editable in every kind of line. Unlike tklSonrakiHucre() it does
    // not clamp satir first.
    return TklHucre{r, tklDuzenlenir(sutun, kalemler[r]) ? sutun : TklSutun::ad};
}

} // namespace tarvix
