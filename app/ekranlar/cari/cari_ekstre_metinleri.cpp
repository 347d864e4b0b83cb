/*
 * Filters statement rows and renders them as a print page or CSV text, with no file or widget
 * access. The tab filters first and passes the result on, so totals and cells cover just the rows
 * given. Text from rows and the account goes through ekstreHtmlKacis before it enters the page,
 * while the CSV cells are handed raw to crCsvMetni. The page and the CSV share the same seven
 * columns in the same order.
 */
#include "app/ekranlar/cari/cari_ekstre_metinleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

// The five colours go in through one arg call, so no inserted value is searched for markers again.
// The "%" in "width:100%" stays as it is because no digit follows it.
const QString kStil =
    QStringLiteral("body{font-family:\"Segoe UI\",Arial,sans-serif;color:%1;margin:24px;font-size:12px}"
                   "h1{font-size:18px;margin:0 0 2px}"
                   ".alt{color:%2;margin-bottom:14px}"
                   "table{width:100%;border-collapse:collapse}"
                   "th,td{padding:6px 8px;border-bottom:1px solid %3;text-align:left}"
                   "th{font-size:10.5px;text-transform:uppercase;letter-spacing:.04em;color:%2;background:%4}"
                   "td.n,th.n{text-align:right;white-space:nowrap}"
                   "tfoot td{font-weight:700;border-top:2px solid %5}"
                   "@page{margin:14mm}")
        .arg(Tema::stilRengi(Tema::Palet::gri900), Tema::stilRengi(Tema::Palet::gri500),
             Tema::stilRengi(Tema::Palet::gri200), Tema::stilRengi(Tema::Palet::gri50),
             Tema::stilRengi(Tema::Palet::gri300));

QString ikiHane(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A blank date becomes an empty cell and never reaches crTarih.
QString tarihMetni(const QString &tarih) {
    return tarih.trimmed().isEmpty() ? QString() : crTarih(tarih);
}

// Inserts metin as HTML without escaping it: callers must escape free text first. sayi picks the
// right-aligned number class.
QString td(const QString &metin, bool sayi = false) {
    return (sayi ? QStringLiteral("<td class=\"n\">") : QStringLiteral("<td>")) + metin +
           QStringLiteral("</td>");
}

// A debit or credit of the CSV: left empty below half a kuruş, so it never reads "0,00".
QString csvTutar(double x) {
    // The absolute value keeps negative amounts: -0.01 is written, 0.004 and -0.004 are not.
    return std::abs(x) >= 0.005 ? crSayi(x, 2) : QString();
}

} // namespace

QList<EkstreSatiri> ekstreSuz(const QList<EkstreSatiri> &satirlar, const QString &arama, const QString &tur) {
    // Trimmed, so a search of spaces alone filters nothing.
    const QString anahtar = crKucuk(arama.trimmed());
    QList<EkstreSatiri> sonuc;
    for (const EkstreSatiri &s : satirlar) {
        if (!tur.isEmpty() && s.kaynak != tur)
            continue;
        // The three fields are searched as one text joined by spaces, so a search can span them:
        // document "A-12" with description "Mart" is found by "a-12 mart".
        if (!anahtar.isEmpty() && !crKucuk(s.tur + u' ' + s.belgeNo + u' ' + s.aciklama).contains(anahtar))
            continue;
        sonuc.append(s);
    }
    return sonuc;
}

QString ekstreHtmlKacis(const QString &metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    // One pass over the source text, so the "&" of an inserted entity is not escaped again:
    // "a<b&c" gives "a&lt;b&amp;c".
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'&':
            sonuc += QStringLiteral("&amp;");
            break;
        case u'<':
            sonuc += QStringLiteral("&lt;");
            break;
        case u'>':
            sonuc += QStringLiteral("&gt;");
            break;
        case u'"':
            sonuc += QStringLiteral("&quot;");
            break;
        case u'\'':
            sonuc += QStringLiteral("&#39;");
            break;
        case u'/':
            sonuc += QStringLiteral("&#47;");
            break;
        default:
            sonuc += c;
        }
    }
    return sonuc;
}

QString ekstreYazdirmaHtml(const QString &ad, const QString &kod, const QList<EkstreSatiri> &satirlar,
                           const QDateTime &an) {
    // Escaped once here because the same text serves as both the page title and the heading.
    const QString baslik = QStringLiteral("Hesap Ekstresi — ") + ekstreHtmlKacis(ad);
    QString alt;
    if (!kod.isEmpty())
        alt += ekstreHtmlKacis(kod) + QStringLiteral(" · ");
    const QDate g = an.date();
    const QTime s = an.time();
    // Day, month, hour and minute are padded to two digits, so day 5 at 9:07 reads "05" and
    // "09:07".
    alt += ikiHane(g.day()) + u'.' + ikiHane(g.month()) + u'.' + QString::number(g.year()) + u' ' +
           ikiHane(s.hour()) + u':' + ikiHane(s.minute());
    alt += QStringLiteral(" · ") + QString::number(satirlar.size()) + QStringLiteral(" hareket");

    QString h;
    h += QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>") + baslik +
         QStringLiteral("</title><style>") + kStil + QStringLiteral("</style></head>");
    h += QStringLiteral("<body onload=\"window.print()\"><h1>") + baslik + QStringLiteral("</h1>");
    h += QStringLiteral("<div class=\"alt\">") + alt + QStringLiteral("</div>");
    h += QStringLiteral("<table><thead><tr><th>Tarih</th><th>İşlem</th><th>Belge No</th><th>Açıklama</th>"
                        "<th class=\"n\">Borç</th><th class=\"n\">Alacak</th><th class=\"n\">Bakiye</th>"
                        "</tr></thead><tbody>");
    double borc = 0;
    double alacak = 0;
    for (const EkstreSatiri &r : satirlar) {
        // Totals are summed from the unrounded row values and rounded only when printed in the
        // footer.
        borc += r.borc;
        alacak += r.alacak;
        h += QStringLiteral("<tr>");
        h += td(ekstreHtmlKacis(tarihMetni(r.tarih)));
        h += td(ekstreHtmlKacis(r.tur));
        h += td(ekstreHtmlKacis(r.belgeNo));
        h += td(ekstreHtmlKacis(r.aciklama));
        // An exact zero leaves the debit or credit cell empty; the balance is printed for every
        // row, zero included.
        h += td(r.borc == 0 ? QString() : crSayi(r.borc, 2), true);
        h += td(r.alacak == 0 ? QString() : crSayi(r.alacak, 2), true);
        h += td(crSayi(r.bakiye, 2), true);
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</tbody><tfoot><tr><td colspan=\"4\">Toplam</td>");
    // The label spans the four text columns, then debit, credit and an empty balance cell complete
    // the seven; balances are not added up.
    h += td(crSayi(borc, 2), true) + td(crSayi(alacak, 2), true) + td(QString(), true);
    h += QStringLiteral("</tr></tfoot></table></body></html>");
    return h;
}

QString ekstreCsvAdi(const QString &kod, qint64 id, const QDate &gun) {
    static const QRegularExpression kDisi(QStringLiteral("[^A-Za-z0-9]+"));
    QString parca = kod.isEmpty() ? QStringLiteral("cari-") + QString::number(id) : kod;
    // Code "120.01/A" becomes "120-01-A". Letters outside the English alphabet are replaced as
    // well, and a leading or trailing run leaves a "-" there.
    parca.replace(kDisi, QStringLiteral("-"));
    return QStringLiteral("ekstre-") + parca + u'-' + crGun(gun).remove(u'-') + QStringLiteral(".csv");
}

QStringList ekstreCsvSatiri(const EkstreSatiri &r) {
    // The cell order must match the headings in ekstreCsvMetni. The balance is written even when
    // it is zero.
    return {tarihMetni(r.tarih), r.tur, r.belgeNo, r.aciklama, csvTutar(r.borc), csvTutar(r.alacak),
            crSayi(r.bakiye, 2)};
}

QString ekstreCsvMetni(const QList<EkstreSatiri> &satirlar) {
    QList<QStringList> hucreler;
    hucreler.reserve(satirlar.size());
    for (const EkstreSatiri &r : satirlar)
        hucreler << ekstreCsvSatiri(r);
    // The indexes count from zero and mark debit, credit and balance as numeric; moving a column
    // means changing them, the headings and ekstreCsvSatiri together. Without rows the headings
    // are still passed on.
    return crCsvMetni({QStringLiteral("Tarih"), QStringLiteral("İşlem"), QStringLiteral("Belge No"),
                       QStringLiteral("Açıklama"), QStringLiteral("Borç"), QStringLiteral("Alacak"),
                       QStringLiteral("Bakiye")},
                      hucreler, {4, 5, 6});
}

QString ekstreYazdirmaDosyaAdi(qint64 id) {
    return QStringLiteral("zelpa-ekstre-") + QString::number(id) + QStringLiteral(".html");
}

} // namespace tarvix
