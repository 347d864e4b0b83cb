/*
 * Translates server codes, dates, amounts and links into what the screens show. Codes go through
 * constant tables searched in order, with a fallback for unknown ones, so a new server code still
 * displays. Date texts go through yalnizGun first where only the day matters, and otherwise
 * through tarihOku, on which the other date formatters rest. The right checks, the double
 * confirmation and the link check decide whether an action may be offered or carried out; the link
 * check returns no address rather than a doubtful one.
 */
#include "app/ekranlar/dijital/dj_gorunum.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/kit/dpx_onay.h"

#include <QPointer>
#include <QWidget>

#include <cmath>

namespace tarvix::dijital {

namespace {

// A row of static text. Codes and tones must stay ASCII because they are read as Latin-1, while
// labels hold Turkish letters and must be read as UTF-8.
struct Durum {
    const char *kod;
    const char *etiket; // UTF-8
    const char *ton;    // the kit's pill tone; "grimavi" is this module's own
};

// Several kinds of record share this table, so labels may repeat: "beklemede" and "planlandi" both
// read "Planlandı". Codes must not repeat, since the search stops at the first match.
constexpr Durum kDurumlar[] = {
    {"onay_bekliyor", "Onay Bekliyor", "fire"},
    {"beklemede", "Planlandı", "transfer"},
    {"yayinlandi", "Yayınlandı", "giris"},
    {"reddedildi", "Reddedildi", "cikis"},
    {"hata", "Hata", "cikis"},
    {"iptal", "İptal", "muted"},
    {"ai_onay_bekliyor", "AI Onayı Bekliyor", "sayim"},
    {"isleniyor", "İşleniyor", "grimavi"},
    {"taslak", "Taslak", "muted"},
    {"planlandi", "Planlandı", "transfer"},
    {"musteri_onayinda", "Onayda", "fire"},
    {"onaylandi", "Onaylandı", "giris"},
    {"raporlandi", "Raporlandı", "giris"},
    {"bekliyor", "Bekliyor", "fire"},
    {"devam", "Devam Ediyor", "transfer"},
    {"aktif", "Aktif", "giris"},
    {"pasif", "Pasif", "muted"},
};

const Durum *durumBul(const QString &kod) {
    for (const Durum &d : kDurumlar) {
        if (kod == QLatin1String(d.kod))
            return &d;
    }
    return nullptr;
}

// One row per code, not per network: aliases such as "x" and "twitter" need rows of their own with
// the same look.
struct Platform {
    const char *kod;
    const char *ad;
    QRgb renk;
    Ikon ikon;
};

constexpr Platform kPlatformlar[] = {
    {"instagram", "Instagram", Tema::Palet::instagram, Ikon{0xF16D, IkonStili::Marka}},
    {"facebook", "Facebook", Tema::Palet::facebook, Ikon{0xF09A, IkonStili::Marka}},
    {"linkedin", "LinkedIn", Tema::Palet::linkedin, Ikon{0xF08C, IkonStili::Marka}},
    {"x", "X", Tema::Palet::gri900, Ikon{0xE61B, IkonStili::Marka}},
    {"twitter", "X", Tema::Palet::gri900, Ikon{0xE61B, IkonStili::Marka}},
    {"tiktok", "TikTok", Tema::Palet::kul900, Ikon{0xE07B, IkonStili::Marka}},
    {"youtube", "YouTube", Tema::Palet::youtube, Ikon{0xF167, IkonStili::Marka}},
    {"google", "Google İşletme", Tema::Palet::googleIsletme, Ikon{0xF1A0, IkonStili::Marka}},
    {"gbp", "Google İşletme", Tema::Palet::googleIsletme, Ikon{0xF1A0, IkonStili::Marka}},
};

const Platform *platformBul(const QString &kod) {
    // Only the input is lowered, so codes in the table must be written in lower case; "Instagram"
    // finds "instagram", but a table entry with a capital would never match.
    const QString k = kod.toLower();
    for (const Platform &p : kPlatformlar) {
        if (k == QLatin1String(p.kod))
            return &p;
    }
    return nullptr;
}

} // namespace

QString durumAdi(const QString &kod) {
    if (const Durum *d = durumBul(kod))
        return QString::fromUtf8(d->etiket);
    return kod.isEmpty() ? QStringLiteral("—") : kod;
}

std::pair<QColor, QColor> durumRenkleri(const QString &kod) {
    const Durum *d = durumBul(kod);
    const QString ton = d ? QString::fromLatin1(d->ton) : QStringLiteral("muted");
    // This tone is resolved here, before the kit is asked, because the kit's tones do not include
    // it. So "isleniyor" gets the slate background with grey text, while an unlisted code goes to
    // the kit as "muted".
    if (ton == u"grimavi")
        return {QColor::fromRgba(Tema::Palet::arduvaz50), QColor::fromRgba(Tema::Palet::gri600)};
    return DpxPill::pillRenkleri(ton);
}

QColor durumZemini(const QString &kod) {
    return durumRenkleri(kod).first;
}

QColor durumRengi(const QString &kod) {
    return durumRenkleri(kod).second;
}

DpxPill::Veri durumPiliVerisi(const QString &kod) {
    const auto [arka, yazi] = durumRenkleri(kod);
    return {durumAdi(kod), arka, yazi, Ikon{}};
}

DpxPill *durumPili(const QString &kod, QWidget *ust) {
    return new DpxPill(durumPiliVerisi(kod), ust);
}

QString platformAdi(const QString &kod) {
    if (const Platform *p = platformBul(kod))
        return QString::fromUtf8(p->ad);
    if (kod.isEmpty())
        return {};
    // QChar::toUpper follows the general rule, so "instax" reads "Instax", never "İnstax".
    return kod.left(1).toUpper() + kod.mid(1);
}

QColor platformRengi(const QString &kod) {
    const Platform *p = platformBul(kod);
    return QColor::fromRgba(p ? p->renk : Tema::Palet::mavi600);
}

Ikon platformIkonu(const QString &kod) {
    const Platform *p = platformBul(kod);
    return p ? p->ikon : Ikon{0xF0AC, IkonStili::Dolu};
}

QString icerikTuruAdi(const QString &kod) {
    static const std::pair<const char *, const char *> kTurler[] = {
        {"post", "Gönderi"}, {"photo", "Fotoğraf"}, {"image", "Görsel"}, {"story", "Story"},
        {"reels", "Reels"},  {"reel", "Reels"},     {"video", "Video"},  {"carousel", "Galeri"},
        {"blog", "Blog"},    {"duyuru", "Duyuru"},  {"text", "Metin"},
    };
    if (kod.isEmpty())
        return QStringLiteral("Gönderi");
    // The lowered copy serves only the comparison. "REELS" becomes "Reels", while an unlisted
    // "Podcast" is returned below with its own letter case.
    const QString k = kod.toLower();
    for (const auto &[anahtar, etiket] : kTurler) {
        if (k == QLatin1String(anahtar))
            return QString::fromUtf8(etiket);
    }
    return kod;
}

const QList<DjHizmetTipi> &djHizmetTipleri() {
    // Built on the first call and kept for the rest of the program, so the returned reference and
    // pointers into the list stay valid.
    static const QList<DjHizmetTipi> kTipler = {
        {QStringLiteral("sosyal_medya"), QStringLiteral("Sosyal Medya Yönetimi")},
        {QStringLiteral("google_ads"), QStringLiteral("Google Ads Yönetimi")},
        {QStringLiteral("meta_ads"), QStringLiteral("Meta Ads Yönetimi")},
        {QStringLiteral("web_bakim"), QStringLiteral("Web Sitesi Bakım")},
        {QStringLiteral("grafik_tasarim"), QStringLiteral("Grafik Tasarım")},
        {QStringLiteral("yazilim_destek"), QStringLiteral("Yazılım Destek")},
        {QStringLiteral("karma_paket"), QStringLiteral("Karma Paket")},
    };
    return kTipler;
}

QString hizmetTipiAdi(const QString &kod) {
    for (const DjHizmetTipi &t : djHizmetTipleri()) {
        if (t.kod == kod)
            return t.etiket;
    }
    return kod;
}

namespace {
// The day of a text that is a date alone ("2025-03-05"), read without making its local midnight:
// that asks the C library for the zone, which looks at the zone file again on every call, for
// each due date of every row a list takes in.
std::optional<QDate> yalnizGun(QStringView t) {
    // The cheap shape test comes first: "2025-03-05" passes, whereas "2025-3-5" or a text with a
    // time returns nothing and is left to tarihOku. "2025-13-40" has the right shape but fails the
    // validity test below.
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-')
        return std::nullopt;
    const QDate gun = QDate::fromString(t.toString(), Qt::ISODate);
    return gun.isValid() ? std::optional<QDate>(gun) : std::nullopt;
}
} // namespace

std::optional<QDateTime> tarihOku(const QString &metin) {
    QString t = metin.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only the first space is replaced, which turns "2025-03-05 14:07:00" into
    // "2025-03-05T14:07:00", the ISO form parsed next.
    if (const qsizetype bosluk = t.indexOf(u' '); bosluk >= 0)
        t[bosluk] = u'T';
    QDateTime an = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!an.isValid()) {
        // A date alone reads as its midnight, local.
        const QDate gun = QDate::fromString(t, Qt::ISODate);
        if (!gun.isValid())
            return std::nullopt;
        an = gun.startOfDay();
    }
    // A zone given (Z or an offset) keeps its UTC fields; a text without one is local time.
    if (an.timeSpec() != Qt::LocalTime)
        an = an.toUTC();
    return an;
}

QString tarihAnahtari(const QDate &gun) {
    // Month and day are padded to two digits, so keys of four-digit years sort as text in date
    // order. Without the padding, "2025-10-01" would come before "2025-9-01".
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year())
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> tarihGunu(const QString &metin) {
    if (const std::optional<QDate> gun = yalnizGun(QStringView(metin).trimmed()))
        return gun;
    const std::optional<QDateTime> an = tarihOku(metin);
    return an ? std::optional<QDate>(an->date()) : std::nullopt;
}

QString tarihSaat(const QString &metin) {
    // A date alone never has a time to show, so it can skip tarihOku and the midnight test.
    if (const std::optional<QDate> gun = yalnizGun(QStringView(metin).trimmed()))
        return gun->toString(QStringLiteral("dd.MM.yyyy"));
    const std::optional<QDateTime> an = tarihOku(metin);
    if (!an)
        return metin.isEmpty() ? QStringLiteral("—") : metin;
    // Read once: a list writes this for every row of a page it takes in.
    const QString gun = an->date().toString(QStringLiteral("dd.MM.yyyy"));
    // Midnight stands for "no time given", and it is judged after the zone conversion:
    // "2025-03-05T03:00:00+03:00" is 00:00 in UTC and shows only "05.03.2025".
    if (an->time() == QTime(0, 0))
        return gun;
    return gun + u' ' + an->time().toString(QStringLiteral("HH:mm"));
}

QString saatMetni(const QString &metin) {
    const std::optional<QDateTime> an = tarihOku(metin);
    if (!an || an->time() == QTime(0, 0))
        return {};
    return an->time().toString(QStringLiteral("HH:mm"));
}

QString ayBasligi(const QString &ayAnahtari) {
    const QStringList parcalar = ayAnahtari.split(u'-');
    // Only the first two parts are used, so a full date such as "2025-03-05" also gives "Mart
    // 2025". A month that is no number or lies outside 1 to 12, as in "2025-13", returns the key
    // untouched.
    if (parcalar.size() < 2)
        return ayAnahtari;
    bool sayi = false;
    const int ay = parcalar.at(1).toInt(&sayi);
    if (!sayi || ay < 1 || ay > 12)
        return ayAnahtari;
    return trAyAdi(ay) + u' ' + parcalar.at(0);
}

QString tl(double tutar) {
    // A whole amount shows no decimals; any other shows two, rounded by the core's money rule.
    const bool tam = std::round(tutar) == tutar;
    return crSayi(tutar, tam ? 0 : 2) + QStringLiteral(" ₺");
}

bool djYetkiVar(const SaglayiciDurumu<DjYetki> &durum, const QString &anahtar) {
    // A missing value counts as permission here, so this answer suits reading views only; controls
    // that write must ask djYazmaYetkisiVar.
    if (!durum.deger)
        return true;
    return durum.deger->izin(anahtar);
}

bool djYazmaYetkisiVar(const SaglayiciDurumu<DjYetki> &durum, const QString &anahtar) {
    return dijitalYetkisi(durum).izin(anahtar);
}

QCoro::Task<bool> djTehlikeliOnay(QWidget *baglam, DjTehlikeliOnay ayar) {
    // The calling window can be destroyed while a dialog is awaited, so it is followed by a
    // QPointer. ayar is taken by value, which keeps its texts in the coroutine's frame across both
    // waits.
    const QPointer<QWidget> pencere(baglam);
    DpxOnayAyari ilk;
    ilk.metin = ayar.metin;
    ilk.maddeler = ayar.maddeler;
    ilk.tehlike = true;
    const bool birinci = co_await dpxOnay(baglam, ayar.baslik, ayar.onayEtiketi, ilk);
    // A hidden window counts as gone too, so the second question never appears over a screen the
    // user has left.
    if (!birinci || !pencere || !pencere->isVisible())
        co_return false;
    DpxOnayAyari ikinci;
    ikinci.metin = ayar.ikinciMetin;
    ikinci.tehlike = true;
    const bool sonuc = co_await dpxOnay(pencere, ayar.ikinciBaslik, ayar.ikinciOnayEtiketi, ikinci);
    // Checked again after the second wait: a confirmation is worth nothing once the window that
    // would act on it has been destroyed.
    co_return sonuc &&pencere;
}

std::optional<QUrl> djBaglantiAdresi(const QString &adres) {
    return djBaglantiAdresi(adres, webPanelAdresi());
}

std::optional<QUrl> djBaglantiAdresi(const QString &adres, const QUrl &panel) {
    const QString t = adres.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (!t.startsWith(u'/') && !t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return std::nullopt;
    // A path is put after the panel's root; plain http only for a panel on this machine (the
    // stand-in), never for a whole address nor another host.
    const QUrl kok(panel.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                  QUrl::RemoveUserInfo | QUrl::StripTrailingSlash));
    std::optional<QUrl> url = siteAdresi(t, kok);
    if (!url)
        return std::nullopt;
    const bool https = url->scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const bool yerel = t.startsWith(u'/') && url->scheme() == u"http" &&
                       (url->host() == u"127.0.0.1" || url->host() == u"localhost" || url->host() == u"::1");
    if (!https && !yerel)
        return std::nullopt;
    return url;
}

QString djBaglantiAdresiHatasi() {
    return QStringLiteral("Sunucunun verdiği bağlantı adresi güvenli değil; tarayıcı açılmadı.");
}

} // namespace tarvix::dijital
