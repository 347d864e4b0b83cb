/*
 * Turns pasted spreadsheet text into draft quote lines. tklYapistirmaAyristir drives it: it splits
 * the table, settles the decimal notation for the whole paste, decides whether the first row is a
 * heading, gives each column a field, and then reads row by row into drafts or skip messages. The
 * notation has to come first, because the heading test, the column guess and the row values all
 * ask whether a cell is a number. Choices passed in the settings override the guesses for
 * notation, heading and columns.
 */
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tarvix {

using A = TklYapistirmaAlani;

const QList<TklYapistirmaAlani> &tklYapistirmaAlanlari() {
    static const QList<A> kAlanlar{A::ad,    A::kod,     A::barkod,  A::miktar, A::birim,
                                   A::fiyat, A::iskonto, A::kdv,     A::para,   A::aciklama,
                                   A::tip,   A::periyot, A::maliyet, A::atla};
    return kAlanlar;
}

QString tklYapistirmaAlaniEtiketi(TklYapistirmaAlani alan) {
    switch (alan) {
    case A::ad:
        return QStringLiteral("Ürün / hizmet adı");
    case A::kod:
        return QStringLiteral("Ürün kodu");
    case A::barkod:
        return QStringLiteral("Barkod");
    case A::miktar:
        return QStringLiteral("Miktar");
    case A::birim:
        return QStringLiteral("Birim");
    case A::fiyat:
        return QStringLiteral("Birim fiyat");
    case A::iskonto:
        return QStringLiteral("İskonto %");
    case A::kdv:
        return QStringLiteral("KDV %");
    case A::para:
        return QStringLiteral("Para birimi");
    case A::aciklama:
        return QStringLiteral("Açıklama");
    case A::tip:
        return QStringLiteral("Kalem tipi");
    case A::periyot:
        return QStringLiteral("Periyot");
    case A::maliyet:
        return QStringLiteral("Maliyet (alış)");
    case A::atla:
        return QStringLiteral("— Kullanma —");
    }
    return {};
}

namespace {

QRegularExpression desen(const char *metin, bool harfDuyarsiz = false) {
    // Read as UTF-8 because some of the patterns hold ₺ and €.
    return QRegularExpression(QString::fromUtf8(metin), harfDuyarsiz
                                                            ? QRegularExpression::CaseInsensitiveOption
                                                            : QRegularExpression::NoPatternOption);
}

// Headings known outright, built once on first use. The keys must be in the form _baslikNormal
// produces (lower case, Turkish letters folded, single blanks), or no lookup finds them.
const QHash<QString, A> &baslikSozlugu() {
    static const QHash<QString, A> kSozluk = [] {
        QHash<QString, A> s;
        const auto ekle = [&s](A alan, std::initializer_list<const char *> sozler) {
            for (const char *soz : sozler)
                s.insert(QString::fromUtf8(soz), alan);
        };
        ekle(A::ad, {"ad", "urun", "urun adi", "urunun adi", "urun hizmet", "hizmet", "hizmet adi", "malzeme",
                     "malzeme adi", "kalem", "tanim", "stok adi", "name", "item", "product"});
        ekle(A::kod, {"kod", "urun kodu", "stok kodu", "code", "sku"});
        ekle(A::barkod, {"barkod", "barcode"});
        ekle(A::miktar, {"miktar", "adet", "miktari", "qty", "quantity"});
        ekle(A::birim, {"birim", "olcu birimi", "unit"});
        ekle(A::fiyat, {"fiyat", "birim fiyat", "birim fiyati", "b fiyat", "satis fiyati", "liste fiyati",
                        "price", "unit price"});
        ekle(A::iskonto, {"iskonto", "isk", "iskonto orani", "indirim", "discount"});
        ekle(A::kdv, {"kdv", "kdv orani", "vat", "tax"});
        ekle(A::para, {"para", "para birimi", "doviz", "pb", "currency"});
        ekle(A::aciklama, {"aciklama", "not", "detay", "description"});
        ekle(A::tip, {"tip", "tur", "kalem tipi"});
        ekle(A::periyot, {"periyot", "donem"});
        ekle(A::maliyet, {"maliyet", "alis", "alis fiyati"});
        // Line totals and row numbers are known headings too, mapped to atla so that a total is
        // not taken for a price.
        ekle(A::atla, {"tutar", "toplam", "toplam tutar", "net", "total", "amount", "sira", "sira no", "no"});
        return s;
    }();
    return kSozluk;
}

// None means the heading is unknown; atla means it is known and its column is left out. Callers
// rely on the difference.
std::optional<A> sozlukte(const QString &anahtar) {
    const auto it = baslikSozlugu().constFind(anahtar);
    if (it == baslikSozlugu().cend())
        return std::nullopt;
    return *it;
}

QString bosluksuz(QString t) {
    t.remove(u' ');
    return t;
}

bool bos(const QString &hucre) {
    return hucre.trimmed().isEmpty();
}

} // namespace

// Brings a heading to the dictionary's form: "Ürün Adı (TL)" becomes "urun adi tl", and "B.Fiyat"
// becomes "b fiyat". It also normalises the type and period cells and the period labels, so both
// sides of those comparisons are folded alike.
QString _baslikNormal(const QString &metin) {
    static const QRegularExpression kDisari(QStringLiteral("[^a-z0-9çğıöşü ]"));
    static const QRegularExpression kBosluk(QStringLiteral("\\s+"));
    QString t = crKucuk(metin);
    // The Turkish letters are kept at this step because the folding comes after it; replaced by
    // blanks they would split words.
    t.replace(kDisari, QStringLiteral(" "));
    static const std::pair<char16_t, char16_t> kKatla[]{{u'ç', u'c'}, {u'ğ', u'g'}, {u'ı', u'i'},
                                                        {u'ö', u'o'}, {u'ş', u's'}, {u'ü', u'u'}};
    for (const auto &[kaynak, hedef] : kKatla)
        t.replace(QChar(kaynak), QChar(hedef));
    t.replace(kBosluk, QStringLiteral(" "));
    return t.trimmed();
}

// Goes from strict to loose: the whole heading, the heading without blanks, then without bracketed
// parts and filler words, and last by the words it contains. None when nothing fits.
std::optional<TklYapistirmaAlani> tklBaslikAlani(const QString &baslik) {
    const QString n = _baslikNormal(baslik);
    if (n.isEmpty())
        return std::nullopt;
    if (auto a = sozlukte(n))
        return a;
    // "Bar Kod" is found as "barkod" this way.
    if (auto a = sozlukte(bosluksuz(n)))
        return a;
    static const QRegularExpression kParantez(QStringLiteral("\\(.*?\\)|\\[.*?\\]"));
    QString ham = baslik;
    // "Birim Fiyat (USD)" fails the lookups above as "birim fiyat usd"; without the bracket it is
    // "birim fiyat". The raw heading is used, since normalising has already turned the brackets
    // into blanks.
    ham.replace(kParantez, QStringLiteral(" "));
    const QString c = _baslikNormal(ham);
    // Words that qualify a heading without naming the field: "Fiyat TL" is looked up as "fiyat".
    // "adet" is a quantity when it stands alone, which the first lookup has caught by now.
    static const QStringList kGurultu{
        QStringLiteral("tl"),    QStringLiteral("try"), QStringLiteral("usd"),
        QStringLiteral("eur"),   QStringLiteral("gbp"), QStringLiteral("adet"),
        QStringLiteral("yuzde"), QStringLiteral("x"),   QStringLiteral("orani")};
    QStringList sozler;
    for (const QString &s : c.split(u' ', Qt::SkipEmptyParts))
        if (!kGurultu.contains(s))
            sozler.append(s);
    const QString w = sozler.join(u' ');
    if (!w.isEmpty())
        for (const QString &anahtar : {c, bosluksuz(c), w, bosluksuz(w)})
            if (auto a = sozlukte(anahtar))
                return a;
    // A heading of filler words alone falls back to c. "Adet (TL)" has c "adet" and an empty w,
    // and still reaches the quantity test below.
    const QString k = w.isEmpty() ? c : w;
    const QStringList kelimeler = k.split(u' ', Qt::SkipEmptyParts);
    // Matches inside words, so suffixed forms such as "fiyati" are found.
    const auto icerir = [&k](std::initializer_list<const char *> parcalar) {
        for (const char *p : parcalar)
            if (k.contains(QLatin1String(p)))
                return true;
        return false;
    };
    // Matches whole words, for short ones that turn up inside others: "isk" is also in "disk".
    const auto kelime = [&kelimeler](std::initializer_list<const char *> sozler) {
        for (const char *s : sozler)
            if (kelimeler.contains(QLatin1String(s)))
                return true;
        return false;
    };
    // The order of these tests matters, as a heading often holds several of the words. Totals go
    // first, so "Toplam Fiyat" is left out and not read as a unit price.
    if (icerir({"toplam", "tutar", "total", "amount"}))
        return A::atla;
    // Ahead of the tax and unit tests, so "KDV'li Fiyat" is a price. A price that mentions buying
    // or cost is the cost.
    if (icerir({"fiyat", "price"}))
        return icerir({"alis", "maliyet"}) ? A::maliyet : A::fiyat;
    if (icerir({"iskonto", "indirim", "discount"}) || kelime({"isk"}))
        return A::iskonto;
    if (icerir({"kdv", "vat"}) || kelime({"tax"}))
        return A::kdv;
    if (icerir({"miktar", "qty", "quantity"}) || kelime({"adet"}))
        return A::miktar;
    // Has to precede the code test, since "barkod" contains "kod".
    if (icerir({"barkod", "barcode"}) || kelime({"ean", "gtin"}))
        return A::barkod;
    if (icerir({"kod"}) || kelime({"sku"}) || icerir({"code"}))
        return A::kod;
    if (icerir({"para", "doviz", "currency"}))
        return A::para;
    if (icerir({"birim"}) || kelime({"unit"}))
        return A::birim;
    if (icerir({"maliyet", "alis"}))
        return A::maliyet;
    if (icerir({"aciklama", "description", "detay"}))
        return A::aciklama;
    // Near the end because these words often just qualify another field: "Ürün Açıklaması" has
    // already been taken as a description.
    if (icerir({"urun", "hizmet", "malzeme", "tanim", "product"}) || kelime({"item"}))
        return A::ad;
    if (kelime({"sira"}))
        return A::atla;
    return std::nullopt;
}

QString _paraCoz(const QString &metin) {
    const QString t = metin.trimmed().toUpper();
    if (t == u"TL" || t == u"₺" || t == u"TRY")
        return QStringLiteral("TRY");
    if (t == u"$" || t == u"USD")
        return QStringLiteral("USD");
    if (t == u"€" || t == u"EUR")
        return QStringLiteral("EUR");
    // Any other text is returned in capitals, not refused; the caller compares it with the three
    // codes and uses its default currency otherwise.
    return t;
}

bool _tamsayiMi(const QString &metin) {
    static const QRegularExpression kTam(QStringLiteral("^\\d+$"));
    return kTam.match(metin.trimmed()).hasMatch();
}

const QRegularExpression &_paraKodu() {
    static const QRegularExpression k = desen("^(TRY|TL|₺|USD|\\$|EUR|€)$", true);
    return k;
}

const QRegularExpression &_toplamSatiri() {
    // Tied to the start of the name and closed by a word boundary: "Toplam:" and "Genel Toplam"
    // match, "Toplamlar" does not.
    static const QRegularExpression k =
        desen("^(ara ?toplam|genel ?toplam|toplam|kdv|iskonto|total|subtotal)\\b", true);
    return k;
}

const QRegularExpression &_trSayi() {
    // Both separators in one number, as in 1.234,56.
    static const QRegularExpression k = desen("^\\d{1,3}(\\.\\d{3})+,\\d+$");
    return k;
}

const QRegularExpression &_enSayi() {
    // The mirror form, as in 1,234.56.
    static const QRegularExpression k = desen("^\\d{1,3}(,\\d{3})+\\.\\d+$");
    return k;
}

// Forms that can only be meant in Turkish notation: 2,5 and 2,50, 1,2345, 0,125, 1.234,56 and
// 1.234.567. A single comma before exactly three digits, as in 12,500, is missing on purpose,
// since it could also mark thousands.
const QList<QRegularExpression> &_trKanitlari() {
    static const QList<QRegularExpression> k{desen("^\\d+,\\d{1,2}$"), desen("^\\d+,\\d{4,}$"),
                                             desen("^0,\\d+$"), _trSayi(),
                                             desen("^\\d{1,3}(\\.\\d{3}){2,}$")};
    return k;
}

// The same five forms with point and comma exchanged; 1.234 is left out for the same reason.
const QList<QRegularExpression> &_enKanitlari() {
    static const QList<QRegularExpression> k{desen("^\\d+\\.\\d{1,2}$"), desen("^\\d+\\.\\d{4,}$"),
                                             desen("^0\\.\\d+$"), _enSayi(),
                                             desen("^\\d{1,3}(,\\d{3}){2,}$")};
    return k;
}

// Gives the notation for the whole paste and whether that is in doubt. One clear cell settles the
// ambiguous ones: with "1.234" and "2.50" the second counts for English, so the first is read as
// 1.234 and not 1234. Evidence for both sides gives Turkish, marked as in doubt; evidence for
// neither gives Turkish, in doubt if an ambiguous cell was seen.
std::pair<TklOndalik, bool> _ondalikKarari(const QList<QStringList> &satirlar) {
    bool en = false, tr = false, belirsiz = false;
    const auto eslesir = [](const QList<QRegularExpression> &desenler, const QString &t) {
        for (const QRegularExpression &d : desenler)
            if (d.match(t).hasMatch())
                return true;
        return false;
    };
    for (const QStringList &satir : satirlar) {
        for (const QString &hucre : satir) {
            // Every pattern needs a digit and a separator: most cells (names, codes, units, whole
            // numbers) are passed over without a pattern run.
            if (!hucre.contains(u'.') && !hucre.contains(u','))
                continue;
            const QString t = _sayiCekirdegi(hucre);
            // The core has no sign or currency mark left, so a cell that still does not start with
            // a digit matches none of the patterns.
            if (t.isEmpty() || !t.at(0).isDigit())
                continue;
            en = en || eslesir(_enKanitlari(), t);
            tr = tr || eslesir(_trKanitlari(), t);
            belirsiz = belirsiz || _belirsizSayi().match(t).hasMatch();
        }
        if (en && tr)
            break; // nothing further changes the answer
    }
    if (en && !tr)
        return {TklOndalik::en, false};
    if (tr && !en)
        return {TklOndalik::tr, false};
    if (tr && en)
        return {TklOndalik::tr, true};
    return {TklOndalik::tr, belirsiz};
}

namespace {

bool sayiMi(const QString &hucre, bool ingilizce) {
    const QString t = hucre.trimmed();
    return !t.isEmpty() && _sayiOku(t, ingilizce).has_value();
}

// Leaves out blank cells and rows too short to reach the column, so a column is judged by the
// cells it does have.
QStringList sutunHucreleri(const QList<QStringList> &satirlar, int j) {
    QStringList h;
    for (const QStringList &s : satirlar)
        if (j < s.size() && !s.at(j).trimmed().isEmpty())
            h.append(s.at(j).trimmed());
    return h;
}

bool tut(const TklEslesme &e, A alan) {
    for (const auto &a : e)
        if (a == alan)
            return true;
    return false;
}

int sutunu(const TklEslesme &e, A alan) {
    for (int j = 0; j < e.size(); ++j)
        if (e.at(j) == alan)
            return j;
    return -1;
}

// 1, 2, 3 … from at most 999, read as machine integers; a cell too long for one is no row number.
bool siraNumarasi(const QStringList &hucreler) {
    qint64 beklenen = 0;
    for (qsizetype i = 0; i < hucreler.size(); ++i) {
        bool tamam = false;
        const qint64 d = hucreler.at(i).toLongLong(&tamam);
        if (!tamam)
            return false;
        if (i == 0) {
            // Limits the start, not the count: 5, 6, 7 are row numbers, while 1001, 1002 are left
            // to be codes.
            if (d > 999)
                return false;
            beklenen = d;
        } else if (d != beklenen) {
            return false;
        }
        ++beklenen;
    }
    return !hucreler.isEmpty();
}

} // namespace

// Guesses the fields from the cells alone, in two passes: first a kind for each column (empty,
// currency, number, text), then a field by kind and position. "Vida | Adet | 10 | 2,50 | 25,00" in
// Turkish notation becomes name, unit, quantity, price and a skipped total. Columns that fit
// nothing stay unset.
TklEslesme _icerikEslemesi(const QList<QStringList> &satirlar, int n, bool ingilizce) {
    QList<_SutunTuru> turler;
    QList<QStringList> hucreler;
    for (int j = 0; j < n; ++j) {
        hucreler.append(sutunHucreleri(satirlar, j));
        const QStringList &h = hucreler.last();
        _SutunTuru tur = _SutunTuru::metin;
        if (h.isEmpty())
            tur = _SutunTuru::bos;
        else if (std::all_of(h.begin(), h.end(),
                             [](const QString &c) { return _paraKodu().match(c).hasMatch(); }))
            tur = _SutunTuru::para;
        else if (std::all_of(h.begin(), h.end(),
                             [ingilizce](const QString &c) { return sayiMi(c, ingilizce); }))
            tur = _SutunTuru::sayi;
        turler.append(tur);
    }
    // The first text column becomes the name; -1 when there is none. Numbers to its right may be
    // quantity, price or total, numbers to its left are codes or row numbers.
    const int a = int(turler.indexOf(_SutunTuru::metin));
    TklEslesme e(n);
    QList<int> adaylar;
    for (int j = 0; j < n; ++j) {
        const QStringList &h = hucreler.at(j);
        switch (turler.at(j)) {
        case _SutunTuru::para:
            if (!tut(e, A::para))
                e[j] = A::para;
            break;
        case _SutunTuru::sayi: {
            const bool tam = std::all_of(h.begin(), h.end(), _tamsayiMi);
            // Whole numbers of eight characters or more are barcodes on either side of the name. A
            // second such column stays unset and does not become a quantity or price.
            if (tam && std::all_of(h.begin(), h.end(), [](const QString &c) { return c.size() >= 8; })) {
                if (!tut(e, A::barkod))
                    e[j] = A::barkod;
            } else if (a >= 0 && j > a) {
                adaylar.append(j);
            } else if (tam) {
                // A run such as 1, 2, 3 is a row count and is skipped; other whole numbers ahead
                // of the name are taken as the product code.
                if (siraNumarasi(h))
                    e[j] = A::atla;
                else if (!tut(e, A::kod))
                    e[j] = A::kod;
            }
            break;
        }
        case _SutunTuru::metin:
            // After the name, the first column of short single words (at most 12 characters, no
            // blank) is the unit and the first remaining one the description; further text columns
            // stay unset.
            if (j == a)
                e[j] = A::ad;
            else if (!tut(e, A::birim) && std::all_of(h.begin(), h.end(), [](const QString &c) {
                         return c.size() <= 12 && !c.contains(u' ');
                     }))
                e[j] = A::birim;
            else if (!tut(e, A::aciklama))
                e[j] = A::aciklama;
            break;
        case _SutunTuru::bos:
            break;
        }
    }
    // A lone number beside a name is its price; the quantity then takes its default of 1 when the
    // row is read.
    if (adaylar.size() == 1) {
        e[adaylar.first()] = A::fiyat;
    } else if (adaylar.size() >= 2) {
        // With two or more, the first two from the left are quantity and price. Later ones are
        // checked for being a total of these.
        const int m = adaylar.at(0), f = adaylar.at(1);
        e[m] = A::miktar;
        e[f] = A::fiyat;
        const auto oku = [ingilizce](const QStringList &s, int j) -> std::optional<double> {
            if (j >= s.size() || !sayiMi(s.at(j), ingilizce))
                return std::nullopt;
            return _sayiOku(s.at(j).trimmed(), ingilizce);
        };
        for (qsizetype i = 2; i < adaylar.size(); ++i) {
            const int c = adaylar.at(i);
            int eslesen = 0;
            // Rows where one of the three cells is not a number do not count either way, but a
            // single row that contradicts the product keeps the column from being marked as a
            // total.
            bool tutmayan = false;
            for (const QStringList &s : satirlar) {
                const auto miktar = oku(s, m), fiyat = oku(s, f), deger = oku(s, c);
                if (!miktar || !fiyat || !deger)
                    continue;
                const double d = *miktar * *fiyat;
                bool tutar = false;
                // The product may stand as it is or multiplied by one of these factors. For 3 ×
                // 100, both 300 and 360 (300 × 1.2) pass. The tolerance is 1 %, but at least
                // 0.011, which leaves room for rounding in small amounts.
                for (const double k : {1.0, 1.08, 1.1, 1.18, 1.2})
                    if (std::abs(*deger - d * k) <= std::max(std::abs(d * k) * 0.01, 0.011)) {
                        tutar = true;
                        break;
                    }
                if (tutar)
                    ++eslesen;
                else
                    tutmayan = true;
            }
            // Requires at least one row that could be checked, so a column without any comparison
            // is not dropped.
            if (eslesen > 0 && !tutmayan)
                e[c] = A::atla;
        }
    }
    return e;
}

TklYapistirma tklYapistirmaAyristir(const QString &metin, const TklYapistirmaAyari &ayar) {
    const QList<QStringList> satirlar = tklTsvAyristir(metin);
    // Blank text gives an empty result, and the code below can count on a first row.
    if (satirlar.isEmpty())
        return {};
    TklYapistirma r;
    const auto [karar, belirsiz] = _ondalikKarari(satirlar);
    // A notation given in the settings beats the guess; belirsiz still reports what the text
    // itself showed.
    const bool ingilizce = ayar.ondalik.value_or(karar) == TklOndalik::en;
    r.ingilizce = ingilizce;
    r.belirsiz = belirsiz;

    const QStringList &ilk = satirlar.first();
    TklEslesme hf;
    int taninan = 0;
    bool sayiYok = true;
    // The first row is tried as a heading whether or not it is one; the number test speaks against
    // it, since headings hold no numbers.
    for (const QString &h : ilk) {
        hf.append(tklBaslikAlani(h));
        if (hf.last())
            ++taninan;
        if (!bos(h) && sayiMi(h, ingilizce))
            sayiYok = false;
    }
    // Two recognised cells make a heading; one does so just when it is the name and the row has
    // another cell. "Vida | Adet" has a single hit, the quantity, and so stays a data row.
    const bool otomatikBaslik =
        sayiYok && (taninan >= 2 || (taninan == 1 && ilk.size() >= 2 && tut(hf, A::ad)));
    r.baslikVar = ayar.ilkSatirBaslik.value_or(otomatikBaslik);
    const QList<QStringList> veri = r.baslikVar ? satirlar.mid(1) : satirlar;
    int n = 0;
    // Rows may differ in length, so the widest one sets the column count, heading included.
    for (const QStringList &s : satirlar)
        n = std::max(n, int(s.size()));

    TklEslesme e(n);
    if (ayar.eslesme) {
        // Given columns replace the heading and the content guess entirely. Bounded by both sizes,
        // because the list may come from a paste of another width; columns beyond it stay unset.
        for (int j = 0; j < n && j < ayar.eslesme->size(); ++j)
            e[j] = ayar.eslesme->at(j);
    } else if (r.baslikVar) {
        for (int j = 0; j < n && j < hf.size(); ++j)
            e[j] = hf.at(j);
        // A draft needs a name, so a heading such as "Açıklama | Miktar | Fiyat" has its
        // description column used as the name.
        if (!tut(e, A::ad)) {
            const int acik = sutunu(e, A::aciklama);
            if (acik >= 0)
                e[acik] = A::ad;
        }
        // Still no name: the content guess fills the columns the heading left unset and does not
        // overwrite any. A field already in use is not given twice, while atla may repeat.
        if (!tut(e, A::ad)) {
            const TklEslesme icerik = _icerikEslemesi(veri, n, ingilizce);
            for (int j = 0; j < n; ++j)
                if (!e.at(j) && icerik.at(j) && (icerik.at(j) == A::atla || !tut(e, *icerik.at(j))))
                    e[j] = icerik.at(j);
        }
    } else {
        e = _icerikEslemesi(veri, n, ingilizce);
    }
    r.eslesme = e;

    // One title for each column: its heading cell, or else the first filled data cell as a sample,
    // or empty when the column has neither.
    for (int j = 0; j < n; ++j) {
        QString baslik;
        if (r.baslikVar && j < ilk.size() && !bos(ilk.at(j)))
            baslik = ilk.at(j).trimmed();
        else
            for (const QStringList &s : veri)
                if (j < s.size() && !bos(s.at(j))) {
                    baslik = s.at(j).trimmed();
                    break;
                }
        r.basliklar.append(baslik);
    }
    if (r.baslikVar)
        for (const QString &h : ilk)
            r.baslikHucreleri.append(h.trimmed());

    const int fiyatSutunu = sutunu(e, A::fiyat);
    for (qsizetype i = 0; i < veri.size(); ++i) {
        const QStringList &s = veri.at(i);
        // Rows are counted from 1 as pasted, heading and blank rows included: the first data row
        // under a heading is reported as 2.
        const QString v = QString::number(i + 1 + (r.baslikVar ? 1 : 0));
        // Blank rows inside the table are passed over without a message.
        if (std::all_of(s.begin(), s.end(), bos))
            continue;
        QMap<A, QString> deger;
        // When two columns carry the same field, the first filled cell from the left is used;
        // blank cells are not stored, so the defaults below apply to them.
        for (int j = 0; j < s.size() && j < e.size(); ++j)
            if (e.at(j) && *e.at(j) != A::atla && !bos(s.at(j)) && !deger.contains(*e.at(j)))
                deger.insert(*e.at(j), s.at(j));
        // Without a heading, a row that ends before the price column has its number one column
        // early. With name, quantity and price, "Kurulum | 500" becomes price 500, and take
        // removes the quantity so that it falls back to 1.
        if (!r.baslikVar && fiyatSutunu >= s.size() && deger.contains(A::miktar) && !deger.contains(A::fiyat))
            deger.insert(A::fiyat, deger.take(A::miktar));
        const QString ad = deger.value(A::ad).trimmed();
        if (ad.isEmpty()) {
            r.atlananlar.append(v + QStringLiteral(". satır: ad boş"));
            continue;
        }
        // A quantity marks a real item whose name merely begins with such a word. The shift above
        // has to come first: "Toplam | 500" loses its apparent quantity there and is recognised as
        // a total here.
        if (_toplamSatiri().match(ad).hasMatch() && !deger.contains(A::miktar)) {
            r.atlananlar.append(v + QStringLiteral(". satır: toplam satırı (\"") + ad +
                                QStringLiteral("\")"));
            continue;
        }
        std::optional<QString> sayiDegil;
        QMap<A, double> sayi;
        // A filled cell that cannot be read rejects the whole row instead of taking a default.
        // With several such cells, the message names the last one in this order.
        for (const A alan : {A::miktar, A::fiyat, A::iskonto, A::kdv, A::maliyet}) {
            if (!deger.contains(alan))
                continue;
            const QString t = deger.value(alan).trimmed();
            if (const auto d = _sayiOku(t, ingilizce))
                sayi.insert(alan, *d);
            else
                sayiDegil = t;
        }
        if (sayiDegil) {
            r.atlananlar.append(v + QStringLiteral(". satır: \"") + *sayiDegil +
                                QStringLiteral("\" sayı değil"));
            continue;
        }
        KalemTaslagi t;
        t.miktar = sayi.value(A::miktar, 1);
        t.fiyat = sayi.value(A::fiyat, 0);
        t.iskontoOrani = sayi.value(A::iskonto, 0);
        t.kdvOrani = sayi.value(A::kdv, 20);
        // Spreadsheets often store a percentage as a fraction: 0.2 becomes 20. Exactly 1 is left
        // as 1 %.
        if (t.kdvOrani > 0 && t.kdvOrani < 1)
            t.kdvOrani *= 100;
        t.alisFiyati = sayi.value(A::maliyet, 0);
        // Comes after the scaling, so the tax rate is checked as a percentage. Zero amounts pass,
        // as do rates of exactly 0 and 100.
        if (t.miktar < 0 || t.fiyat < 0 || t.iskontoOrani < 0 || t.iskontoOrani > 100 || t.kdvOrani < 0 ||
            t.kdvOrani > 100) {
            r.atlananlar.append(v + QStringLiteral(". satır: geçersiz miktar/fiyat/oran"));
            continue;
        }
        QString para =
            deger.contains(A::para) ? _paraCoz(deger.value(A::para).trimmed()) : ayar.varsayilanPara;
        // An unknown currency such as GBP does not reject the row; the line takes the default
        // currency.
        if (para != u"TRY" && para != u"USD" && para != u"EUR")
            para = ayar.varsayilanPara;
        t.paraBirimi = para;
        // Normalised as headings are, so "Başlık" compares as "baslik". An empty or unknown type
        // becomes a product.
        const QString tip = _baslikNormal(deger.value(A::tip));
        if (tip == u"hizmet" || tip == u"service")
            t.kalemTipi = QStringLiteral("hizmet");
        else if (tip == u"metin" || tip == u"not" || tip == u"text")
            t.kalemTipi = QStringLiteral("metin");
        else if (tip == u"baslik" || tip == u"title")
            t.kalemTipi = QStringLiteral("baslik");
        else
            t.kalemTipi = QStringLiteral("urun");
        const QString p = _baslikNormal(deger.value(A::periyot));
        t.periyot = QStringLiteral("tek_seferlik");
        if (!p.isEmpty()) {
            // A period is accepted as its code or its label: "Tek Seferlik" is normalised to "tek
            // seferlik" and, with the underscore, equals the code. An unknown period leaves the
            // line one-off without a message.
            QString altCizgili = p;
            altCizgili.replace(u' ', u'_');
            for (const auto &[kod, etiket] : tklPeriyotlar())
                if (kod == altCizgili || _baslikNormal(etiket) == p) {
                    t.periyot = kod;
                    break;
                }
        }
        // KalemTaslagi::govde sends a period for "hizmet" alone, so a recurring product would
        // otherwise go out as a one-off.
        if (t.periyot != u"tek_seferlik" && t.kalemTipi == u"urun")
            t.kalemTipi = QStringLiteral("hizmet");
        t.birim = deger.value(A::birim).trimmed();
        if (t.birim.isEmpty())
            t.birim = QStringLiteral("Adet");
        // Limits the unit to 30 characters.
        t.birim = t.birim.left(30);
        t.ad = ad;
        t.urunKaynak = QStringLiteral("manuel");
        // With 0 as the id, govde leaves kaynak_id out of the request.
        t.kaynakId = 0;
        t.urunKodu = deger.value(A::kod).trimmed();
        t.barkod = deger.value(A::barkod).trimmed();
        t.aciklama = deger.value(A::aciklama).trimmed();
        t.periyotAdet = 1;
        t.fiyatYok = false;
        r.kalemler.append(t);
    }
    return r;
}

} // namespace tarvix
