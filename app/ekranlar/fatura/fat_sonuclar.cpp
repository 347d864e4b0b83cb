/*
 * Builds the invoice client's small records from server JSON, and reads the headers of a
 * downloaded file. Each json function goes field by field through the shared readers and fills in
 * a fallback where a value is missing or unusable. FatDosya parses nothing in advance: its methods
 * search the header list on each call.
 */
#include "app/ekranlar/fatura/fat_sonuclar.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_durum.h"

#include <QRegularExpression>
#include <QUrl>

namespace tarvix {

namespace {

const Json &al(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

// Percent escapes decoded as UTF-8; none when a sequence is broken or not UTF-8.
std::optional<QString> yuzdeCoz(const QString &metin) {
    // Matches a percent sign without two hex digits after it, as in "50%" or "%4G". It is checked
    // first because fromPercentEncoding reports no error.
    static const QRegularExpression kKacis(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    if (kKacis.match(metin).hasMatch())
        return std::nullopt;
    const QByteArray ham = QByteArray::fromPercentEncoding(metin.toUtf8());
    const QString cozulen = QString::fromUtf8(ham);
    // fromUtf8 puts a replacement character where bytes are not valid, so encoding back gives
    // different bytes. "%C3%BC" survives the round trip as "ü"; "%FF" does not.
    if (cozulen.toUtf8() != ham)
        return std::nullopt;
    return cozulen;
}

} // namespace

FatNotSonucu FatNotSonucu::json(const Json &v) {
    return {crB(al(v, "tekrar"))};
}

FatKategoriSonucu FatKategoriSonucu::json(const Json &v) {
    QString etiket = crS(al(v, "stok_tipi_ad"));
    // The server's label wins; the type code is translated only when that label is empty.
    if (const QString tip = crS(al(v, "stok_tipi")); etiket.isEmpty() && !tip.isEmpty())
        etiket = fatStokTipAdi(tip);
    return {etiket};
}

FatSilSonucu FatSilSonucu::json(const Json &v) {
    // The skipped counts sit one level down, under "atlanan", while the deleted count is at the
    // top.
    const Json &a = al(v, "atlanan");
    return {crI(al(v, "silindi")), crI(al(a, "entegrasyon")), crI(al(a, "bagli_odeme")),
            crI(al(a, "bulunamadi"))};
}

FatCariAday FatCariAday::json(const Json &v) {
    return {crI(al(v, "id")), crS(al(v, "ad")), crS(al(v, "vkn")), crIlk(v, {"tip_etiket", "tip"})};
}

FatCariBagSonucu FatCariBagSonucu::json(const Json &v) {
    return {FatAd::oku(al(v, "cari")), crI(al(v, "baglanan")), crB(al(v, "olusturuldu"))};
}

FatKuyrukIslemSonucu FatKuyrukIslemSonucu::json(const Json &v) {
    FatKuyrukIslemSonucu s;
    s.mesaj = crS(al(v, "_mesaj"));
    s.taslakId = crI(al(v, "taslak_id"));
    const QString url = crS(al(v, "url"));
    // A url is taken as sent when it begins with a slash. Otherwise draft 17 gives
    // "/faturalar/olustur?taslak=17", and without a draft id of at least 1 the url stays empty.
    if (url.startsWith(u'/'))
        s.url = url;
    else if (s.taslakId >= 1)
        s.url = QStringLiteral("/faturalar/olustur?taslak=") + QString::number(s.taslakId);
    return s;
}

FatIrsaliye FatIrsaliye::json(const Json &v) {
    FatIrsaliye i;
    i.id = crI(al(v, "id"));
    i.yon = fatYon(al(v, "yon"));
    i.irsaliyeNo = crS(al(v, "irsaliye_no"));
    i.uuid = crS(al(v, "uuid"));
    i.zarf = crS(al(v, "zarf"));
    i.senaryo = crS(al(v, "senaryo"));
    i.tip = crS(al(v, "tip"));
    i.durumKodu = crS(al(v, "durum_kodu"));
    i.gibDurumKodu = crS(al(v, "gib_durum_kodu"));
    i.paraBirimi = fatParaBirimi(al(v, "para_birimi"));
    i.tarih = crS(al(v, "tarih"));
    i.sevkTarihi = crS(al(v, "sevk_tarihi"));
    i.gonderen = FatKisi::json(al(v, "gonderen"));
    i.alici = FatKisi::json(al(v, "alici"));
    i.tutar = fatDn(al(v, "tutar"));
    i.okundu = crB(al(v, "okundu"));
    // An empty object counts as no answer, so yanit is unset then and does not hold three blank
    // texts.
    if (const Json &y = al(v, "yanit"); y.is_object() && !y.empty())
        i.yanit = FatIrsaliyeYanit{crS(al(y, "tur")), crS(al(y, "not")), crS(al(y, "tarih"))};
    return i;
}

FatIrsaliyeSayfasi FatIrsaliyeSayfasi::json(const Json &v) {
    FatIrsaliyeSayfasi s;
    // Rows without a positive id are dropped, while toplam is the server's figure, so the two need
    // not agree.
    for (const Json &o : crL(al(v, "items")))
        if (crI(al(o, "id")) > 0)
            s.irsaliyeler.append(FatIrsaliye::json(o));
    s.toplam = crI(al(v, "toplam"));
    s.sayfaBoyutu = crI(al(v, "sayfa_boyutu"));
    // Falls back to the member's own default, so the page size handed on is at least 1.
    if (s.sayfaBoyutu < 1)
        s.sayfaBoyutu = 50;
    s.gelen = crI(al(al(v, "sayaclar"), "gelen"));
    s.giden = crI(al(al(v, "sayaclar"), "giden"));
    return s;
}

// The comparison is exact and the stored names are lower case, so aranan must be lower case too.
// The first match wins.
QString FatDosya::baslik(const QString &aranan) const {
    for (const auto &[k, v] : basliklar)
        if (k == aranan)
            return v;
    return {};
}

QString FatDosya::anahtar() const {
    QString sonuc;
    // Explicit ranges instead of isLetterOrNumber, which would also let through letters such as
    // "ş": "A-12/ş" becomes "A12".
    for (const QChar c : baslik(QStringLiteral("x-fatura-belge-anahtari")))
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            sonuc += c;
    return sonuc;
}

QString FatDosya::kaynak() const {
    return baslik(QStringLiteral("x-fatura-kaynak"));
}

qint64 FatDosya::eksik() const {
    // The header text is wrapped as a JSON string so that crI reads it as it reads a body field.
    return crI(Json(baslik(QStringLiteral("x-fatura-eksik")).toStdString()));
}

QList<qint64> FatDosya::eksikIdler() const {
    QList<qint64> idler;
    // "12, x, 0,15" gives 12 and 15: parts are trimmed, and those that are no number or below 1
    // are left out.
    for (const QString &p : baslik(QStringLiteral("x-fatura-eksik-idler")).split(u',', Qt::SkipEmptyParts)) {
        bool tamam = false;
        const qint64 id = p.trimmed().toLongLong(&tamam);
        if (tamam && id >= 1)
            idler << id;
    }
    return idler;
}

QString dosyaAdiOku(const QString &baslik) {
    static const QRegularExpression kGenis(QStringLiteral("filename\\*\\s*=\\s*UTF-8''([^;]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kDuz(QStringLiteral("filename\\s*=\\s*\"?([^\";]+)\"?"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString ad;
    // The extended form is preferred when both are present. The plain pattern cannot match it by
    // mistake, since the asterisk stands between the name and the equals sign.
    if (const auto m = kGenis.match(baslik); m.hasMatch())
        ad = m.captured(1);
    else if (const auto d = kDuz.match(baslik); d.hasMatch())
        ad = d.captured(1);
    ad = ad.trimmed();
    // The plain form is decoded as well. A name that does not decode, such as "100%.pdf", is kept
    // as it came.
    if (const std::optional<QString> cozulen = yuzdeCoz(ad))
        ad = *cozulen;
    // This must follow the decoding, which can bring such characters in: "a%2Fb.pdf" becomes
    // "a/b.pdf" and then "a_b.pdf".
    for (QChar &c : ad)
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    return ad;
}

} // namespace tarvix
