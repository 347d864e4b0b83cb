/*
 * Shows the module's dashboard: a grid of figure boxes, post counts by status beside the upcoming
 * items, and a client table, with links to other screens. yenile reads the watched provider state
 * and chooses between a state card, leaving the page as it is, and a rebuild through kur. Clicks
 * end in kutuTikla, takvimAc, musteriAc or a direct ekranaGit; takvimAc first sets the shared
 * calendar filter, and musteriAc reloads the figures after a change. Watching and reloading must
 * use the same provider key, 0.
 */
#include "app/ekranlar/dijital/genel/dijital_genel_bakis_ekrani.h"

#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_musteri_penceresi.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"

#include <nlohmann/json.hpp>

#include <QBoxLayout>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QVariantAnimation>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Inclusive: a page 900 wide puts the two cards side by side, 899 stacks them.
constexpr int kYanYanaGenislik = 900;

DpxYaziStili kucukGri() {
    return {.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri400)};
}

QColor tint(QColor c, qreal a) {
    c.setAlphaF(a);
    return c;
}

QWidget *bolumKarti(Ikon simge, QRgb renk, const QString &baslik, const QString &alt, QWidget *sondaki,
                    QWidget *govde) {
    auto *b = new DpxKartBasligi(simge, QColor::fromRgba(renk), baslik, alt, sondaki);
    return new DpxKart(b, govde);
}

} // namespace

// One status with its count, painted by hand. uzerinde_ runs from 0 to 1 in 140 ms while the
// pointer enters, and each step asks for a repaint, so paintEvent alone turns its value into
// colours.
DjDurumKutusu::DjDurumKutusu(QString durum, qint64 adet, QColor renk, std::function<void()> tikla,
                             QWidget *ust)
    : QWidget(ust), durum_(std::move(durum)), adet_(adet), renk_(std::move(renk)), tikla_(std::move(tikla)),
      uzerinde_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("durumKutusu_") + durum_);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Takvimde göster"));
    setMinimumHeight(72);
    uzerinde_->setDuration(140);
    uzerinde_->setStartValue(0.0);
    uzerinde_->setEndValue(1.0);
    connect(uzerinde_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize DjDurumKutusu::sizeHint() const {
    return {120, 72};
}

void DjDurumKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal t = uzerinde_->currentValue().isValid() ? uzerinde_->currentValue().toReal() : 0.0;
    const QColor zemin = QColor::fromRgba(Tema::Palet::gri50);
    const QColor kenar = QColor::fromRgba(Tema::kartKenari);
    const auto karisim = [t](const QColor &a, const QColor &b) {
        return renkKarisimi(a, b, t);
    };
    QColor hz = renk_;
    hz.setAlphaF(0.06);
    // Over the pale ground the tint is drawn on top, so the box never turns see-through.
    p.setPen(QPen(karisim(kenar, tint(renk_, 0.5)), 1));
    p.setBrush(zemin);
    // Half a pixel inwards on each side, so the 1 pixel border falls on whole pixels and is not
    // cut off at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(r, 10, 10);
    if (t > 0) {
        p.setPen(Qt::NoPen);
        // The tint grows with the animation: halfway, at t = 0.5, its alpha is 0.03.
        p.setBrush(tint(renk_, 0.06 * t));
        p.drawRoundedRect(r, 10, 10);
    }
    QFont f = font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(adet_ == 0 ? QColor::fromRgba(Tema::Palet::gri400) : renk_);
    p.drawText(QRectF(0, 8, width(), 30), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(adet_));
    QFont k = font();
    k.setPixelSize(12);
    p.setFont(k);
    p.setPen(QColor::fromRgba(Tema::Palet::gri500));
    p.drawText(QRectF(4, 40, width() - 8, 24), Qt::AlignHCenter | Qt::AlignVCenter,
               fontMetrics().elidedText(durumAdi(durum_), Qt::ElideRight, width() - 8));
}

// While the animation still runs, start() has no effect and the new direction alone counts:
// leaving after 70 ms runs back from about the middle instead of jumping to the end first.
void DjDurumKutusu::enterEvent(QEnterEvent *) {
    uzerinde_->setDirection(QAbstractAnimation::Forward);
    uzerinde_->start();
}

void DjDurumKutusu::leaveEvent(QEvent *) {
    uzerinde_->setDirection(QAbstractAnimation::Backward);
    uzerinde_->start();
}

// Acts on release and only inside the box, so a press can be called off by dragging out. With an
// empty tikla_ the click does nothing.
void DjDurumKutusu::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tikla_)
        tikla_();
}

// The closing yenile() is needed because the provider may already hold a value, for which no
// change would be signalled. The button's action captures the session and not the page.
DijitalGenelBakisEkrani::DijitalGenelBakisEkrani(Kapsayici &oturum, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), izleme_(dijitalGenelBakisProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("DijitalGenelBakisEkrani"));
    auto *yeni =
        new DjYetkiliDugme(oturum_, QStringLiteral("create"),
                           {.etiket = QStringLiteral("Gönderi Hazırla"),
                            .simge = Ikon{0xf1d8},
                            .birincil = true,
                            .eylem = [&oturum] {
                                ekranaGit(oturum, QStringLiteral("/dijital-operasyonlar/gonderi-hazirla"));
                            }});
    yeni->setObjectName(QStringLiteral("gonderiHazirla"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("genel"), {yeni}));
    tazelemeAyarla([this] { dijitalGenelBakisProvider(oturum_).yenile(0); });
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGenelBakisEkrani::yenile);
    yenile();
}

DijitalGenelBakisEkrani::~DijitalGenelBakisEkrani() = default;

void DijitalGenelBakisEkrani::resizeEvent(QResizeEvent *olay) {
    DpxListeEkrani::resizeEvent(olay);
    yonuAyarla();
}

// Looks only under the current icerik_, so boxes of a replaced page still awaiting deletion are
// not returned; without a page the list is empty.
QList<DpxKpi *> DijitalGenelBakisEkrani::kutucuklar() const {
    return icerik_ ? icerik_->findChildren<DpxKpi *>() : QList<DpxKpi *>{};
}

QList<DjDurumKutusu *> DijitalGenelBakisEkrani::durumKutulari() const {
    return icerik_ ? icerik_->findChildren<DjDurumKutusu *>() : QList<DjDurumKutusu *>{};
}

bool DijitalGenelBakisEkrani::yanYana() const {
    return ikili_ && ikili_->direction() == QBoxLayout::LeftToRight;
}

// Runs after a resize and at the end of kur, since a freshly built pair starts out stacked
// whatever the width. Side by side the width is shared 5 to 6: 1116 less the spacing of 16 leaves
// 1100, so 500 and 600 where the cards' minimum widths allow it. Stacked, the stretches are
// cleared.
void DijitalGenelBakisEkrani::yonuAyarla() {
    if (!ikili_)
        return;
    const bool yan = sayfa()->width() >= kYanYanaGenislik;
    ikili_->setDirection(yan ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    ikili_->setStretch(0, yan ? 5 : 0);
    ikili_->setStretch(1, yan ? 6 : 0);
}

// Runs once at construction and then on provider changes. Without a value the page gives way to a
// state card. With one the card goes, and the page is built if none was built before or if the
// state is settled, neither loading nor failed.
void DijitalGenelBakisEkrani::yenile() {
    const SaglayiciDurumu<DjDashboard> &d = izleme_.durum();
    yenileniyorAyarla(d.yukleniyor && d.deger.has_value());
    if (!d.deger) {
        if (icerik_) {
            icerik_->deleteLater();
            icerik_ = nullptr;
        }
        // deleteLater rather than delete: the retry callback below belongs to this card, and the
        // reload it starts may lead back here while the card is still handling the click.
        if (durumKarti_)
            durumKarti_->deleteLater();
        // The error is passed only once loading has ended, so the failure of an earlier attempt is
        // not shown during a retry.
        durumKarti_ = new DjDurumKarti(d.yukleniyor ? nullptr : d.hata,
                                       [this] { dijitalGenelBakisProvider(oturum_).yenile(0); });
        ustuneEkle(durumKarti_);
        return;
    }
    if (durumKarti_) {
        durumKarti_->deleteLater();
        durumKarti_ = nullptr;
    }
    // A failed reload keeps the figures shown; new figures replace the page's parts at once.
    if (kurulu_ && (d.yukleniyor || d.hata))
        return;
    kur(*d.deger);
}

// Builds the whole page from one answer and replaces the old one; nothing is updated in place.
// ikili_ and the table pointers are set again on the way, so they refer to the new page.
// yonuAyarla has to come after ikili_ is filled, as it sets the stretch of both cards.
void DijitalGenelBakisEkrani::kur(const DjDashboard &d) {
    kurulu_ = true;
    if (icerik_)
        icerik_->deleteLater();
    icerik_ = new QWidget(sayfa());
    icerik_->setObjectName(QStringLiteral("genelBakisIcerik"));
    auto *dikey = dpxDikeyDuzen(icerik_, 14);

    auto *izgara = new DjIzgara(210, 12);
    izgara->setObjectName(QStringLiteral("genelKutular"));
    const QPointer<DijitalGenelBakisEkrani> ben(this);
    // Matched to the boxes by position, so the order has to follow djGenelKutular. The % 9 must
    // stay equal to the number of icons; a tenth box would start again with the first.
    static const Ikon kSimgeler[] = {Ikon{0xf0c0}, Ikon{0xf073}, Ikon{0xf1d8}, Ikon{0xf254}, Ikon{0xf071},
                                     Ikon{0xf0a1}, Ikon{0xf058}, Ikon{0xf017}, Ikon{0xf201}};
    int i = 0;
    for (const DjGenelKutu &k : djGenelKutular(d)) {
        // The handler copies k because the list it comes from is gone after the loop, while the
        // click comes later.
        auto *kpi = new DpxKpi({.simge = kSimgeler[i++ % 9],
                                .ton = k.ton,
                                .baslik = k.baslik,
                                .deger = k.deger,
                                .birim = k.birim,
                                .degerRengi = k.degerRengi,
                                .dokun = [ben, k] {
                                    if (ben)
                                        ben->kutuTikla(k);
                                }});
        kpi->setToolTip(k.ipucu);
        izgara->ekle(kpi);
    }
    dikey->addWidget(izgara);

    auto *ikiliYer = new QWidget(icerik_);
    ikili_ = new QBoxLayout(QBoxLayout::TopToBottom, ikiliYer);
    ikili_->setContentsMargins(0, 0, 0, 0);
    ikili_->setSpacing(16);
    ikili_->addWidget(sosyalKarti(d), 0, Qt::AlignTop);
    ikili_->addWidget(yaklasanKarti(d), 0, Qt::AlignTop);
    dikey->addWidget(ikiliYer);
    dikey->addWidget(musteriKarti(d));
    ustuneEkle(icerik_);
    yonuAyarla();
    yerlesimiTamamla();
}

// Draws a fixed set of statuses in a fixed order: one missing from the answer still has its box,
// with 0, and one not listed here is not shown. If the answer names a status twice, the later
// count stands.
QWidget *DijitalGenelBakisEkrani::sosyalKarti(const DjDashboard &d) {
    // A colour of 0 marks the statuses that take their colour from durumRengi.
    const std::pair<const char *, QRgb> durumlar[] = {
        {"onay_bekliyor", Tema::Palet::amber600}, {"ai_onay_bekliyor", 0},
        {"beklemede", Tema::Palet::mavi600},      {"isleniyor", 0},
        {"yayinlandi", Tema::Palet::yesil700},    {"reddedildi", Tema::Palet::kirmizi600},
        {"hata", Tema::Palet::kirmizi600},        {"iptal", Tema::Palet::gri500}};
    auto *izgara = new DjIzgara(120, 10);
    const QPointer<DijitalGenelBakisEkrani> ben(this);
    for (const auto &[kod, renk] : durumlar) {
        const QString durum = QString::fromLatin1(kod);
        qint64 adet = 0;
        for (const auto &[k, n] : d.sosyal)
            if (k == durum)
                adet = n;
        const QColor c = renk ? QColor::fromRgba(renk) : durumRengi(durum);
        izgara->ekle(new DjDurumKutusu(durum, adet, c, [ben, durum] {
            if (ben)
                ben->takvimAc(durum, false);
        }));
    }
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, -1, {14, 4, 14, 14});
    g->addWidget(izgara);
    return bolumKarti(Ikon{0xf1e0}, Tema::Palet::mor700, QStringLiteral("Sosyal Gönderi Durumu"), {}, nullptr,
                      govde);
}

// Without rows a notice takes the table's place and yaklasan_ stays null, so it does not keep
// pointing at the previous page's table. The handlers capture the session and not this screen, so
// they need no check that the screen still exists.
QWidget *DijitalGenelBakisEkrani::yaklasanKarti(const DjDashboard &d) {
    Kapsayici &oturum = oturum_;
    auto *baglanti = new DpxBaglanti(QStringLiteral("Takvim →"), [&oturum] {
        ekranaGit(oturum, QStringLiteral("/dijital-operasyonlar/takvim"));
    });
    const QList<DjYaklasanSatir> satirlar = djYaklasanSatirlari(d);
    QWidget *govde = nullptr;
    yaklasan_ = nullptr;
    if (satirlar.isEmpty()) {
        govde = new DpxBos(Ikon{0xf073}, QStringLiteral("Önümüzdeki 7 günde içerik ya da iş yok."));
    } else {
        yaklasan_ = new DpxTablo(
            {DpxSutun::sabit(QStringLiteral("Tarih"), 118), DpxSutun::esnek(QStringLiteral("Başlık"), 50),
             DpxSutun::esnek(QStringLiteral("Müşteri"), 30), DpxSutun::sabit(QStringLiteral("Tür"), 90)},
            440);
        yaklasan_->setObjectName(QStringLiteral("yaklasanTablo"));
        QList<DpxSatir> tablo;
        for (const DjYaklasanSatir &s : satirlar) {
            const bool gonderi = s.tip == u"gonderi";
            DpxHucre baslik;
            // Only a post with an id above 0 can be opened for editing; the other rows get plain
            // bold text of at most two lines.
            if (gonderi && s.id > 0) {
                const QString rota =
                    QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?duzenle=%1").arg(s.id);
                baslik = DpxHucre::parca(DpxParca::ad(
                    s.baslik.isEmpty() ? QStringLiteral("—") : s.baslik,
                    [&oturum, rota] { ekranaGit(oturum, rota); }, QFont::DemiBold));
            } else {
                baslik = DpxHucre::metin(s.baslik, {.agirlik = QFont::Bold, .enFazlaSatir = 2});
            }
            DpxPill::Veri pill;
            QString ipucu;
            // A post's hint joins platform and status, and with one of them empty the other stands
            // alone without the dot. A type other than gonderi and gorev is shown as "İçerik".
            if (gonderi) {
                const QColor c = platformRengi(s.platform);
                pill = {.metin = QStringLiteral("Gönderi"), .arka = tint(c, 0.10), .yazi = c};
                if (!s.platform.isEmpty())
                    pill.ikon = platformIkonu(s.platform);
                QStringList p;
                if (!s.platform.isEmpty())
                    p << platformAdi(s.platform);
                if (!s.durum.isEmpty())
                    p << durumAdi(s.durum);
                ipucu = p.join(QStringLiteral(" · "));
            } else if (s.tip == u"gorev") {
                pill = {.metin = QStringLiteral("Görev"),
                        .arka = QColor::fromRgba(Tema::Palet::turuncu50),
                        .yazi = QColor::fromRgba(Tema::Palet::turuncu700)};
            } else {
                pill = {.metin = QStringLiteral("İçerik"),
                        .arka = QColor::fromRgba(Tema::Palet::mavi50),
                        .yazi = QColor::fromRgba(Tema::Palet::mavi700)};
            }
            DpxParca pp = DpxParca::pill(pill);
            // std::get throws if the piece holds another alternative, so this line depends on pp
            // having been made by DpxParca::pill.
            std::get<DpxParca::Pill>(pp.icerik).ipucu = ipucu;
            tablo << DpxSatir{DpxHucre::metin(tarihSaat(s.tarih), kucukGri()), baslik,
                              DpxHucre::metin(s.musteri), DpxHucre::parca(pp)};
        }
        yaklasan_->satirlariAyarla(std::move(tablo));
        govde = yaklasan_;
    }
    return bolumKarti(Ikon{0xf274}, Tema::Palet::mavi600, QStringLiteral("Yaklaşan İçerik ve İşler"), {},
                      baglanti, govde);
}

// Makes one row per client in the answer's order, with the name and service, the progress, the
// next date and the payment pill. musteriler_ is cleared first, so it is null when there are no
// clients and only the notice is shown.
QWidget *DijitalGenelBakisEkrani::musteriKarti(const DjDashboard &d) {
    Kapsayici &oturum = oturum_;
    auto *baglanti = new DpxBaglanti(QStringLiteral("Tümü →"), [&oturum] {
        ekranaGit(oturum, QStringLiteral("/dijital-operasyonlar/musteriler"));
    });
    musteriler_ = nullptr;
    if (d.musteriKartlari.isEmpty())
        return bolumKarti(Ikon{0xf0c0}, Tema::Palet::camgobegi700, QStringLiteral("Müşteri Durumu"), {},
                          baglanti, new DpxBos(Ikon{0xf0c0}, QStringLiteral("Aktif dijital müşteri yok.")));
    musteriler_ = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Müşteri"), 34), DpxSutun::sabit(QStringLiteral("Bu Ay"), 210),
         DpxSutun::sabit(QStringLiteral("Sıradaki"), 130), DpxSutun::sabit(QStringLiteral("Ödeme"), 110)},
        700);
    musteriler_->setObjectName(QStringLiteral("musteriTablo"));
    const QPointer<DijitalGenelBakisEkrani> ben(this);
    QList<DpxSatir> tablo;
    tablo.reserve(d.musteriKartlari.size());
    for (const DjMusteriKarti &k : d.musteriKartlari) {
        const QString ad = k.cariAdi.trimmed().isEmpty() ? QStringLiteral("—") : k.cariAdi.trimmed();
        QList<DpxHucreSatiri> musteri;
        if (k.id > 0) {
            const qint64 id = k.id;
            musteri << DpxHucreSatiri{DpxParca::ad(
                ad,
                [ben, id] {
                    if (ben)
                        ben->musteriAc(id);
                },
                QFont::DemiBold)};
        } else {
            musteri << DpxHucreSatiri{DpxParca::metin(ad, {.agirlik = QFont::DemiBold})};
        }
        if (const QString h = djKartHizmeti(k); !h.isEmpty())
            musteri << DpxHucreSatiri{DpxParca::metin(h, kucukGri())};
        const qint64 hedef = djKartHedefi(k);
        const qint64 yapilan = k.tamamlanan;
        DpxHucreSatiri ilerleme;
        DpxParca metin = DpxParca::metin(djIlerlemeMetni(yapilan, hedef), {});
        auto &m = std::get<DpxParca::Metin>(metin.icerik);
        // With a target below 1 there is nothing to measure against: the text turns grey and the
        // bar is left out, which also keeps the division below from meeting 0. With 3 of 4 done
        // the bar stands at 75; with 6 of 4 it is held at 100 and the text is green.
        if (hedef < 1) {
            m.stil = kucukGri();
        } else {
            m.stil = {.agirlik = QFont::Bold,
                      .renk =
                          QColor::fromRgba(yapilan >= hedef ? Tema::Palet::yesil700 : Tema::Palet::gri900)};
            m.ipucu = QStringLiteral("Bu ay yayınlanan %1 / aylık hedef %2").arg(yapilan).arg(hedef);
        }
        ilerleme << metin;
        if (hedef >= 1)
            ilerleme << DpxParca::bar(std::clamp(double(yapilan) / double(hedef), 0.0, 1.0) * 100.0);
        const QString sonraki = djKartSonraki(k);
        // Each step is checked before the read: operator[] on a const Json needs an existing key,
        // and get<std::string>() throws on another type. Anything but a string gives an empty
        // name.
        const QString odemeAd = QString::fromStdString(
            k.ham.is_object() && k.ham.contains("odeme_durumu_ad") && k.ham["odeme_durumu_ad"].is_string()
                ? k.ham["odeme_durumu_ad"].get<std::string>()
                : std::string());
        tablo << DpxSatir{DpxHucre::satirlar(musteri), DpxHucre::satirlar({ilerleme}),
                          sonraki.isEmpty() ? DpxHucre::metin(QStringLiteral("—"), kucukGri())
                                            : DpxHucre::metin(tarihSaat(sonraki)),
                          DpxHucre::pill(djOdemeDurumPiliVerisi(
                              k.odemeDurumu.isEmpty() ? QStringLiteral("yok") : k.odemeDurumu, odemeAd))};
    }
    musteriler_->satirlariAyarla(std::move(tablo));
    return bolumKarti(Ikon{0xf0c0}, Tema::Palet::camgobegi700, QStringLiteral("Müşteri Durumu"),
                      QStringLiteral("(bu ay)"), baglanti, musteriler_);
}

// Suspends until the window is done, and the page may be gone by then, so ben is tested before any
// member is touched. The reload is skipped when nothing changed or the page is no longer visible.
// QCoro starts the task at the call, so the click handler can drop the returned Task.
QCoro::Task<> DijitalGenelBakisEkrani::musteriAc(qint64 id) {
    const QPointer<DijitalGenelBakisEkrani> ben(this);
    const bool degisti = co_await dijitalMusteriPenceresi(this, oturum_, id);
    if (ben && degisti && isVisible())
        dijitalGenelBakisProvider(oturum_).yenile(0);
}

// Puts the shared filter and the route on the same month and status, and sets the client to 0. The
// month is settled before any setter runs: from busAy() when buAy is set, otherwise the one the
// filter already has.
void DijitalGenelBakisEkrani::takvimAc(const QString &durum, bool buAy) {
    TakvimFiltreNotifier &f = dijitalTakvimFiltreProvider(oturum_);
    const QString ay = buAy ? busAy() : f.filtre().ay;
    f.setCari(0);
    f.setDurum(durum);
    f.setAy(ay);
    ekranaGit(oturum_, djTakvimRotasi(ay, durum));
}

// k.durum goes to the calendar filter for the two calendar targets and into the payments route for
// odemeler. The switch has no default, so a compiler that checks enum switches can point out a
// target added later.
void DijitalGenelBakisEkrani::kutuTikla(const DjGenelKutu &k) {
    using H = DjGenelKutu::Hedef;
    switch (k.hedef) {
    case H::rota:
        ekranaGit(oturum_, k.rota);
        return;
    case H::takvimBuAy:
        takvimAc(k.durum, true);
        return;
    case H::takvimFiltreAyi:
        takvimAc(k.durum, false);
        return;
    case H::odemeler:
        ekranaGit(oturum_, djOdemelerRotasi(k.durum));
        return;
    }
}

} // namespace tarvix
