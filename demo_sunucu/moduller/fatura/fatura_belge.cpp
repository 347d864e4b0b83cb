// The stand-in's invoice documents: a PDF drawn with QPdfWriter, XML/UBL/HTML/CSV texts, and a
// small ZIP writer that stores files without compression.
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace tarvix::demo::fatura {

namespace {

// Uses QString::number, which ignores the locale, so the decimal sign is a dot whatever the system
// language: 1234.5 with "TRY" gives "1234.50 TRY".
QString para(double x, const QString &birim) {
    return QString::number(x, 'f', 2) + u' ' + birim;
}

// The PDF is built in memory: the writer draws into a buffer laid over bayt, so nothing touches
// the disk.
QByteArray pdf(const Json &f) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one drawing unit is one point, so the coordinates and line steps below
    // are in points. Another resolution would shrink or spread the layout while the point-sized
    // fonts kept their size.
    yazici.setResolution(72);
    yazici.setTitle(fMetin(f, "no"));
    yazici.setCreator(QStringLiteral("Tarvix demo"));
    {
        // The painter lives in its own block because the PDF is completed when painting ends. It
        // has to be destroyed before the buffer is closed and the bytes are returned.
        QPainter p(&yazici);
        QFont baslik = p.font();
        baslik.setPointSize(16);
        baslik.setBold(true);
        p.setFont(baslik);
        p.drawText(40, 60,
                   (fMetin(f, "yon") == u"giden" ? QStringLiteral("SATIŞ FATURASI ")
                                                 : QStringLiteral("ALIŞ FATURASI ")) +
                       fMetin(f, "no"));
        // This copies the heading's font, so both the size and the bold flag have to be set back
        // for the body text.
        QFont govde = p.font();
        govde.setPointSize(10);
        govde.setBold(false);
        p.setFont(govde);
        const Json &karsi = f.value("karsi", Json::object());
        // The baseline of the next line. Each satir call draws there and moves 16 down, so the
        // first three lines land at 95, 111 and 127, and after the gap of 10 the first invoice
        // line is at 153.
        int y = 95;
        const auto satir = [&](const QString &metin) {
            p.drawText(40, y, metin);
            y += 16;
        };
        satir(QStringLiteral("Tarih: ") + fMetin(f, "tarih"));
        satir(QStringLiteral("Karşı taraf: ") + fMetin(karsi, "unvan") + QStringLiteral("  VKN: ") +
              fMetin(karsi, "vkn"));
        satir(QStringLiteral("Senaryo: ") + fMetin(f, "senaryo") + QStringLiteral("  Tip: ") +
              fMetin(f, "tip"));
        y += 10;
        const QString birim = fMetin(f, "para_birimi");
        // The texts go in through one multi-argument arg call, which fills the places in a single
        // pass, so a product name holding "%2" is not filled again. In "%%5" the first percent
        // sign stays as text: a rate of 20 prints as "%20".
        for (const Json &s : f.value("satirlar", Json::array()))
            satir(QStringLiteral("%1  %2 %3 × %4  KDV %%5  %6")
                      .arg(fMetin(s, "ad"), fMetin(s, "miktar"), fMetin(s, "birim"),
                           para(fSayi(s, "birim_fiyat"), birim), fMetin(s, "kdv_orani"),
                           para(fSayi(s, "satir_net"), birim)));
        y += 10;
        satir(QStringLiteral("Matrah: ") + para(fSayi(f, "matrah"), birim));
        satir(QStringLiteral("KDV: ") + para(fSayi(f, "kdv"), birim));
        satir(QStringLiteral("Genel toplam: ") + para(fSayi(f, "tutar"), birim));
    }
    tampon.close();
    return bayt;
}

// The ampersand has to go first; done last, it would turn the "&lt;" just written into "&amp;lt;".
// "A&B <x>" becomes "A&amp;B &lt;x&gt;". Quotes stay as they are, which suits text between tags
// but not attribute values.
QString xmlKacis(QString t) {
    return t.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

QByteArray ubl(const Json &f) {
    const Json &karsi = f.value("karsi", Json::object());
    // The root element's namespace is the UBL 2 invoice schema's own name, which readers of UBL
    // documents match letter for letter.
    QString x =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">\n");
    x += QStringLiteral(
             "  <ID>%1</ID>\n  <UUID>%2</UUID>\n  <IssueDate>%3</IssueDate>\n  <ProfileID>%4</ProfileID>\n"
             "  <InvoiceTypeCode>%5</InvoiceTypeCode>\n  <DocumentCurrencyCode>%6</DocumentCurrencyCode>\n")
             .arg(xmlKacis(fMetin(f, "no")), fMetin(f, "uuid"), fMetin(f, "tarih"), fMetin(f, "senaryo"),
                  fMetin(f, "tip"), fMetin(f, "para_birimi"));
    x += QStringLiteral("  <Party><Name>%1</Name><TaxID>%2</TaxID></Party>\n")
             .arg(xmlKacis(fMetin(karsi, "unvan")), fMetin(karsi, "vkn"));
    for (const Json &s : f.value("satirlar", Json::array()))
        x += QStringLiteral("  "
                            "<InvoiceLine><Name>%1</Name><Quantity>%2</Quantity><Price>%3</Price><Tax>%4</"
                            "Tax></InvoiceLine>\n")
                 .arg(xmlKacis(fMetin(s, "ad")), fMetin(s, "miktar"), fMetin(s, "birim_fiyat"),
                      fMetin(s, "kdv_orani"));
    // The root element is closed in this last piece, so a new element has to be added before it.
    x += QStringLiteral("  <TaxExclusiveAmount>%1</TaxExclusiveAmount>\n  <TaxAmount>%2</TaxAmount>\n"
                        "  <PayableAmount>%3</PayableAmount>\n</Invoice>\n")
             .arg(fMetin(f, "matrah"), fMetin(f, "kdv"), fMetin(f, "tutar"));
    return x.toUtf8();
}

QByteArray html(const Json &f) {
    QString h =
        QStringLiteral(
            "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>%1</title></head><body>")
            .arg(xmlKacis(fMetin(f, "no")));
    // The ZIP and PDF need byte-exact forms, but here the three-character escaping of xmlKacis is
    // enough because the names are placed between tags.
    h += QStringLiteral("<h1>Fatura %1</h1><p>%2 · %3</p><table>")
             .arg(xmlKacis(fMetin(f, "no")), fMetin(f, "tarih"),
                  xmlKacis(fMetin(f.value("karsi", Json::object()), "unvan")));
    for (const Json &s : f.value("satirlar", Json::array()))
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                 .arg(xmlKacis(fMetin(s, "ad")), fMetin(s, "miktar"), fMetin(s, "satir_net"));
    h += QStringLiteral("</table><p>Genel toplam: %1 %2</p></body></html>")
             .arg(fMetin(f, "tutar"), fMetin(f, "para_birimi"));
    return h.toUtf8();
}

QByteArray csv(const Json &f) {
    // The leading byte order mark lets spreadsheet programs recognise UTF-8, without which the
    // Turkish letters could be misread. Fields are parted by semicolons and rows end in CR LF.
    QString c = QStringLiteral("\uFEFFSıra;Ürün;Miktar;Birim fiyat;KDV %;Tutar\r\n");
    // Only the name is quoted, so a semicolon inside it does not start a new column. Quotes within
    // it are doubled: 5" boru is written as "5"" boru".
    for (const Json &s : f.value("satirlar", Json::array()))
        c += QStringLiteral("%1;\"%2\";%3;%4;%5;%6\r\n")
                 .arg(fMetin(s, "sira"), fMetin(s, "ad").replace(u'"', QStringLiteral("\"\"")),
                      fMetin(s, "miktar"), fMetin(s, "birim_fiyat"), fMetin(s, "kdv_orani"),
                      fMetin(s, "satir_net"));
    return c.toUtf8();
}

// The CRC-32 that ZIP requires, taken a byte at a time through a table built on the first call.
// Empty data gives 0, since the starting value and the final inversion cancel out.
quint32 crc32(const QByteArray &veri) {
    static const std::array<quint32, 256> kTablo = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            // Each entry is its index after eight shifts, with the polynomial mixed in whenever a
            // 1 bit falls out. Index 128 shifts down to 1 in seven steps and the eighth makes it
            // 0xEDB88320.
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : veri)
        c = kTablo[(c ^ quint8(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Low byte first, as ZIP stores its numbers, whatever the machine's own order: 0x0800 becomes the
// bytes 00 08.
void le16(QByteArray &b, quint16 v) {
    b.append(char(v & 0xFF)).append(char(v >> 8));
}

void le32(QByteArray &b, quint32 v) {
    le16(b, quint16(v & 0xFFFF));
    le16(b, quint16(v >> 16));
}

} // namespace

// Format names are compared exactly, case included. "xml" and "ubl" carry the same text and differ
// in the type alone; an unknown format gives an empty pair, which callers recognise by the empty
// type.
std::pair<QByteArray, QByteArray> faturaBelgesi(const Json &f, const QString &format) {
    if (format == u"pdf")
        return {pdf(f), "application/pdf"};
    if (format == u"xml" || format == u"ubl")
        return {ubl(f), format == u"xml" ? "application/xml" : "application/vnd.ubl+xml"};
    if (format == u"html")
        return {html(f), "text/html; charset=utf-8"};
    if (format == u"csv")
        return {csv(f), "text/csv; charset=utf-8"};
    return {};
}

QByteArray zipYaz(const QList<std::pair<QString, QByteArray>> &dosyalar) {
    // zip takes each file's local header and bytes while merkez gathers the matching directory
    // records, appended once all files are in. An empty list still yields a valid archive of just
    // the 22-byte end record.
    QByteArray zip, merkez;
    for (const auto &[ad, veri] : dosyalar) {
        const QByteArray adBayt = ad.toUtf8();
        const quint32 crc = crc32(veri);
        // Read before the local header is written, because the directory record must point at that
        // header. With a first file "a.txt" of 5 bytes, 30 + 5 + 5 bytes come before the second,
        // whose konum is 40.
        const quint32 konum = quint32(zip.size());
        // One writer for both header kinds, since they share their middle fields; a directory
        // record adds its own fields around them. Field order and widths are fixed by the format,
        // so no line here can move.
        const auto baslik = [&](QByteArray &b, bool merkezi) {
            le32(b, merkezi ? 0x02014b50u : 0x04034b50u);
            if (merkezi)
                le16(b, 20); // made by
            le16(b, 20);     // needed to extract
            le16(b, 0x0800); // UTF-8 names
            le16(b, 0);      // stored
            le16(b, 0);      // time
            le16(b, 0x21);   // date: 1980-01-01
            le32(b, crc);
            // Compressed and plain size, in that order; they are equal because the data is stored
            // as it is.
            le32(b, quint32(veri.size()));
            le32(b, quint32(veri.size()));
            // The length counts UTF-8 bytes, not characters: "ş.pdf" has 5 characters but needs 6
            // here.
            le16(b, quint16(adBayt.size()));
            le16(b, 0); // extra
            if (merkezi) {
                le16(b, 0); // comment
                le16(b, 0); // disk
                le16(b, 0); // internal attributes
                le32(b, 0); // external attributes
                le32(b, konum);
            }
            b.append(adBayt);
        };
        baslik(zip, false);
        zip.append(veri);
        baslik(merkez, true);
    }
    // Taken before the directory is appended, as the end record must say where the directory
    // begins.
    const quint32 merkezKonum = quint32(zip.size());
    zip.append(merkez);
    le32(zip, 0x06054b50u);
    // Two disk numbers, both 0 for an archive in one piece; the entry count then appears twice,
    // for this disk and for the whole archive.
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, quint16(dosyalar.size()));
    le16(zip, quint16(dosyalar.size()));
    le32(zip, quint32(merkez.size()));
    le32(zip, merkezKonum);
    le16(zip, 0);
    return zip;
}

} // namespace tarvix::demo::fatura
