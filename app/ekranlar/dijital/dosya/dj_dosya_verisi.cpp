/*
 * Fetches the design archive for one client and category and reads the answer into what the cards
 * show. DijitalDosyaSaglayici runs dosyaVerisi for a key; this sends the query, hands the
 * envelope's "data" to DjDosyaListesi::json and djDosyaCarileri, and falls back to the built-in
 * categories when the server sends none. The remaining functions turn single fields or category
 * codes into text, a colour, an icon or a yes or no for the browser.
 */
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QUrl>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

const Json &alan(const Json &v, std::string_view anahtar) {
    return azAlan(v, anahtar);
}

bool bos(const Json &v) {
    return v.is_null();
}

} // namespace

// "dosyalar" wins as soon as the key exists, even with an empty list; "items" is read only when
// that key is absent.
DjDosyaListesi DjDosyaListesi::json(const Json &veri, const QUrl &webKoku) {
    DjDosyaListesi l;
    const Json &dosyalar =
        veri.is_object() && veri.contains("dosyalar") ? alan(veri, "dosyalar") : alan(veri, "items");
    l.dosyalar = djKayitlar<DjDosya>(dosyalar, webKoku);
    l.kategoriler = djSozluk(alan(veri, "kategoriler"));
    return l;
}

QList<DjDosyaCarisi> djDosyaCarileri(const Json &v) {
    QList<DjDosyaCarisi> l;
    for (const Json &o : djL(v)) {
        // Only a null "cari_id" falls back to "id". One that is present but reads as 0 is not
        // replaced, so its entry is dropped below whatever its "id" says.
        const Json &c = alan(o, "cari_id");
        const qint64 id = djI(bos(c) ? alan(o, "id") : c);
        if (id <= 0)
            continue;
        QString ad;
        // The first name field that is not null ends the search, even if it is blank; the entry
        // then keeps an empty name, which djCariSecenekleri replaces with the client number.
        for (std::string_view a : {"cari_adi", "ad", "baslik", "unvan", "name"})
            if (!bos(alan(o, a))) {
                ad = djS(alan(o, a)).trimmed();
                break;
            }
        l << DjDosyaCarisi{ad, id};
    }
    return l;
}

const DjSozluk &djVarsayilanDosyaKategorileri() {
    static const DjSozluk s{{QStringLiteral("gorsel"), QStringLiteral("Görsel")},
                            {QStringLiteral("video"), QStringLiteral("Video")},
                            {djLinkKategorisi(), QStringLiteral("PSD/AI/Figma Linki")},
                            {QStringLiteral("pdf"), QStringLiteral("PDF")},
                            {QStringLiteral("reklam_gorseli"), QStringLiteral("Reklam Görseli")},
                            {QStringLiteral("logo"), QStringLiteral("Logo")},
                            {QStringLiteral("marka_kilavuzu"), QStringLiteral("Marka Kılavuzu")},
                            {QStringLiteral("sozlesme"), QStringLiteral("Sözleşme")},
                            {QStringLiteral("rapor"), QStringLiteral("Rapor")},
                            {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    return s;
}

// Several codes share a colour. A code not known here falls to grey, and to the folder in
// djKategoriIkonu.
QColor djKategoriRengi(const QString &kod) {
    if (kod == u"gorsel" || kod == u"reklam_gorseli")
        return QColor::fromRgba(Tema::Palet::mavi600);
    if (kod == u"video")
        return QColor::fromRgba(Tema::Palet::mor700);
    if (kod == djLinkKategorisi())
        return QColor::fromRgba(Tema::Palet::camgobegi700);
    if (kod == u"pdf" || kod == u"sozlesme")
        return QColor::fromRgba(Tema::Palet::kirmizi600);
    if (kod == u"logo" || kod == u"marka_kilavuzu")
        return QColor::fromRgba(Tema::Palet::amber600);
    if (kod == u"rapor")
        return QColor::fromRgba(Tema::Palet::yesil700);
    return QColor::fromRgba(Tema::Palet::gri500);
}

Ikon djKategoriIkonu(const QString &kod) {
    if (kod == u"gorsel")
        return Ikon{0xf03e}; // image
    if (kod == u"reklam_gorseli")
        return Ikon{0xf0a1}; // bullhorn
    if (kod == u"video")
        return Ikon{0xf008}; // film
    if (kod == djLinkKategorisi())
        return Ikon{0xf0c1}; // link
    if (kod == u"pdf")
        return Ikon{0xf1c1}; // file-pdf
    if (kod == u"sozlesme")
        return Ikon{0xf573}; // file-signature
    if (kod == u"logo")
        return Ikon{0xf02b}; // tag
    if (kod == u"marka_kilavuzu")
        return Ikon{0xf02d}; // book
    if (kod == u"rapor")
        return Ikon{0xf080}; // chart-column
    return Ikon{0xf07b};     // folder
}

QString djDosyaGunu(const QString &metin) {
    // Tested before parsing, so a zero date is shown as written and never reaches tarihOku.
    if (metin.startsWith(QLatin1String("0000")))
        return metin;
    const std::optional<QDateTime> t = tarihOku(metin);
    if (!t)
        return metin.isEmpty() ? QStringLiteral("—") : metin;
    const QDate g = t->date();
    return QStringLiteral("%1.%2.%3")
        .arg(g.day(), 2, 10, QLatin1Char('0'))
        .arg(g.month(), 2, 10, QLatin1Char('0'))
        .arg(g.year());
}

QString djAcilacakUrl(const DjDosya &d) {
    return d.adres;
}

// The surname is read from the raw record; the trim removes the joining space when either half is
// empty.
QString djYukleyen(const DjDosya &d) {
    return (d.yukleyenAd + QLatin1Char(' ') + djS(alan(d.ham, "yukleyen_soyad"))).trimmed();
}

// QUrl lower-cases the scheme it returns, so the final test looks at the raw text: an address
// written with "HTTP:" or with a leading space is refused.
bool djDosyaAdresiAcilir(const QString &adres) {
    const QUrl u(adres, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == u"http" || u.scheme() == u"https") && !u.host().isEmpty() &&
           u.userInfo().isEmpty() && adres.startsWith(u.scheme() + QLatin1Char(':'));
}

// The parameters are taken by value because they are still needed after the co_await suspends. A
// cariId of 0 or below and an empty kategori are left out of the query, which then asks for all.
QCoro::Task<DjDosyaVerisi> dosyaVerisi(DijitalIstemci istemci, qint64 cariId, QString kategori) {
    DijitalIstemci::Sorgu sorgu;
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    if (!kategori.isEmpty())
        sorgu.append({QStringLiteral("kategori"), kategori});
    QString yol = QStringLiteral("/dijital/dosyalar");
    const Json zarf = co_await istemci.getir(std::move(yol), std::move(sorgu));
    const Json &veri = alan(zarf, "data");
    DjDosyaVerisi v;
    v.liste = DjDosyaListesi::json(veri.is_object() ? veri : Json::object(), istemci.webKoku());
    v.cariler = djDosyaCarileri(alan(veri, "cariler"));
    // v.liste.kategoriler keeps what the server sent; only v.kategoriler gets the fallback.
    v.kategoriler = v.liste.kategoriler.isEmpty() ? djVarsayilanDosyaKategorileri() : v.liste.kategoriler;
    v.alinma = QDateTime::currentDateTime();
    co_return v;
}

// The session is captured by reference and must outlive the provider. The client is asked for anew
// at each fetch instead of being held.
DijitalDosyaSaglayici::DijitalDosyaSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<DjDosyaSorgusu, DjDosyaVerisi>(
          [&oturum](DjDosyaSorgusu s) {
              return dosyaVerisi(dijitalIstemciProvider(oturum), s.cariId, s.kategori);
          },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalDosyaSaglayici, dijitalDosyaProvider)

} // namespace tarvix
