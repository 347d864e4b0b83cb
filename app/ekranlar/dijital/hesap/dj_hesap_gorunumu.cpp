/*
 * Derives names, texts, colours and tones from an account record first, then wraps them into table
 * cells. kalanGun is the base of the expiry side: suresiDolmus, yenidenBaglanmali and
 * erisimBilgisi go through it, so the cell's text and the choice of button follow the same day
 * count. They agree only when they are given the same simdi, because the time is passed in and not
 * read here. Facebook is set apart before the count is asked, in suresiDolmus as well as in
 * erisimBilgisi.
 */
#include "app/ekranlar/dijital/hesap/dj_hesap_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/platform_rozeti.h"
#include "app/kit/dpx_pill.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace tarvix::dijital {

namespace {

constexpr QRgb kKoyu = Tema::Palet::gri900;
constexpr QRgb kGri = Tema::Palet::gri400;
constexpr QRgb kYesil = Tema::Palet::yesil700;
constexpr QRgb kTuruncu = Tema::Palet::amber600;
constexpr QRgb kKirmizi = Tema::Palet::kirmizi600;

DpxYaziStili kucukGri() {
    return {.boyut = 11.2, .renk = QColor::fromRgba(Tema::Palet::gri500)};
}

} // namespace

QString hesapAdi(const DjHesap &h) {
    QString kullanici = h.kullaniciAdi.trimmed();
    qsizetype i = 0;
    // Both "@@ayse" and "ayse" end as "@ayse". A user name made of nothing but at-signs becomes
    // empty here and falls through to the external id.
    while (i < kullanici.size() && kullanici.at(i) == u'@')
        ++i;
    kullanici = kullanici.mid(i);
    if (!kullanici.isEmpty())
        return u'@' + kullanici;
    if (const QString d = h.disHesapId.trimmed(); !d.isEmpty())
        return d;
    if (const QString a = h.ad.trimmed(); !a.isEmpty())
        return a;
    return QStringLiteral("Hesap #%1").arg(h.id);
}

QString hesapTuruAdi(const QString &kod) {
    const QString t = kod.trimmed();
    // Built once, on the first call. The keys must be lower case because the lookup lowers the
    // code; an unknown code keeps its own case, so "Page" gives "Sayfa" while "Vip" stays "Vip".
    static const QHash<QString, QString> kAdlar{
        {QStringLiteral("business"), QStringLiteral("İşletme hesabı")},
        {QStringLiteral("isletme"), QStringLiteral("İşletme hesabı")},
        {QStringLiteral("media_creator"), QStringLiteral("İçerik üreticisi")},
        {QStringLiteral("creator"), QStringLiteral("İçerik üreticisi")},
        {QStringLiteral("personal"), QStringLiteral("Kişisel hesap")},
        {QStringLiteral("kisisel"), QStringLiteral("Kişisel hesap")},
        {QStringLiteral("page"), QStringLiteral("Sayfa")},
        {QStringLiteral("sayfa"), QStringLiteral("Sayfa")},
        {QStringLiteral("person"), QStringLiteral("Kişisel profil")},
        {QStringLiteral("member"), QStringLiteral("Kişisel profil")},
        {QStringLiteral("profil"), QStringLiteral("Kişisel profil")},
        {QStringLiteral("organization"), QStringLiteral("Şirket sayfası")},
        {QStringLiteral("company"), QStringLiteral("Şirket sayfası")},
        {QStringLiteral("kurum"), QStringLiteral("Şirket sayfası")}};
    return kAdlar.value(t.toLower(), t);
}

std::optional<int> kalanGun(const DjHesap &h, const QDateTime &simdi) {
    // The server's count wins over the stored end date, even when the two differ. An account may
    // thus have a count and no date, or a date line that does not match the count.
    if (h.kalanGun)
        return int(*h.kalanGun);
    const std::optional<QDateTime> bitis = tarihOku(h.tokenBitis);
    if (!bitis)
        return std::nullopt;
    // Whole calendar days between the two local midnights, so an end tomorrow at any hour is 1.
    const qint64 gun = simdi.date().daysTo(bitis->date());
    // An end earlier today is zero calendar days away, which would read as still valid. With simdi
    // at 15:00, an end at 14:00 gives -1 and one at 18:00 gives 0.
    if (gun == 0 && *bitis < simdi)
        return -1;
    return int(gun);
}

QString iki(int n) {
    // Pads with zeros to two digits: 5 becomes "05", 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString gunTarihi(const QDate &gun) {
    return iki(gun.day()) + u'.' + iki(gun.month()) + u'.' + QString::number(gun.year());
}

QString kisa(const QString &metin) {
    // The mark is added to the 400 kept characters, so a cut text is 401 long.
    return metin.size() <= 400 ? metin : metin.left(400) + QStringLiteral("…");
}

QString yapilandirilmamisIpucu(const QString &platform) {
    // Any code other than "linkedin" gets the Meta text, so a further platform would need its own
    // branch.
    return platform == u"linkedin" ? QStringLiteral("LinkedIn uygulaması sunucuda yapılandırılmamış.")
                                   : QStringLiteral("Meta (Instagram / Facebook) uygulaması sunucuda "
                                                    "yapılandırılmamış.");
}

bool suresiDolmus(const DjHesap &h, const QDateTime &simdi) {
    // Returns before the count is read, so an end date or a server count on a Facebook record
    // cannot mark it as run out.
    if (h.platform == u"facebook")
        return false;
    const std::optional<int> k = kalanGun(h, simdi);
    // An unknown end does not count as run out, and neither does day 0, the last day.
    return k && *k < 0;
}

bool yenidenBaglanmali(const DjHesap &h, const QDateTime &simdi) {
    // Running out wins over renewable. An account in "hata" with 5 days left that is renewable
    // gives false and keeps the renew button; the same one at -1 gives true.
    return suresiDolmus(h, simdi) || (h.durum != u"bagli" && !h.yenilenebilir);
}

DjErisim erisimBilgisi(const DjHesap &h, const QDateTime &simdi) {
    DjErisim e;
    if (h.platform == u"facebook") {
        e.deger = QStringLiteral("Süresiz");
        e.renk = kYesil;
        e.ipucu << QStringLiteral("Facebook Sayfa erişiminin süresi dolmaz. Bağlantı sorunu olursa Durum "
                                  "sütununda görünür.");
    } else {
        if (h.platform == u"instagram")
            e.ipucu << QStringLiteral(
                "Instagram erişimi yaklaşık 60 gün geçerlidir. Otomatik yenileme açıksa "
                "süre dolmadan yenilenir; kapalıysa \"Şimdi yenile\" ile "
                "uzatabilirsiniz.");
        else if (h.platform == u"linkedin")
            e.ipucu << QStringLiteral("LinkedIn erişimi yaklaşık 60 gün geçerlidir ve otomatik yenilenmez. "
                                      "Süre dolunca yeniden bağlayın.");
        else
            e.ipucu << QStringLiteral("Erişim anahtarının geçerlilik süresi.");
        // The date comes from tokenBitis alone, so it is shown even when the value beside it comes
        // from the server's count.
        if (const std::optional<QDateTime> bitis = tarihOku(h.tokenBitis))
            e.tarih = gunTarihi(bitis->date());
        const std::optional<int> k = kalanGun(h, simdi);
        // The tests run from low to high and each relies on the ones before it. No count gives a
        // dash, -1 is red, 0 is "Bugün doluyor", 10 is "10 gün kaldı" in amber, and 11 is "11 gün"
        // in green.
        if (!k) {
            e.deger = QStringLiteral("—");
            e.renk = kGri;
            e.ipucu << QStringLiteral("Bitiş tarihi kayıtlı değil.");
        } else if (*k < 0) {
            e.deger = QStringLiteral("Süresi doldu, yeniden bağlayın");
            e.renk = kKirmizi;
        } else if (*k == 0) {
            e.deger = QStringLiteral("Bugün doluyor");
            e.renk = kTuruncu;
        } else if (*k <= 10) {
            e.deger = QStringLiteral("%1 gün kaldı").arg(*k);
            e.renk = kTuruncu;
        } else {
            e.deger = QStringLiteral("%1 gün").arg(*k);
            e.renk = kYesil;
        }
    }
    // Outside the platform branches, so a Facebook account gets the line about its last renewal
    // too.
    if (!h.sonYenilemeAt.isEmpty())
        e.ipucu << QStringLiteral("Son yenileme: ") + tarihSaat(h.sonYenilemeAt);
    return e;
}

DjHesapDurumu hesapDurumu(const DjHesap &h) {
    DjHesapDurumu d;
    const QString &k = h.durum;
    // Codes are compared exactly, without trimming or lowering them as hesapTuruAdi does. A code
    // not listed here is shown as it came, in the "fire" tone, so a new server status stays
    // visible.
    if (k == u"bagli")
        d = {QStringLiteral("Bağlı"), QStringLiteral("giris"), {}};
    else if (k == u"hata")
        d = {QStringLiteral("Hata"), QStringLiteral("cikis"), {}};
    else if (k == u"suresi_doldu" || k == u"expired")
        d = {QStringLiteral("Süresi Doldu"), QStringLiteral("cikis"), {}};
    else if (k == u"pasif" || k == u"kopuk" || k == u"baglanti_kesildi" || k == u"disconnected")
        d = {QStringLiteral("Bağlantı Yok"), QStringLiteral("muted"), {}};
    else if (k == u"yenileniyor")
        d = {QStringLiteral("Yenileniyor"), QStringLiteral("transfer"), {}};
    else if (k.isEmpty())
        d = {QStringLiteral("—"), QStringLiteral("muted"), {}};
    else
        d = {k, QStringLiteral("fire"), {}};
    // Must follow the chain, since each branch assigns the whole struct and would wipe the
    // tooltip. It does not depend on the status: a connected account with a stored error shows it
    // too.
    if (const QString hata = h.sonHata.trimmed(); !hata.isEmpty())
        d.ipucu = QStringLiteral("Son hata: ") + kisa(hata);
    return d;
}

DpxHucre hesapHucresi(const DjHesap &h, const QImage &avatar) {
    const QString platform = h.platform;
    // The drawing function holds its own copies because it may run after the record passed in is
    // gone. Copying a QImage shares its pixels, so this is cheap.
    DpxParca rozet = DpxParca::ozel(QSizeF(30, 30), [platform, avatar](QPainter &p, const QRectF &a) {
        if (avatar.isNull()) {
            PlatformRozeti::ciz(p, a, platform);
            return;
        }
        // The clip set below must not reach whatever is painted next with the same painter;
        // restore() removes it.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath yol;
        yol.addRoundedRect(a, a.width() * 0.3, a.height() * 0.3);
        p.setClipPath(yol);
        p.drawImage(a, avatar);
        p.restore();
    });
    QString alt = platformAdi(h.platform);
    if (const QString tur = hesapTuruAdi(h.hesapTuru); !tur.isEmpty())
        alt += QStringLiteral(" · ") + tur;
    DpxHucreSatiri ad{
        rozet, DpxParca::metin(hesapAdi(h), {.agirlik = QFont::DemiBold, .renk = QColor::fromRgba(kKoyu)})};
    // The empty piece, as wide as the badge, indents the grey line so that it starts under the
    // name and not under the picture.
    QList<DpxHucreSatiri> satirlar{ad, {DpxParca::ozel(QSizeF(30, 1), {}), DpxParca::metin(alt, kucukGri())}};
    if (h.platform == u"facebook")
        if (const QString p = h.isletmePortfoyAd.trimmed(); !p.isEmpty())
            satirlar << DpxHucreSatiri{DpxParca::ozel(QSizeF(30, 1), {}),
                                       DpxParca::metin(QStringLiteral("İşletme portföyü: ") + p, kucukGri())};
    return DpxHucre::satirlar(satirlar);
}

DpxHucre erisimHucresi(const DjHesap &h, const QDateTime &simdi) {
    const DjErisim e = erisimBilgisi(h, simdi);
    // The info mark carries the lines; an own drawing is the piece that takes a tooltip alone.
    DpxParca bilgi = DpxParca::ozel(QSizeF(11, 11), [](QPainter &p, const QRectF &a) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QColor gri = QColor::fromRgba(kGri);
        // The ring is inset by 0.6, just over half the pen's width of 1.1, so its stroke stays
        // inside the 11 by 11 piece.
        p.setPen(QPen(gri, 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(a.adjusted(0.6, 0.6, -0.6, -0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(gri);
        // The dot and the stem are placed as shares of the height and form the "i". At height 11
        // the stem runs from 4.95 to 8.58 below the top.
        const qreal x = a.center().x();
        p.drawEllipse(QPointF(x, a.top() + a.height() * 0.3), 0.8, 0.8);
        p.drawRoundedRect(QRectF(x - 0.65, a.top() + a.height() * 0.45, 1.3, a.height() * 0.33), 0.5, 0.5);
        p.restore();
    });
    // The type named in std::get must match the factory that made the part: Ozel here, Metin for
    // the value below, Pill in durumHucresi. Swapping the factory means changing this type as
    // well.
    std::get<DpxParca::Ozel>(bilgi.icerik).ipucu = e.ipucu.join(u'\n');
    DpxParca deger = DpxParca::metin(
        e.deger,
        {.boyut = 12.4, .agirlik = QFont::Bold, .renk = QColor::fromRgba(e.renk), .enFazlaSatir = 2});
    // The value carries the same lines as the mark, so hovering either one explains the date.
    std::get<DpxParca::Metin>(deger.icerik).ipucu = e.ipucu.join(u'\n');
    QList<DpxHucreSatiri> satirlar{{deger, bilgi}};
    if (!e.tarih.isEmpty())
        satirlar << DpxHucreSatiri{DpxParca::metin(e.tarih, kucukGri())};
    return DpxHucre::satirlar(satirlar);
}

DpxHucre durumHucresi(const DjHesap &h) {
    const DjHesapDurumu d = hesapDurumu(h);
    // The tone chosen in hesapDurumu decides the pill's two colours, so a new tone there must be a
    // name pillRenkleri handles.
    const auto [arka, yazi] = DpxPill::pillRenkleri(d.ton);
    DpxPill::Veri v{.metin = d.etiket, .arka = arka, .yazi = yazi};
    // The icon tells the user that there is an error text to hover for.
    if (!d.ipucu.isEmpty())
        v.ikon = Ikon{0xf06a};
    DpxParca pill = DpxParca::pill(v);
    std::get<DpxParca::Pill>(pill.icerik).ipucu = d.ipucu;
    return DpxHucre::parca(pill);
}

DpxParca kucukDugme(const QString &etiket, Ikon ikon, std::function<void()> eylem, bool tehlike, bool mesgul,
                    const QString &ipucu) {
    // Read before eylem is moved into the button below; a moved-from std::function can no longer
    // tell whether there was an action.
    const bool etkin = static_cast<bool>(eylem);
    QColor renk = tehlike ? QColor::fromRgba(kKirmizi) : QColor::fromRgba(Tema::Palet::gri700);
    if (!etkin && !mesgul)
        renk.setAlphaF(0.5);
    return DpxParca::dugme({.etiket = etiket,
                            .simge = mesgul ? Ikon{0xf110} : ikon,
                            .birincil = false,
                            .eylem = std::move(eylem),
                            .ipucu = ipucu,
                            .renk = renk,
                            .ic = {9, 5, 9, 5}});
}

} // namespace tarvix::dijital
