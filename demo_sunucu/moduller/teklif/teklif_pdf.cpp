// The stand-in's quote PDF: the number, the customer, the title, status and template, the
// introduction, the lines and the totals (25 lines a page), the notes and the bank, so that every
// header write shows in the next PDF.
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>

namespace tarvix::demo::teklif {

namespace {

// Anything but a text reads as an empty string, so a missing field leaves its place on the page
// blank.
QString metin(const Json &m, const char *ad) {
    const auto it = m.find(ad);
    return it != m.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

double sayi(const Json &m, const char *ad) {
    const auto it = m.find(ad);
    return it != m.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Turkish grouping and decimals, with the currency after the amount: 1234.5 in TRY prints as
// 1.234,50 TRY.
QString para(double x, const std::string &birim) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(x, 'f', 2) + u' ' +
           QString::fromStdString(birim);
}

// The stored HTML as lines of text: the stand-in prints the words, not the formatting.
QStringList duzSatirlar(const QString &html) {
    QString t = html;
    // Closing tags and breaks must become newlines before the tags are stripped, or the paragraphs
    // would run together. A list with items A and B ends as two lines, "• A" and "• B".
    t.replace(QRegularExpression(QStringLiteral("<\\s*(br|/p|/li|/ul|/ol)\\s*/?\\s*>"),
                                 QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
    // The word boundary keeps other tags that start with the same letters, such as link, from
    // turning into bullets.
    t.replace(
        QRegularExpression(QStringLiteral("<\\s*li\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("• "));
    // Tags go before the entities are decoded, so an escaped less-than sign in the text is not
    // mistaken for the start of a tag.
    t.remove(QRegularExpression(QStringLiteral("<[^>]+>")));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    QStringList l;
    for (const QString &s : t.split(u'\n'))
        if (!s.trimmed().isEmpty())
            l << s.trimmed().left(90);
    return l;
}

} // namespace

// Draws the document into memory and returns the bytes. It needs a writable Durum because the
// lookup of the lines adds an empty list for a document that has none.
QByteArray pdfCiz(Durum &d, const Json &belge) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, and the fixed coordinates below rely on that.
    // Size and resolution are set before the painter opens the first page.
    yazici.setResolution(72);
    yazici.setTitle(metin(belge, "teklif_no"));
    yazici.setCreator(QStringLiteral("tarvix-demo-sunucu"));
    QPainter p(&yazici);
    const std::vector<Json> &kalemler = d.kalemler[belge.value("id", qint64(0))];
    // Rounds up to whole pages: 25 lines take one page and 26 take two. A document without lines
    // still gets one page for its header and notes.
    const int sayfalar = std::max<int>(1, int((kalemler.size() + 24) / 25));
    const QFont baslik(QStringLiteral("Inter"), 16, QFont::Bold), yazi(QStringLiteral("Inter"), 9);
    for (int s = 0; s < sayfalar; ++s) {
        // The painter already starts on a first page, so a new one is added only from the second
        // round on.
        if (s > 0)
            yazici.newPage();
        p.setFont(baslik);
        p.drawText(QPointF(40, 60), metin(belge, "teklif_no"));
        p.setFont(yazi);
        p.drawText(QPointF(40, 80), metin(belge, "unvan"));
        p.drawText(QPointF(40, 94), metin(belge, "baslik"));
        p.drawText(QPointF(470, 60), QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(sayfalar));
        // y is the running baseline. Later pages start their lines at 130; on the first page the
        // introduction pushes them down, with six lines of it to 222.
        qreal y = 130;
        if (s == 0) {
            p.drawText(QPointF(40, 108), metin(belge, "teklif_baslik"));
            p.drawText(QPointF(360, 80), QStringLiteral("Durum: ") + metin(belge, "durum_kod"));
            p.drawText(QPointF(360, 94), QStringLiteral("Şablon: %1 · Antet: %2")
                                             .arg(belge.value("sablon_id", Json(0)).dump().c_str(),
                                                  belge.value("banner_id", Json(0)).dump().c_str()));
            // At most six lines of the introduction are drawn, which bounds how far the line table
            // moves down.
            for (const QString &satir : duzSatirlar(metin(belge, "giris_yazisi")).mid(0, 6)) {
                p.drawText(QPointF(40, y), satir);
                y += 14;
            }
            y += 8;
        }
        for (size_t i = size_t(s) * 25; i < kalemler.size() && i < size_t(s + 1) * 25; ++i, y += 22) {
            // The row amount comes from the "hesap" part that kalemSunumu supplies, not from a
            // calculation here.
            const Json k = kalemSunumu(kalemler[i]);
            p.drawText(QPointF(40, y), metin(k, "urun_adi").left(60));
            p.drawText(QPointF(360, y), QString::number(sayi(k, "miktar")) + u' ' + metin(k, "birim"));
            const Json h = k.value("hesap", Json::object());
            p.drawText(QPointF(450, y), para(sayi(h, "toplam"), h.value("para", std::string("TRY"))));
        }
        // Totals, notes and bank details follow the lines of the last page, continuing from the y
        // the table left.
        if (s == sayfalar - 1) {
            p.setFont(QFont(QStringLiteral("Inter"), 11, QFont::Bold));
            y += 20;
            const Json toplamlar = hesapla(kalemler).value("para", Json::object());
            // One total per currency, since amounts in different currencies are not added
            // together.
            for (const auto &[birim, t] : toplamlar.items()) {
                p.drawText(QPointF(360, y), QStringLiteral("Toplam: ") + para(sayi(t, "toplam"), birim));
                y += 18;
            }
            p.setFont(yazi);
            y += 10;
            for (const QString &satir : duzSatirlar(metin(belge, "notlar")).mid(0, 6)) {
                p.drawText(QPointF(40, y), satir);
                y += 14;
            }
            // An empty bank field is skipped without moving y, so no gap is left.
            for (const char *alan : {"banka_baslik", "tl_iban", "euro_iban", "dolar_iban"})
                if (!metin(belge, alan).isEmpty()) {
                    p.drawText(QPointF(40, y), metin(belge, alan));
                    y += 14;
                }
        }
    }
    // Ending the painter completes the PDF in the buffer. It has to happen before the return, or
    // bayt would lack the end of the file.
    p.end();
    return bayt;
}

} // namespace tarvix::demo::teklif
