/*
 * Turns picked or dropped files into rows for upload and checks link addresses before they are
 * added. A file's extension, lower-cased by djUzanti, decides whether it is accepted, its size
 * limit and its suggested category. djAdaylariEkle applies these checks to a batch, adding to the
 * caller's list and raising the caller's key counter, and returns the texts for the user. Nothing
 * is kept here between calls.
 */
#include "app/ekranlar/dijital/dosya/dj_dosya_adayi.h"

#include "app/core/duz_metin.h"

#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"

#include <QFileInfo>
#include <QUrl>

#include <cmath>

namespace tarvix {

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// An exact comparison, case included: it relies on the extension arriving in lower case, as
// djUzanti returns it.
bool iceriyor(std::initializer_list<const char16_t *> l, const QString &u) {
    for (const char16_t *e : l)
        if (u == QStringView(e))
            return true;
    return false;
}

} // namespace

QString DjDosyaAdayi::uzanti() const {
    return djUzanti(ad);
}

bool DjDosyaAdayi::gorsel() const {
    return djGorselUzanti(uzanti());
}

// "plan.v2.PDF" gives "pdf"; a name ending in its dot gives an empty text, the same as a name
// without one.
QString djUzanti(const QString &ad) {
    const qsizetype i = ad.lastIndexOf(u'.');
    return i < 0 ? QString() : ad.mid(i + 1).toLower();
}

bool djGorselUzanti(const QString &u) {
    return iceriyor({u"png", u"jpg", u"jpeg", u"gif", u"webp", u"bmp"}, u);
}

bool djVideoUzanti(const QString &u) {
    return iceriyor({u"mp4", u"webm", u"ogg"}, u);
}

bool djBelgeUzanti(const QString &u) {
    return iceriyor({u"pdf", u"doc", u"docx"}, u);
}

qint64 djBoyutSiniri(const QString &u) {
    if (djVideoUzanti(u))
        return 60 * kMiB;
    if (djBelgeUzanti(u))
        return 15 * kMiB;
    return 8 * kMiB;
}

// Adding 1023 before the integer division rounds up: 1 byte gives "1 KB", 1,048,575 bytes give
// "1024 KB", and one byte more switches to "1,0 MB". A negative size counts as 0.
QString djBoyutMetni(qint64 bayt) {
    if (bayt > kMiB - 1)
        return QString::number(double(bayt) / kMiB, 'f', 1).replace(u'.', u',') + QStringLiteral(" MB");
    return QString::number((std::max<qint64>(bayt, 0) + 1023) / 1024) + QStringLiteral(" KB");
}

// doc and docx are accepted as documents but have no category of their own here, so they fall to
// "diger".
QString djOnerilenKategori(const QString &u) {
    if (djGorselUzanti(u))
        return QStringLiteral("gorsel");
    if (djVideoUzanti(u))
        return QStringLiteral("video");
    if (u == u"pdf")
        return QStringLiteral("pdf");
    return QStringLiteral("diger");
}

DjSozluk djYuklemeKategorileri(const DjSozluk &kategoriler) {
    DjSozluk l;
    for (const auto &k : kategoriler)
        if (k.first != djLinkKategorisi())
            l << k;
    return l;
}

QList<std::pair<qint64, QString>> djCariSecenekleri(const QList<DjDosyaCarisi> &cariler) {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("— Müşteri seçin —")}};
    for (const DjDosyaCarisi &c : cariler)
        l.append({c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad});
    return l;
}

QStringList djAdaylariEkle(QList<DjDosyaAdayi> &adaylar, const QList<DjSecilenDosya> &dosyalar,
                           quint64 &sonrakiAnahtar) {
    QStringList mesajlar;
    for (const DjSecilenDosya &d : dosyalar) {
        // The name the system gives the file, not a split at "\": on this system a back slash is
        // an ordinary character of a name.
        const QFileInfo bilgi(d.yol);
        const QString ad = bilgi.fileName();
        const QString u = djUzanti(ad);
        // The messages name the file as it is drawn.
        const QString gorunen = gorunenAd(ad);
        if (!djGorselUzanti(u) && !djVideoUzanti(u) && !djBelgeUzanti(u)) {
            mesajlar << gorunen + QStringLiteral(": desteklenmeyen tür");
            continue;
        }
        qint64 boyut = 0;
        if (d.boyut) {
            // A given length is taken as it is; only without one are the file's existence and
            // readability checked on disk.
            boyut = *d.boyut;
        } else {
            if (!bilgi.exists() || !bilgi.isFile() || !bilgi.isReadable()) {
                mesajlar << gorunen + QStringLiteral(": okunamadı");
                continue;
            }
            boyut = bilgi.size();
        }
        if (boyut <= 0) {
            mesajlar << gorunen + QStringLiteral(": dosya boş");
            continue;
        }
        if (boyut > djBoyutSiniri(u)) {
            mesajlar << gorunen + QStringLiteral(": ") + djBoyutMetni(djBoyutSiniri(u)) +
                            QStringLiteral(" sınırını aşıyor");
            continue;
        }
        // Looked up in the growing list, so a path repeated inside one batch is caught too. It
        // comes before the count check: a repeat in a full list is skipped without ending the
        // batch.
        if (std::any_of(adaylar.cbegin(), adaylar.cend(),
                        [&](const DjDosyaAdayi &a) { return a.yol == d.yol; }))
            continue;
        if (adaylar.size() >= kDjEnFazlaAday) {
            // The number is written out in the text, so it has to change together with
            // kDjEnFazlaAday.
            mesajlar << QStringLiteral("En fazla 10 dosya birlikte yüklenebilir");
            break;
        }
        DjDosyaAdayi a;
        a.anahtar = ++sonrakiAnahtar;
        a.yol = d.yol;
        a.ad = ad;
        a.boyut = boyut;
        adaylar << a;
    }
    return mesajlar;
}

// Tests a trimmed copy and returns only a message, so trimming the address that is stored stays
// with the caller. The 500 counts UTF-16 units after trimming.
std::optional<QString> djLinkHatasi(const QString &adres) {
    const QString a = adres.trimmed();
    const QUrl u(a, QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    if (a.isEmpty() || !u.isValid() || (sema != u"http" && sema != u"https") || u.host().isEmpty() ||
        !u.userInfo().isEmpty())
        return QStringLiteral("Yalnız http:// ya da https:// ile başlayan geçerli bir bağlantı girin.");
    if (a.size() > 500)
        return QStringLiteral("Bağlantı en fazla 500 karakter olabilir.");
    return std::nullopt;
}

} // namespace tarvix
