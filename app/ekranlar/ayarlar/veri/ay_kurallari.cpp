/*
 * Holds the checks and formatting the company settings rely on before anything is sent. Each check
 * returns the first problem as ready text, or none when the value passes. ayFirmaDogrula covers
 * the form and calls ayLogoUrlHatasi for the address. A local logo has two separate checks:
 * ayLogoDosyaHatasi needs just its name and size, ayLogoIcerikHatasi its bytes, and both take
 * their limits from the AyFirmaGorunumu passed in.
 */
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"

#include "app/core/bayt_turu.h"
#include "app/core/eposta.h"
#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ortak/istek_kimligi.h"

#include <QLineEdit>
#include <QStringList>
#include <QUrl>

namespace tarvix {

QString ayIstekKimligi() {
    return istekKimligi(u"ay-");
}

// Reduces the text to its digits, strips the prefix and rebuilds the groups. "0532 123 45 67"
// becomes 05321234567, then 5321234567, then "+90 532 123 45 67". Formatting that result again
// gives the same text.
QString ayTelefonBicimle(const QString &metin) {
    QString r;
    for (const QChar c : metin)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    // "90" goes before "0", so "+90 0532" loses both and leaves 532. The cut to 10 digits must
    // follow, or the prefix would use up places.
    if (r.startsWith(QStringLiteral("90")))
        r.remove(0, 2);
    if (r.startsWith(u'0'))
        r.remove(0, 1);
    r.truncate(10);
    if (r.isEmpty())
        return {};
    QString s = QStringLiteral("+90 ") + r.left(3);
    if (r.size() > 3)
        s += u' ' + r.mid(3, 3);
    if (r.size() > 6)
        s += u' ' + r.mid(6, 2);
    if (r.size() > 8)
        s += u' ' + r.mid(8);
    return s;
}

// The line edit is the parent, so this object is deleted with it and the captured pointer does not
// outlive it.
AyTelefonBicimleyici::AyTelefonBicimleyici(QLineEdit *girdi) : QObject(girdi) {
    // textEdited is not emitted by setText, so the rewrite below does not trigger this handler
    // again. Unchanged text is left alone, which keeps the cursor where the user put it.
    connect(girdi, &QLineEdit::textEdited, this, [girdi](const QString &metin) {
        const QString yeni = ayTelefonBicimle(metin);
        if (yeni != metin) {
            girdi->setText(yeni);
            girdi->setCursorPosition(int(yeni.size()));
        }
    });
}

QString ayDurumEtiketi(const QString &durum) {
    if (durum.isEmpty())
        return QStringLiteral("—");
    if (durum == u"active")
        return QStringLiteral("Aktif");
    if (durum == u"inactive")
        return QStringLiteral("Pasif");
    if (durum == u"suspended")
        return QStringLiteral("Askıda");
    return durum;
}

std::optional<QString> ayLogoUrlHatasi(const QString &logoUrl) {
    const QString u = logoUrl.trimmed();
    if (u.isEmpty())
        return std::nullopt;
    const QString kucuk = u.toLower();
    if (!kucuk.startsWith(QStringLiteral("http://")) && !kucuk.startsWith(QStringLiteral("https://")))
        return QStringLiteral("Logo adresi http:// ya da https:// ile başlamalıdır.");
    // The server fetches the address itself: a user part could carry credentials to a host the
    // company never meant to reach, so none goes.
    const QUrl adres(u, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty())
        return QStringLiteral("Logo adresi geçerli bir web adresi olmalıdır.");
    if (!adres.userInfo().isEmpty() || u.section(u'/', 2, 2).contains(u'@'))
        return QStringLiteral("Logo adresi kullanıcı adı ya da parola içeremez.");
    return std::nullopt;
}

// The order decides which problem the user sees first. Values are trimmed before each check, so a
// name of spaces counts as missing.
std::optional<AyBulgu> ayFirmaDogrula(const QHash<QString, QString> &degerler, const QString &logoUrl) {
    const auto deger = [&degerler](const QString &a) {
        return degerler.value(a).trimmed();
    };
    if (deger(QStringLiteral("name")).isEmpty())
        return AyBulgu{QStringLiteral("name"), QStringLiteral("Firma ünvanı zorunludur.")};
    // These keys must exist in the field table, since the label lookup below is dereferenced
    // unchecked.
    for (const QString &a : {QStringLiteral("email"), QStringLiteral("authorized_email"),
                             QStringLiteral("accounting_email"), QStringLiteral("support_email")}) {
        const QString v = deger(a);
        if (!v.isEmpty() && !epostaGecerli(v))
            return AyBulgu{a,
                           ayFirmaAlani(a)->etiket + QStringLiteral(" alanı geçerli bir e-posta olmalıdır.")};
    }
    if (const QString kep = deger(QStringLiteral("kep_address")); !kep.isEmpty() && !kep.contains(u'@'))
        return AyBulgu{QStringLiteral("kep_address"),
                       QStringLiteral("KEP adresi formatı geçersiz görünüyor.")};
    for (const AyFirmaAlani &a : ayFirmaAlanlari())
        if (deger(a.anahtar).toUcs4().size() > a.enFazla)
            return AyBulgu{a.anahtar, a.etiket + QStringLiteral(" en fazla ") + QString::number(a.enFazla) +
                                          QStringLiteral(" karakter olabilir.")};
    if (std::optional<QString> h = ayLogoUrlHatasi(logoUrl))
        return AyBulgu{QStringLiteral("logo"), *h};
    return std::nullopt;
}

namespace {

// "Sadece PNG, JPG, JPEG veya WEBP logo yükleyebilirsiniz."
std::optional<QString> logoTuruReddi(const AyFirmaGorunumu &gorunum) {
    QStringList buyuk;
    for (const QString &u : gorunum.logoUzantilari)
        buyuk.append(u.toUpper());
    // For an empty list, index -1 yields an empty string. With png, jpg and webp the text lists
    // "PNG, JPG veya WEBP".
    QString liste = buyuk.value(buyuk.size() - 1);
    if (buyuk.size() > 1)
        liste = QStringList(buyuk.mid(0, buyuk.size() - 1)).join(QStringLiteral(", ")) +
                QStringLiteral(" veya ") + buyuk.last();
    return QStringLiteral("Sadece ") + liste + QStringLiteral(" logo yükleyebilirsiniz.");
}

} // namespace

std::optional<QString> ayLogoDosyaHatasi(const QString &ad, qint64 boyut, const AyFirmaGorunumu &gorunum) {
    if (boyut < 1)
        return QStringLiteral("Logo dosyası boş olamaz.");
    // A file of exactly the limit passes.
    if (boyut > gorunum.logoEnFazlaBayt)
        return QStringLiteral("Logo dosyası en fazla ") + gorunum.logoSiniriMetni().remove(u' ') +
               QStringLiteral(" olabilir.");
    // Only the text after the last dot counts: "logo.v2.PNG" gives "png". A name with no dot, or
    // ending in one, is refused.
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
    if (uzanti.isEmpty() || !gorunum.logoUzantilari.contains(uzanti))
        return logoTuruReddi(gorunum);
    return std::nullopt;
}

std::optional<QString> ayLogoIcerikHatasi(QByteArrayView bayt, const AyFirmaGorunumu &gorunum) {
    const std::optional<BaytTuru> tur = baytTuru(bayt);
    // A rule may list JPEG under either spelling, so "jpeg" is accepted beside the extension
    // baytTuruUzantisi returns.
    const bool izinli =
        tur && (gorunum.logoUzantilari.contains(baytTuruUzantisi(*tur)) ||
                (*tur == BaytTuru::jpeg && gorunum.logoUzantilari.contains(QStringLiteral("jpeg"))));
    if (izinli)
        return std::nullopt;
    // logoTuruReddi returns a value on every path, so it can be dereferenced here.
    return QStringLiteral("Dosyanın içeriği bir görsel değil. ") + *logoTuruReddi(gorunum);
}

QByteArray ayLogoIcerikTuru(const QString &dosyaAdi) {
    const QString u = dosyaAdi.section(u'.', -1).toLower();
    if (u == u"png")
        return QByteArrayLiteral("image/png");
    if (u == u"jpg" || u == u"jpeg")
        return QByteArrayLiteral("image/jpeg");
    if (u == u"webp")
        return QByteArrayLiteral("image/webp");
    return QByteArrayLiteral("application/octet-stream");
}

} // namespace tarvix
