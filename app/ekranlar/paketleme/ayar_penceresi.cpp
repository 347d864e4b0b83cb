/*
 * Builds the body of a settings dialog, opens it in a form window and returns what a successful
 * save brought back. The widgets hold no settings of their own: a switch, tile or picker takes a
 * copy from the controller, changes one field and hands the copy back, and the controller's
 * degisti signal then runs yenile, which redraws from the controller. The window's save press
 * starts ayarKaydet, which fills a shared result and closes the window, or leaves it open on a
 * refusal. The body must be built before alanlariKaydet ties it to the window's form state,
 * because that call registers labels the constructor made.
 */
#include "app/ekranlar/paketleme/ayar_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_diyaloglar.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/gorunure_getir.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The colour lives in the label's style sheet, so changing it later means setting a whole new
// style sheet, as yenile does for olcum_. Wrapping is on by default; a caller that wants one line
// turns it off again.
QLabel *yazi(const QString &metin, qreal boy, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boy, agirlik));
    e->setWordWrap(true);
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return e;
}

// The order here is the order of the tiles on screen and also their index: yenile pairs
// kaliteler_[i] with kKaliteler[i], so both must be filled in the same sequence.
constexpr VideoKalitesi kKaliteler[] = {VideoKalitesi::p480, VideoKalitesi::p720, VideoKalitesi::p1080,
                                        VideoKalitesi::p2160};

// One quality tile: its label (struck through when the camera cannot give it) and its size per
// minute.
class KaliteKutucugu : public QWidget {
public:
    // The tile only reports a press through secildi; it does not mark itself as selected. The mark
    // comes back through ayarla once the controller has taken the new quality.
    KaliteKutucugu(VideoKalitesi k, std::function<void()> secildi, QWidget *ust)
        : QWidget(ust), kalite_(k), secildi_(std::move(secildi)) {
        setObjectName(QStringLiteral("kalite_") + kaliteAdi(k));
        setMinimumSize(110, 58);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Takes the complete state in one call, so a tile never shows half of an update. An
    // unsupported quality changes the label and the tooltip but not whether the tile can be
    // picked; that depends on etkin alone.
    void ayarla(bool secili, bool destekli, bool etkin) {
        secili_ = secili;
        destekli_ = destekli;
        etkin_ = etkin;
        const VideoKalitesiBilgisi b = kaliteBilgisi(kalite_);
        setToolTip(destekli
                       ? QStringLiteral("%1: ≈ %2 Mbps, ≈ %3 MB/dk")
                             .arg(b.etiket)
                             .arg(b.bitHizi / 1000000)
                             .arg(dakikadaMb(kalite_))
                       : QStringLiteral("Kameranız bu kaliteyi desteklemiyor; seçilirse kameranın en yükseği "
                                        "kullanılır."));
        setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The three flags are plain members that Qt does not watch, so without this request the
        // old picture would stay until something else caused a repaint.
        update();
    }
    bool destekli() const { return destekli_; }
    bool secili() const { return secili_; }
    QSize sizeHint() const override { return {130, 58}; }

protected:
    // The pick happens on release, and only inside the tile, so dragging off before letting go
    // cancels it. etkin_ is tested here because ayarla does not disable the widget itself, and an
    // empty callback is skipped because calling one would throw.
    void mouseReleaseEvent(QMouseEvent *o) override {
        if (etkin_ && o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()) && secildi_)
            secildi_();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The opacity applies to everything drawn after it, so border, fill and both texts fade
        // together and it has to be set first.
        p.setOpacity(etkin_ ? 1.0 : 0.6);
        p.setPen(
            QPen(QColor::fromRgba(secili_ ? Tema::Palet::mavi600 : Tema::Palet::gri200), secili_ ? 2 : 1));
        p.setBrush(QColor::fromRgba(secili_ ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
        // A pen is centred on its path. With the 2 px selected border, an inset of 1 puts the
        // stroke between 0 and 2, fully inside the widget; without it the outer half would be cut
        // off.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        QFont f = dpxYazi(15, QFont::Bold);
        // The strike-out goes on the quality label only; the size line sets a fresh font further
        // down and so is not struck through.
        f.setStrikeOut(!destekli_);
        p.setFont(f);
        p.setPen(QColor::fromRgba(destekli_ ? (secili_ ? Tema::Palet::mavi700 : Tema::Palet::gri900)
                                            : Tema::Palet::gri400));
        p.drawText(QRectF(0, 8, width(), 22), Qt::AlignHCenter | Qt::AlignVCenter,
                   kaliteBilgisi(kalite_).etiket);
        p.setFont(dpxYazi(11.5));
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        p.drawText(QRectF(0, 30, width(), 20), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("≈ %1 MB/dk").arg(dakikadaMb(kalite_)));
    }

private:
    VideoKalitesi kalite_;
    std::function<void()> secildi_;
    bool secili_ = false, destekli_ = true, etkin_ = true;
};

// The save runs in a task of its own; the dialog closes with its outcome once it went through.
QCoro::Task<> ayarKaydet(QPointer<DpxFormPenceresi> pencere, PaketlemeAyarDenetleyici *d,
                         std::shared_ptr<std::optional<PaketlemeAyarlari>> sonuc,
                         QPointer<PaketlemeAyarGovdesi> govde) {
    // Guarded before the wait, because the user can close the window while the save runs and the
    // controller goes with the body that owns it. The raw pointer is used only to start the save.
    QPointer<PaketlemeAyarDenetleyici> denetleyici(d);
    // Everything after this point runs later from the event loop, so no pointer taken earlier may
    // be used without checking it again.
    const std::optional<PaketlemeAyarlari> s = co_await d->kaydet(pencere->durum());
    if (!pencere || !denetleyici)
        co_return;
    // A refused save leaves the window open with the user's entries in place. The result stays
    // empty, so closing the window afterwards reports that nothing was saved.
    if (!denetleyici->basarili()) {
        if (govde)
            govde->hatayiGoster();
        co_return;
    }
    *sonuc = s;
    // The result is stored before this call because the opener reads it as soon as the window has
    // ended; in the other order it could still find it empty.
    pencere->bitir(true);
}

} // namespace

// The controller is kept by reference and must live as long as the body uses it;
// paketlemeAyarlariniAc arranges this by making it a child of the body. The rows start out with
// placeholder values, and the yenile call at the end fills in the real ones.
PaketlemeAyarGovdesi::PaketlemeAyarGovdesi(PaketlemeAyarDenetleyici &d, PaketlemeAyarGirdisi girdi,
                                           QWidget *ust)
    : QWidget(ust), d_(d), girdi_(std::move(girdi)) {
    setObjectName(QStringLiteral("paketlemeAyarlari"));
    // Read once for the texts and locks set up here. yenile asks the controller again for the
    // quality tiles, since they also depend on whether a save is running.
    const bool yaz = d_.yazabilir();
    auto *dis = dpxDikeyDuzen(this, 12);
    dis->addWidget(
        bolum(Ikon{0xF1AD}, QStringLiteral("Firma ayarları"),
              yaz ? QStringLiteral("Tüm istasyonlar ve web için geçerlidir.")
                  : QStringLiteral("Değiştirmek için \"Kargo Paketleme Ayarlarını Değiştirebilir\" yetkisi "
                                   "gerekir.")));
    // Makes the handler for one company switch from a pointer to its member. With
    // &PaketlemeAyarlari::urunDogrulama and v true, it copies the current company settings, sets
    // that one field to true and passes the copy on, so the other fields keep their latest values.
    auto firma = [this](auto alan) {
        return [this, alan](bool v) {
            PaketlemeAyarlari a = d_.firma();
            a.*alan = v;
            d_.firmaAyarla(a);
        };
    };
    urun_ = anahtarSatiri(dis, QStringLiteral("urunDogrulama"), QStringLiteral("Ürün doğrulama"), {},
                          QStringLiteral("Paketlerken her ürünün barkodu tek tek okutulur."),
                          firma(&PaketlemeAyarlari::urunDogrulama));
    kamera_ = anahtarSatiri(
        dis, QStringLiteral("kameraKayit"), QStringLiteral("Kamera kaydı"), QStringLiteral("Masaüstü"),
        QStringLiteral("Paketleme videosu masaüstü istasyonunda çekilir (ses yok). Firma bilinçli "
                       "açar."),
        [this](bool v) {
            // Only the step from off to on asks for confirmation, and the setting stays untouched
            // until the answer arrives. Switching off falls through and takes effect directly.
            if (v && !d_.firma().kameraKayit) {
                kameraKaydiAc();
                return;
            }
            PaketlemeAyarlari a = d_.firma();
            a.kameraKayit = v;
            d_.firmaAyarla(a);
        });
    isleme_ =
        anahtarSatiri(dis, QStringLiteral("otoIslemeAl"), QStringLiteral("Paketleyince işleme al"),
                      QStringLiteral("Trendyol"),
                      QStringLiteral("Paket bitince \"Yeni Sipariş\" otomatik \"Hazırlanıyor\"a çekilir."),
                      firma(&PaketlemeAyarlari::otoIslemeAl));
    tekrar_ = anahtarSatiri(
        dis, QStringLiteral("tekrarMusteri"), QStringLiteral("Tekrar müşteri işareti"),
        QStringLiteral("Tüm kanallar"),
        QStringLiteral("Aynı ad + teslimat adresiyle önceden sipariş vermiş alıcı paketlemede ve "
                       "sipariş listelerinde rozetle gösterilir."),
        firma(&PaketlemeAyarlari::tekrarMusteri));

    auto *sayilar = new QHBoxLayout;
    sayilar->setSpacing(14);
    // Builds one number column: title, input, hidden error label and help text. It returns the box
    // for the layout and the input for the member, and registers the error label in alanHatalari_
    // along the way.
    auto sayiAlani = [this, yaz](const QString &ad, const QString &etiket, const QString &yardim,
                                 const QString &deger, std::function<void(QString)> degisti,
                                 QLabel **yardimEtiketi) {
        auto *kutu = new QWidget(this);
        auto *k = dpxDikeyDuzen(kutu, 4);
        k->addWidget(yazi(etiket, 12.5, QFont::DemiBold, Tema::Palet::gri700, kutu));
        auto *alan = new QLineEdit(deger, kutu);
        alan->setObjectName(ad);
        alan->setMaxLength(4);
        // Limits the shape and not the range: up to four digits, or nothing at all, so the field
        // can be emptied while typing. "12a" cannot be entered, but 9999 can and is passed to the
        // controller as text.
        alan->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), alan));
        alan->setEnabled(yaz);
        alan->setFont(dpxYazi(13.5));
        // textEdited fires for the user's typing and not for setText, so text set from code would
        // not be sent to the controller as an edit.
        connect(alan, &QLineEdit::textEdited, this, [degisti](const QString &t) { degisti(t); });
        k->addWidget(alan);
        // A refused save's error of this field, under it (the body's key is the window's).
        auto *hata = yazi({}, 11.5, QFont::DemiBold, Tema::Palet::kirmizi600, kutu);
        hata->setObjectName(QStringLiteral("hata-") + ad);
        hata->setWordWrap(true);
        hata->hide();
        k->addWidget(hata);
        // The key must match the one used in the controller's field errors, otherwise the message
        // lands in the general line at the foot. Any name other than "gun" gets the quota key, so
        // a third number field needs a case of its own here.
        alanHatalari_.append(
            {ad == u"gun" ? QStringLiteral("video_saklama_gun") : QStringLiteral("kota_gb"), hata});
        auto *y = yazi(yardim, 11.5, QFont::Normal, Tema::Palet::gri500, kutu);
        // Caps the help text at two lines plus 2 px; with a line spacing of 15 that makes 32. This
        // keeps a long quota hint from stretching the row.
        y->setMaximumHeight(QFontMetrics(y->font()).lineSpacing() * 2 + 2);
        k->addWidget(y);
        // Takes up the spare height, so the inputs of both columns stay level when one help text
        // is taller than the other.
        k->addStretch(1);
        if (yardimEtiketi)
            *yardimEtiketi = y;
        return std::pair(kutu, alan);
    };
    auto [gunKutusu, gun] = sayiAlani(
        QStringLiteral("gun"), QStringLiteral("Video saklama (gün)"), QStringLiteral("3 – 365"),
        d_.gunMetni(), [this](QString t) { d_.gunAyarla(std::move(t)); }, nullptr);
    // The used amount is optional; when it is absent the hint leaves the figure out instead of
    // showing a zero.
    const std::optional<qint64> kullanim = d_.ozet().sinirlar.kullanimBayt;
    auto [kotaKutusu, kota] = sayiAlani(
        QStringLiteral("kota"), QStringLiteral("Firma video kotası (GB, 1–500)"),
        kullanim ? QStringLiteral("Kullanılan: ") + boyutMetni(*kullanim) +
                       QStringLiteral(" · dolunca en eski (korunmayan) silinir")
                 : QStringLiteral("Dolunca en eski (korunmayan) videolar silinir"),
        d_.kotaMetni(), [this](QString t) { d_.kotaAyarla(std::move(t)); }, nullptr);
    gun_ = gun;
    kota_ = kota;
    sayilar->addWidget(gunKutusu, 1);
    sayilar->addWidget(kotaKutusu, 1);
    dis->addLayout(sayilar);

    dis->addSpacing(4);
    dis->addWidget(bolum(Ikon{0xF108}, QStringLiteral("Bu bilgisayar (istasyon)"),
                         yaz ? QStringLiteral("Yalnız bu bilgisayara kaydedilir.")
                             : QStringLiteral("Kamera ve kalite ayar yetkisi ister; ses herkes için.")));
    dis->addWidget(yazi(QStringLiteral("Kamera"), 12.5, QFont::DemiBold, Tema::Palet::gri700, this));
    auto *kameraSatiri = new QHBoxLayout;
    kameraSatiri->setSpacing(8);
    QList<DpxSecenek<QString>> secenekler;
    const QStringList &kameralar = d_.kameralar();
    // The empty string is the key for automatic choice, and its label names the first camera in
    // the list. With no camera at all it is the only entry and says so.
    secenekler << DpxSecenek<QString>{
        QString(), kameralar.isEmpty() ? QStringLiteral("Kamera bulunamadı")
                                       : QStringLiteral("Otomatik (") + kameraGorunenAd(kameralar.first()) +
                                             QLatin1Char(')')};
    for (const QString &k : kameralar)
        secenekler << DpxSecenek<QString>{k, kameraGorunenAd(k)};
    // A saved camera that is not in the list now is shown as automatic. Only the displayed value
    // falls back; the controller's setting is not changed by this.
    kameraSecici_ = new DpxSecici<QString>(
        kameralar.contains(d_.istasyon().kamera) ? d_.istasyon().kamera : QString(), secenekler,
        [this](const QString &k) {
            IstasyonAyari a = d_.istasyon();
            a.kamera = k;
            d_.istasyonAyarla(a);
        },
        this);
    kameraSecici_->setObjectName(QStringLiteral("kamera"));
    kameraSecici_->setEnabled(yaz);
    kameraSatiri->addWidget(kameraSecici_, 1);
    // Unlike the picker beside it, this button is not tied to the write permission. The caller may
    // leave the function empty, hence the check before the call.
    auto *tara = new DpxDugme({.simge = Ikon{0xF2F1},
                               .eylem =
                                   [this] {
                                       if (girdi_.yenidenTara)
                                           girdi_.yenidenTara();
                                   },
                               .ipucu = QStringLiteral("Kameraları yeniden tara"),
                               .ic = {9, 7, 9, 7}},
                              this);
    tara->setObjectName(QStringLiteral("yenidenTara"));
    kameraSatiri->addWidget(tara);
    dis->addLayout(kameraSatiri);
    kameraKullan_ = anahtarSatiri(
        dis, QStringLiteral("kameraKullan"), QStringLiteral("Bu bilgisayarda kamera kullan"), {},
        QStringLiteral("Kapalıysa firma kaydı açık olsa da bu istasyon kayıtsız paketler."), [this](bool v) {
            IstasyonAyari a = d_.istasyon();
            a.kameraKullan = v;
            d_.istasyonAyarla(a);
        });
    dis->addWidget(yazi(QStringLiteral("Kalite"), 12.5, QFont::DemiBold, Tema::Palet::gri700, this));
    auto *kaliteSatiri = new QHBoxLayout;
    kaliteSatiri->setSpacing(8);
    // Each handler captures its own k by value, since the loop variable is gone by the time a tile
    // is clicked. Tiles are appended in kKaliteler order, which yenile depends on.
    for (VideoKalitesi k : kKaliteler) {
        auto *t = new KaliteKutucugu(
            k,
            [this, k] {
                IstasyonAyari a = d_.istasyon();
                a.kalite = k;
                d_.istasyonAyarla(a);
            },
            this);
        kaliteler_ << t;
        kaliteSatiri->addWidget(t);
    }
    dis->addLayout(kaliteSatiri);
    olcum_ = yazi({}, 12, QFont::Normal, Tema::Palet::gri500, this);
    olcum_->setObjectName(QStringLiteral("olcum"));
    dis->addWidget(olcum_);
    // Without the write permission the link gets an empty handler and is disabled as well.
    olc_ = new DpxBaglanti(QStringLiteral("Kameranın çözünürlüğünü yeniden ölç"),
                           yaz ? std::function<void()>([this] {
                               if (girdi_.yenidenOlc)
                                   girdi_.yenidenOlc();
                           })
                               : std::function<void()>(),
                           this);
    olc_->setObjectName(QStringLiteral("yenidenOlc"));
    olc_->setEnabled(yaz);
    dis->addWidget(olc_, 0, Qt::AlignLeft);
    ses_ = anahtarSatiri(dis, QStringLiteral("ses"), QStringLiteral("Sesli geri bildirim"), {},
                         QStringLiteral("Okutma, bitiş, hata ve hediye paketi sesleri."), [this](bool v) {
                             IstasyonAyari a = d_.istasyon();
                             a.ses = v;
                             d_.istasyonAyarla(a);
                         });
    hata_ = yazi({}, 12.5, QFont::DemiBold, Tema::Palet::kirmizi600, this);
    hata_->setObjectName(QStringLiteral("hata"));
    dis->addWidget(hata_);

    // ses_ is left out on purpose of the permission rule: sound may be changed by everyone, as the
    // station section's text says. Copying an Anahtar copies two pointers, so the lock reaches the
    // real switch.
    for (Anahtar a : {urun_, kamera_, isleme_, tekrar_, kameraKullan_})
        a.anahtar->setKilitli(!yaz);
    // Connected at the end, when every widget yenile touches exists. The first call is made by
    // hand because no change has been signalled yet.
    connect(&d_, &PaketlemeAyarDenetleyici::degisti, this, &PaketlemeAyarGovdesi::yenile);
    yenile();
}

// Returns the heading without placing it; the caller adds it to a layout. anahtarSatiri differs in
// that it adds its row itself.
QWidget *PaketlemeAyarGovdesi::bolum(Ikon simge, const QString &baslik, const QString &not_) {
    auto *w = new QWidget(this);
    auto *d = dpxDikeyDuzen(w, 2);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto *s = new QLabel(ikon(simge.kod), w);
    s->setFont(ikonYaziTipi(simge.stil, 14));
    s->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::mavi600)));
    ust->addWidget(s);
    ust->addWidget(yazi(baslik, 14.5, QFont::Bold, Tema::Palet::gri900, w), 1);
    d->addLayout(ust);
    d->addWidget(yazi(not_, 12, QFont::Normal, Tema::Palet::gri500, w));
    return w;
}

// The switch starts off and the pill reads "KAPALI" whatever the setting is, so the returned pair
// has to be passed through yenile before the row is right. The handler is moved into the switch.
PaketlemeAyarGovdesi::Anahtar PaketlemeAyarGovdesi::anahtarSatiri(QLayout *duzen, const QString &ad,
                                                                  const QString &baslik,
                                                                  const QString &kapsam,
                                                                  const QString &aciklama,
                                                                  std::function<void(bool)> degisti) {
    auto *satir = new QWidget(this);
    satir->setObjectName(QStringLiteral("satir_") + ad);
    auto *d = dpxYatayDuzen(satir, 12, {0, 2, 0, 2});
    auto *metin = new QVBoxLayout;
    metin->setSpacing(2);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(6);
    QLabel *baslikEtiketi = yazi(baslik, 13.5, QFont::DemiBold, Tema::Palet::gri900, satir);
    // Wrapping is turned off so that the title keeps to one line and the pills follow directly
    // after it.
    baslikEtiketi->setWordWrap(false);
    ust->addWidget(baslikEtiketi);
    // An empty scope adds no pill, so such a row shows the state pill alone.
    if (!kapsam.isEmpty())
        ust->addWidget(new DpxPill(kapsam, QColor::fromRgba(Tema::Palet::gri100),
                                   QColor::fromRgba(Tema::Palet::gri600), {}, satir));
    auto *durum = new DpxPill(QStringLiteral("KAPALI"), QColor::fromRgba(Tema::Palet::gri100),
                              QColor::fromRgba(Tema::Palet::gri500), {}, satir);
    ust->addWidget(durum);
    ust->addStretch(1);
    metin->addLayout(ust);
    metin->addWidget(yazi(aciklama, 12, QFont::Normal, Tema::Palet::gri500, satir));
    d->addLayout(metin, 1);
    auto *anahtar = new DpxAnahtar(false, std::move(degisti), satir);
    anahtar->setObjectName(ad);
    d->addWidget(anahtar, 0, Qt::AlignVCenter);
    duzen->addWidget(satir);
    return {anahtar, durum};
}

// Started without being awaited by the switch handler, so the body can be destroyed while the
// question is open. That is why a guarded pointer is taken first and members are reached through
// it afterwards.
QCoro::Task<> PaketlemeAyarGovdesi::kameraKaydiAc() {
    QPointer<PaketlemeAyarGovdesi> ben(this);
    PkOnayAyari ayar;
    ayar.metin =
        QStringLiteral("Masaüstü uygulamasının kamerası olan her istasyonda paket başlayınca kayıt başlar, "
                       "bitince durur. Çalışanların görüntüsü kaydedileceği için KVKK aydınlatması yapılmalı "
                       "ve istasyona uyarı etiketi konmalıdır. Ses kaydedilmez. Videolar ") +
        gun_->text() + QStringLiteral(" gün saklanır; firma kotası dolunca en eskiler silinir.");
    ayar.onayEtiketi = QStringLiteral("Kaydı aç");
    ayar.tehlike = true;
    const bool evet = co_await pkOnay(this, QStringLiteral("Paketleme videosu kaydı açılsın mı?"), ayar);
    // ben is tested before anything else is touched; a refusal ends here with the company setting
    // still off.
    if (!ben || !evet)
        co_return;
    // The settings are read again after the answer, not before the question, so a change made in
    // the meantime is kept. This goes straight to the controller and does not ask a second time.
    PaketlemeAyarlari a = ben->d_.firma();
    a.kameraKayit = true;
    ben->d_.firmaAyarla(a);
}

// Carries state one way, from controller to widgets. The number inputs and the camera picker are
// not rewritten here, so a refresh while typing does not disturb the cursor or the text.
void PaketlemeAyarGovdesi::yenile() {
    // Sets the switch and its pill from the same value, so the two cannot disagree.
    auto goster = [](Anahtar a, bool v) {
        a.anahtar->setDeger(v);
        a.durum->veriAyarla({v ? QStringLiteral("AÇIK") : QStringLiteral("KAPALI"),
                             QColor::fromRgba(v ? Tema::Palet::yesil50 : Tema::Palet::gri100),
                             QColor::fromRgba(v ? Tema::Palet::yesil700 : Tema::Palet::gri500),
                             {}});
    };
    const PaketlemeAyarlari &f = d_.firma();
    const IstasyonAyari &s = d_.istasyon();
    goster(urun_, f.urunDogrulama);
    goster(kamera_, f.kameraKayit);
    goster(isleme_, f.otoIslemeAl);
    goster(tekrar_, f.tekrarMusteri);
    goster(kameraKullan_, s.kameraKullan);
    goster(ses_, s.ses);
    const std::optional<KameraBilgisi> olcum = d_.olcum();
    // No measurement gives an empty height rather than 0, which lets kaliteDestekli tell an
    // unmeasured camera from one with a limit.
    const std::optional<qint64> y = olcum ? std::optional(olcum->maxY) : std::nullopt;
    // The cast holds because the constructor puts nothing but KaliteKutucugu objects into
    // kaliteler_. Exactly one index matches the station's quality when that quality is in
    // kKaliteler.
    for (int i = 0; i < kaliteler_.size(); ++i)
        static_cast<KaliteKutucugu *>(kaliteler_[i])
            ->ayarla(s.kalite == kKaliteler[i], kaliteDestekli(kKaliteler[i], y),
                     d_.yazabilir() && !d_.mesgul());
    const auto [satir, uyari] = olcumSatiri(s.kalite, olcum);
    olcum_->setText(satir);
    olcum_->setStyleSheet(QStringLiteral("color: %1;")
                              .arg(Tema::stilRengi(uyari ? Tema::Palet::amber600 : Tema::Palet::gri500)));
    // The field errors under their fields; the line says what no field took, or the answer's
    // text when none took any.
    QString genel = d_.hata();
    // Empty during the constructor's own refresh, since alanlariKaydet comes later; the
    // controller's general text is then shown unchanged.
    if (durum_) {
        // Hands the errors to the registered fields and gets back those without a field. If only
        // kota_gb was refused, the rest is empty, genel becomes empty and the foot line hides; an
        // error under an unregistered key would be listed there instead.
        const QList<std::pair<QString, QString>> kalan = durum_->alanHatalariAyarla(d_.alanHatalari());
        if (!durum_->alanHatalari().isEmpty()) {
            QStringList satirlar;
            for (const auto &h : kalan)
                satirlar << h.second;
            genel = satirlar.join(u'\n');
        }
    }
    hata_->setText(genel);
    hata_->setVisible(!genel.isEmpty());
}

// To be called once the window exists, as the form state belongs to it. Later refreshes then route
// errors through that state, and the guarded pointer turns null if the window goes first.
void PaketlemeAyarGovdesi::alanlariKaydet(DpxFormDurumu &durum) {
    durum_ = &durum;
    // The quality tiles take no pick while a save runs.
    connect(&durum, &DpxFormDurumu::mesgulDegisti, this, &PaketlemeAyarGovdesi::yenile);
    for (const auto &[anahtar, etiket] : std::as_const(alanHatalari_)) {
        // The handler is kept by the form state, which may outlive the label, so it holds a
        // guarded pointer and does nothing once the label is gone.
        const QPointer<QLabel> e(etiket);
        durum.alanKaydet(anahtar, etiket, [e](const std::optional<QString> &hata) {
            if (!e)
                return;
            // No error clears the text and hides the label, so an old message does not linger
            // after the next save.
            e->setText(hata.value_or(QString()));
            e->setVisible(hata.has_value());
        });
    }
    yenile();
}

void PaketlemeAyarGovdesi::hatayiGoster() {
    if (!d_.hata().isEmpty())
        gorunureGetir(hata_);
}

QCoro::Task<std::optional<PaketlemeAyarlari>> paketlemeAyarlariniAc(QWidget *baglam,
                                                                    PaketlemeAyarGirdisi girdi,
                                                                    PaketlemeIstemci &istemci,
                                                                    IstasyonAyariNotifier &istasyon) {
    // The two lambdas hold the client and the station notifier by reference, so both must outlive
    // the dialog. The controller has no parent until the body exists.
    auto *d = new PaketlemeAyarDenetleyici(
        girdi.kameralar, girdi.ozet, istasyon.ayar(), girdi.yetki.ayarYaz,
        [&istemci](PaketlemeAyarDegisimi degisim) { return istemci.ayarKaydet(std::move(degisim)); },
        [&istasyon](const IstasyonAyari &a) { istasyon.ayarla(a); });
    // girdi is moved from here, so the controller above has to take its cameras, summary and
    // permission first.
    auto *govde = new PaketlemeAyarGovdesi(*d, std::move(girdi));
    d->setParent(govde);
    // Shared between this coroutine and the save task, so the value stays valid whichever of them
    // ends first.
    auto sonuc = std::make_shared<std::optional<PaketlemeAyarlari>>();
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Kargo Paketleme Ayarları"),
                                          .govde = govde,
                                          .enFazlaGenislik = 640,
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    pencere->setObjectName(QStringLiteral("paketlemeAyarPenceresi"));
    govde->alanlariKaydet(pencere->durum());
    QPointer<DpxFormPenceresi> p(pencere);
    QObject::connect(
        pencere, &DpxFormPenceresi::kaydetIstendi, pencere,
        [p, d, sonuc, g = QPointer<PaketlemeAyarGovdesi>(govde)] { ayarKaydet(p, d, sonuc, g); });
    // Dirty while any setting differs from what the window opened with: closing asks first.
    pencere->kirliIslevAyarla([d, firma = d->firma(), istasyon = d->istasyon(), gun = d->gunMetni(),
                               kota = d->kotaMetni(), g = QPointer<PaketlemeAyarGovdesi>(govde)] {
        // The captured values are the ones from opening time. A day count opened as "30" and
        // edited to "45" counts as changed, and typing "30" again makes it unchanged. g is tested
        // first because the controller is deleted with the body.
        return g && (d->firma() != firma || d->istasyon() != istasyon || d->gunMetni() != gun ||
                     d->kotaMetni() != kota);
    });
    // A reader's code and its Enter never press "Kaydet".
    new TaramaKapani(pencere);
    // Once this returns the window may be gone, so only the shared result is read below. It is
    // empty if the user closed without a successful save.
    co_await formPenceresiAc(baglam, pencere);
    co_return *sonuc;
}

} // namespace tarvix
