/*
 * Builds the card that lists a client's connected accounts and the dialog that picks a platform to
 * connect. Each account becomes one table row whose cells are worked out by small free functions
 * from the account record and a given time; the card only arranges them. In the dialog, a clicked
 * row reports its platform through a callback, the callback closes the dialog with that code, and
 * the waiting coroutine hands the code, or nothing, to its caller.
 */
#include "app/ekranlar/dijital/dj_hesaplar_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/platform_rozeti.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// The codes the platform choice offers, in the order its rows appear. The same code asks the
// settings whether the platform is ready and comes back as the dialog's result.
const QStringList kPlatformlar{QStringLiteral("instagram"), QStringLiteral("facebook"),
                               QStringLiteral("linkedin")};

DpxYaziStili kucukGri() {
    return {.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri500)};
}

// Takes what stands before the first blank: "12.05.2025 14:30" gives "12.05.2025", and a text
// without a blank comes back whole.
QString gunKismi(const QString &metin) {
    return metin.section(u' ', 0, 0);
}

// Builds the cells in the order of the columns the card declares: account, kind, connection, end
// of the authorisation. A cell added or moved here needs the same change in the column list.
DpxSatir hesapSatiri(const DjHesap &h, const QDateTime &simdi) {
    // The first filled value wins: user name, name, outside account id, else a dash. A user name
    // gains an "@" only when it lacks one, so "ornek" and "@ornek" both show as "@ornek".
    QString ad = QStringLiteral("—");
    if (!h.kullaniciAdi.isEmpty())
        ad = (h.kullaniciAdi.startsWith(u'@') ? QString() : QStringLiteral("@")) + h.kullaniciAdi;
    else if (!h.ad.isEmpty())
        ad = h.ad;
    else if (!h.disHesapId.isEmpty())
        ad = h.disHesapId;
    QString alt = platformAdi(h.platform);
    // Only a Facebook account with a portfolio name gets this addition; for the others the second
    // line is the platform's name alone.
    if (h.platform.toLower() == u"facebook" && !h.isletmePortfoyAd.isEmpty())
        alt += QStringLiteral(" · İşletme portföyü: ") + h.isletmePortfoyAd;
    // The painter can outlive h, so it captures its own copy of the code instead of a reference
    // into the account.
    const QString platform = h.platform;
    DpxParca rozet = DpxParca::ozel(
        QSizeF(28, 28), [platform](QPainter &p, const QRectF &r) { PlatformRozeti::ciz(p, r, platform); });
    // Paints nothing. Its width equals the badge's 28, so the second line starts under the name
    // and not under the badge; change both widths together.
    DpxParca bosluk = DpxParca::ozel(QSizeF(28, 1), [](QPainter &, const QRectF &) {});
    DpxHucre hesap = DpxHucre::satirlar({{rozet, DpxParca::metin(ad, {.agirlik = QFont::DemiBold})},
                                         {bosluk, DpxParca::metin(alt, kucukGri())}});

    // The last error goes along as the pill's hint whatever the state is, so it is not tied to
    // "hata".
    DpxParca pil{DpxParca::Pill{.veri = baglantiPili(h.durum), .ipucu = h.sonHata}};

    const DjYetkiBitisi b = yetkiBitisi(h, simdi);
    // Grey marks a text that stands in for a missing end, such as "Süresiz" or the dash. A real
    // date keeps the normal style, with or without a line below it.
    QList<DpxHucreSatiri> bitis{{DpxParca::metin(
        b.metin,
        b.rozet.isEmpty() && !b.otoYenilenir && h.tokenBitis.isEmpty() ? kucukGri() : DpxYaziStili{})}};
    // The cell gets at most one second line: a badge comes before the renewal note, and with
    // neither the date stands alone.
    if (!b.rozet.isEmpty())
        bitis << DpxHucreSatiri{DpxParca::metin(
            b.rozet, {.boyut = 11.5, .agirlik = QFont::DemiBold, .renk = QColor::fromRgba(b.rozetRengi)})};
    else if (b.otoYenilenir)
        bitis << DpxHucreSatiri{DpxParca::metin(QStringLiteral("Otomatik yenilenir"), kucukGri())};
    return DpxSatir{hesap, DpxHucre::metin(hesapTuruAdi(h.hesapTuru), kucukGri()),
                    DpxHucre::parca(std::move(pil)), DpxHucre::satirlar(bitis)};
}

// One platform's row of the choice: the whole row is the button.
class PlatformSatiri : public QWidget {
public:
    PlatformSatiri(const QString &platform, bool hazir, std::function<void(const QString &)> secildi)
        : platform_(platform), hazir_(hazir), secildi_(std::move(secildi)) {
        setObjectName(QStringLiteral("platform-") + platform);
        // Disabling does more than grey the row: Qt delivers no mouse events to a disabled widget,
        // while the tool tip below can still tell the reason.
        setEnabled(hazir);
        setFixedHeight(46);
        setCursor(hazir ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Each code but "linkedin" is explained with Meta's name, so a further platform outside
        // Meta needs a branch of its own here.
        if (!hazir)
            setToolTip((platform == u"linkedin" ? QStringLiteral("LinkedIn") : QStringLiteral("Meta")) +
                       QStringLiteral(" uygulama ayarları yapılmamış; bu platform şimdilik bağlanamaz."));
        const QColor renk = hazir ? platformRengi(platform) : QColor::fromRgba(Tema::Palet::gri400);
        auto *satir = dpxYatayDuzen(this, 10, {14, 0, 14, 0});
        satir->addWidget(new IkonEtiketi(platformIkonu(platform), 16, renk, this));
        auto *ad = new QLabel(platformAdi(platform), this);
        ad->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(renk.name()));
        satir->addWidget(ad, 1);
        if (hazir) {
            satir->addWidget(new IkonEtiketi(Ikon{0xf054}, 11, renk, this));
        } else {
            auto *not_ = new QLabel(QStringLiteral("Yapılandırılmamış"), this);
            not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri400)));
            satir->addWidget(not_);
        }
    }

protected:
    // Paints just the rounded ground; the icons and labels are child widgets and draw themselves
    // over it. A ready row gets its platform's colour at 7 percent opacity, an unready one a solid
    // light grey.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor zemin = hazir_ ? platformRengi(platform_) : QColor::fromRgba(Tema::Palet::gri50);
        if (hazir_)
            zemin.setAlphaF(0.07);
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
    // Acts on the release and only inside the row, so a press that is dragged off before letting
    // go chooses nothing.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (hazir_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            secildi_(platform_);
    }

private:
    QString platform_;
    bool hazir_;
    std::function<void(const QString &)> secildi_;
};

} // namespace

// The lookup ignores case and outer blanks but needs the whole word, so " Business " gives
// "İşletme". Only the lookup uses the trimmed form: an unknown kind goes back exactly as it came
// in.
QString hesapTuruAdi(const QString &tur) {
    const QString k = tur.trimmed().toLower();
    if (k.isEmpty())
        return QStringLiteral("—");
    // The server's Turkish codes beside the platforms' English ones ("isletme" for "business").
    static const std::pair<const char *, const char *> kTurler[] = {{"business", "İşletme"},
                                                                    {"isletme", "İşletme"},
                                                                    {"creator", "İçerik Üretici"},
                                                                    {"media_creator", "İçerik Üretici"},
                                                                    {"personal", "Kişisel"},
                                                                    {"kisisel", "Kişisel"},
                                                                    {"page", "Sayfa"},
                                                                    {"sayfa", "Sayfa"},
                                                                    {"organization", "Kurum Sayfası"},
                                                                    {"company", "Kurum Sayfası"},
                                                                    {"kurum", "Kurum Sayfası"},
                                                                    {"profile", "Profil"},
                                                                    {"profil", "Profil"}};
    for (const auto &[kod, ad] : kTurler)
        if (k == QLatin1String(kod))
            return QString::fromUtf8(ad);
    return tur;
}

DpxPill::Veri baglantiPili(const QString &durum) {
    // The tone's name chooses just the ground and text colours. The label is decoded as UTF-8
    // because it holds Turkish letters, which Latin-1 would garble.
    const auto ton = [](const char *t, const char *metin) {
        const auto [arka, yazi] = DpxPill::pillRenkleri(QString::fromLatin1(t));
        return DpxPill::Veri{QString::fromUtf8(metin), arka, yazi, Ikon{}};
    };
    if (durum == u"bagli")
        return ton("giris", "Bağlı");
    if (durum == u"hata")
        return ton("cikis", "Hata");
    if (durum == u"suresi_doldu" || durum == u"expired")
        return ton("cikis", "Süresi Doldu");
    if (durum == u"pasif" || durum == u"kaldirildi")
        return ton("muted", "Pasif");
    if (durum.isEmpty())
        return ton("muted", "—");
    // The helper takes a C string, so the pill is made with an empty label for its colours and the
    // state's own text is put in afterwards.
    DpxPill::Veri v = ton("fire", "");
    v.metin = durum;
    return v;
}

// Settles the date text first, then the badge from the days left. Badge and renewal flag exclude
// each other: the flag is set only on the path where no number of days is known.
DjYetkiBitisi yetkiBitisi(const DjHesap &h, const QDateTime &simdi) {
    DjYetkiBitisi b;
    const bool facebook = h.platform.toLower() == u"facebook";
    // Without an end this returns before any badge, even if a number of days came along. The
    // renewal wording is the main text here, so otoYenilenir stays false and the cell does not say
    // it twice.
    if (h.tokenBitis.trimmed().isEmpty()) {
        b.metin = facebook        ? QStringLiteral("Süresiz")
                  : h.otoYenileme ? QStringLiteral("Otomatik yenilenir")
                                  : QStringLiteral("—");
        return b;
    }
    const std::optional<QDateTime> son = tarihOku(h.tokenBitis);
    // An end that cannot be read as a date is shown as sent. It also leaves son empty, so no days
    // are counted from it further down.
    b.metin = son ? gunKismi(tarihSaat(h.tokenBitis)) : h.tokenBitis;
    std::optional<qint64> kalan = h.kalanGun;
    // Tells "the server said nothing" from "the server sent the key without a usable number". In
    // the second case its answer stands and no local count replaces it.
    const bool gonderildi = h.ham.is_object() && h.ham.contains("kalan_gun");
    // Counted by the days on the calendar, so an end tomorrow morning is "1 gün kaldı" tonight.
    if (!kalan && !gonderildi && !facebook && son)
        kalan = simdi.date().daysTo(son->date());
    if (!kalan) {
        b.otoYenilenir = h.otoYenileme;
        return b;
    }
    // Worked values: -1 shows as expired in red, 0 as ending today in amber, 10 is still amber and
    // 11 is the first green one.
    if (*kalan < 0) {
        b.rozet = QStringLiteral("Süresi doldu, yeniden bağlayın");
        b.rozetRengi = Tema::Palet::kirmizi600;
    } else if (*kalan == 0) {
        b.rozet = QStringLiteral("Bugün bitiyor");
        b.rozetRengi = Tema::Palet::amber600;
    } else {
        b.rozet = QStringLiteral("%1 gün kaldı").arg(*kalan);
        b.rozetRengi = *kalan <= 10 ? Tema::Palet::amber600 : Tema::Palet::yesil700;
    }
    return b;
}

// The table is made only for a filled list, so tablo() returns null when there are no accounts and
// callers must check it. One simdi goes to all rows, so they are judged at the same moment even if
// midnight passes meanwhile.
DjHesaplarKarti::DjHesaplarKarti(const QList<DjHesap> &hesaplar, std::function<void()> yenile,
                                 std::function<void()> yonet, const QDateTime &simdi, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("djHesaplarKarti"));
    auto *baglantilar = new QWidget;
    auto *bs = dpxYatayDuzen(baglantilar, 14);
    auto *yenileB = new DpxBaglanti(QStringLiteral("Yenile"), std::move(yenile));
    yenileB->setObjectName(QStringLiteral("hesaplarYenile"));
    auto *yonetB = new DpxBaglanti(QStringLiteral("Yönet →"), std::move(yonet));
    yonetB->setObjectName(QStringLiteral("hesaplarYonet"));
    bs->addWidget(yenileB);
    bs->addWidget(yonetB);
    auto *baslik = new DpxKartBasligi(Ikon{0xf0c1}, QColor::fromRgba(Tema::Palet::mor700),
                                      QStringLiteral("Bağlı Sosyal Hesaplar"),
                                      QStringLiteral("%1 hesap").arg(hesaplar.size()), baglantilar);
    QWidget *govde = nullptr;
    if (hesaplar.isEmpty()) {
        govde = new DpxBos(
            {.simge = Ikon{0xf0c1},
             .baslik = QStringLiteral("Bu müşteriye bağlı sosyal hesap yok."),
             .metin = QStringLiteral("\"Hesap Bağla\" ile Instagram, Facebook ya da LinkedIn bağlayın.")});
        govde->setObjectName(QStringLiteral("hesapYok"));
    } else {
        tablo_ = new DpxTablo({DpxSutun::esnek(QStringLiteral("Hesap"), 40),
                               DpxSutun::esnek(QStringLiteral("Tür"), 16),
                               DpxSutun::sabit(QStringLiteral("Bağlantı"), 110),
                               DpxSutun::sabit(QStringLiteral("Yetki Bitişi"), 170)},
                              660);
        QList<DpxSatir> satirlar;
        for (const DjHesap &h : hesaplar)
            satirlar << hesapSatiri(h, simdi);
        tablo_->satirlariAyarla(std::move(satirlar));
        govde = tablo_;
    }
    auto *dikey = dpxDikeyDuzen(this);
    dikey->addWidget(new DpxKart(baslik, govde));
}

// Returns a widget without a parent: whoever puts it into a layout or dialog takes over its
// ownership. Each ready row can call secildi for as long as it lives, so whatever the callback
// refers to must live as long.
QWidget *djPlatformSecimi(const DjHesapConfig &ayar, std::function<void(const QString &)> secildi) {
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("djPlatformSec"));
    auto *dikey = dpxDikeyDuzen(govde, 10, {20, 18, 20, 18});
    auto *baslik = new QLabel(QStringLiteral("Hesap Bağla"), govde);
    baslik->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700;"));
    dikey->addWidget(baslik);
    auto *aciklama = new QLabel(
        QStringLiteral(
            "Platformu seçin. Giriş ve izin tarayıcıda yapılır; bu pencereye hesap bilgisi girilmez."),
        govde);
    aciklama->setWordWrap(true);
    aciklama->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    dikey->addWidget(aciklama);
    // The general notice appears only when not one platform is ready; as soon as one is, the
    // greyed rows explain themselves.
    bool biriHazir = false;
    for (const QString &p : kPlatformlar) {
        const bool hazir = ayar.hazir(p);
        biriHazir = biriHazir || hazir;
        dikey->addWidget(new PlatformSatiri(p, hazir, secildi));
    }
    if (!biriHazir) {
        auto *uyari = new QLabel(
            QStringLiteral("Sosyal hesap bağlantısı için uygulama ayarları henüz yapılmamış."), govde);
        uyari->setObjectName(QStringLiteral("platformUyari"));
        uyari->setWordWrap(true);
        uyari->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber600)));
        dikey->addWidget(uyari);
    }
    // Closes the dialog without a value, which is how djPlatformSec tells leaving from choosing.
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = [govde] {
                                     dpxDiyalogKapat(govde);
                                 }});
    vazgec->setObjectName(QStringLiteral("platformVazgec"));
    dikey->addWidget(vazgec, 0, Qt::AlignRight);
    return govde;
}

QCoro::Task<std::optional<QString>> djPlatformSec(QWidget *baglam, DjHesapConfig ayar) {
    // The callback needs the very widget that the call receiving it creates. It therefore captures
    // this variable by reference and reads it at the click, when it has been filled. The variable
    // lives in the coroutine's frame, which remains while the dialog is awaited.
    QWidget *govde = nullptr;
    govde = djPlatformSecimi(ayar, [&govde](const QString &p) {
        if (govde)
            dpxDiyalogKapat(govde, p);
    });
    auto *kutu = new QWidget;
    kutu->setFixedWidth(380);
    kutu->setAutoFillBackground(true);
    // The rule is bound to the box's object name, so the white ground and round corners do not
    // spread to the child widgets as a bare rule would. Keep it equal to the name set below.
    kutu->setStyleSheet(QStringLiteral("QWidget#djPlatformKutusu { background: %1; border-radius: 14px; }")
                            .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    kutu->setObjectName(QStringLiteral("djPlatformKutusu"));
    auto *d = dpxDikeyDuzen(kutu);
    d->addWidget(govde);
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    // An invalid result means the dialog ended without a platform code.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

} // namespace tarvix
