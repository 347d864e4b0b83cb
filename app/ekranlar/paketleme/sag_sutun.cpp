/*
 * Builds the right column of the packing screen as a stack of cards: camera, packages to pack,
 * upload queue and latest packages, with a stretch at the end. guncelle stores the new input and
 * runs three builders; each compares a signature of what it shows with the last one and replaces
 * its card only when they differ. Between updates, saniye refreshes just the text of the recording
 * badge. The session, camera and recording objects are held by reference, so they must outlive the
 * column.
 */
#include "app/ekranlar/paketleme/sag_sutun.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/paketleme/istasyon_ayari.h"
#include "app/ekranlar/paketleme/istasyon_mantigi.h"
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_parcalar.h"
#include "app/kit/dpx_bar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QLabel *yazi(const QString &metin, int piksel, QRgb renk, QWidget *ust,
             QFont::Weight agirlik = QFont::Normal) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, agirlik, renk, ust);
    l->setWordWrap(true);
    return l;
}

// A label cut to its width with an ellipsis, the whole text in the tooltip.
QLabel *kesikEtiket(QString metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *l = dpxKisalanPikselEtiketi(std::move(metin), piksel, agirlik, renk, ust);
    // A small minimum lets the layout make the label narrower than its text, which is when the
    // ellipsis is needed.
    l->setMinimumWidth(20);
    return l;
}

struct Pill {
    QString metin;
    QRgb arka, yazi;
};

Pill kameraPill(const KameraYoneticisi &k) {
    // Recording is tested before the state, so a ready camera that records shows the recording
    // badge and not HAZIR.
    if (k.kayitta())
        return {QStringLiteral("● KAYIT"), kirmizi50, kirmizi600};
    switch (k.durum()) {
    case KameraDurumu::hazir:
        return {QStringLiteral("HAZIR"), yesil50, yesil700};
    case KameraDurumu::aciliyor:
        return {QStringLiteral("AÇILIYOR"), mavi50, mavi700};
    case KameraDurumu::yok:
        return {QStringLiteral("KAMERA YOK"), amber50, amber700};
    case KameraDurumu::hata:
        return {QStringLiteral("HATA"), kirmizi50, kirmizi600};
    // kapali is named without a default branch, so a compiler can warn when a new state is added
    // to the enum.
    case KameraDurumu::kapali:
        break;
    }
    return {QStringLiteral("KAPALI"), gri100, gri500};
}

// The recording badge's dot: its opacity runs from 25 % to 100 % and back, 800 ms each way, for as
// long as the badge lives.
class NabizNokta : public QWidget {
public:
    explicit NabizNokta(QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("pkKayitNoktasi"));
        setFixedSize(8, 8);
        // Clicks on the dot pass through to what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // One loop covers both directions. At 400 ms the progress is 0.25, halfway to the middle
        // key, and the opacity is 0.625.
        nabiz_.setDuration(1600);
        nabiz_.setKeyValueAt(0, 0.25);
        nabiz_.setKeyValueAt(0.5, 1.0);
        nabiz_.setKeyValueAt(1, 0.25);
        // A loop count of -1 repeats until the animation is destroyed with its widget.
        nabiz_.setLoopCount(-1);
        connect(&nabiz_, &QVariantAnimation::valueChanged, this, [this] { update(); });
        nabiz_.start();
    }
    qreal opaklik() const { return nabiz_.currentValue().toReal(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opaklik());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(beyaz));
        p.drawEllipse(rect());
    }

private:
    QVariantAnimation nabiz_;
};

// The whole card is the way to the queue dialog.
class TiklanirKart : public QWidget {
public:
    TiklanirKart(std::function<void()> eylem, QWidget *ust) : QWidget(ust), eylem_(std::move(eylem)) {
        setCursor(Qt::PointingHandCursor);
        // A QWidget subclass does not paint a style sheet background without this attribute, and
        // kuyrukKur gives the card one.
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The action runs on release and only inside the card, so a press can be called off by
        // dragging away. An empty action is skipped.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_)
            eylem_();
    }

private:
    std::function<void()> eylem_;
};

} // namespace

SagSutun::SagSutun(Kapsayici &oturum, KameraYoneticisi &kamera, KameraKaydi &kayit,
                   std::function<void()> kuyruk, std::function<void()> ayarlar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kamera_(kamera), kayit_(kayit), kuyrukEylemi_(std::move(kuyruk)),
      ayarEylemi_(std::move(ayarlar)) {
    setObjectName(QStringLiteral("pkSagSutun"));
    dizi_ = dpxDikeyDuzen(this, 12);
    // The stretch stays the last item and holds the cards at the top; sonPaketleriKur counts on it
    // being there.
    dizi_->addStretch();
}

void SagSutun::paketleneceklerKur(PaketleneceklerGirdisi girdi) {
    // A second call replaces the card. Deleting a widget also takes it out of the layout, so the
    // index below is counted without it.
    delete paketlenecek_;
    paketlenecek_ = new PaketleneceklerKarti(std::move(girdi), this);
    dizi_->insertWidget(kameraKarti_ ? 1 : 0, paketlenecek_);
    // A card made after the first guncelle gets the current values at once; one made earlier
    // receives them from guncelle.
    if (kurulu_) {
        paketlenecek_->anahtarAyarla(yenilemeAnahtari(girdi_.sonKayitlar));
        paketlenecek_->mesgulAyarla(girdi_.paketAcik);
    }
}

qint64 SagSutun::yenilemeAnahtari(const QList<PaketlemeKaydi> &sonKayitlar) {
    // The key changes when a new record arrives at the front: id 12 with 3 records gives 12 × 31 +
    // 3 = 375, and id 13 with 4 gives 407. An empty list gives 0.
    return sonKayitlar.isEmpty() ? 0 : sonKayitlar.first().id * 31 + sonKayitlar.size();
}

void SagSutun::guncelle(const SagSutunGirdisi &girdi) {
    // Stored before the builders run, since they read girdi_ and take no argument.
    girdi_ = girdi;
    if (paketlenecek_) {
        paketlenecek_->anahtarAyarla(yenilemeAnahtari(girdi_.sonKayitlar));
        paketlenecek_->mesgulAyarla(girdi_.paketAcik);
    }
    // The camera card comes first because kuyrukKur works out its own position from the cards that
    // already exist.
    kameraKur();
    kuyrukKur();
    sonPaketleriKur();
    kurulu_ = true;
}

void SagSutun::saniye() {
    // The badge exists only while a recording is shown; at other times the tick does nothing.
    if (rozet_)
        rozet_->setText(rozetMetni());
}

QString SagSutun::rozetMetni() const {
    const std::optional<QDateTime> &bas = kamera_.kayitBaslangici();
    // The wall clock may be set back during a recording, so a negative time counts as 0, as does a
    // missing start.
    const qint64 ms = bas ? std::max<qint64>(0, bas->msecsTo(QDateTime::currentDateTime())) : 0;
    // Until a quality has been decided, the size estimate assumes 2,000,000 bits per second.
    const qint64 bit = kamera_.karar() ? kamera_.karar()->bitHizi : 2000000;
    const double mb = double(tahminiBayt(bit, std::chrono::milliseconds(ms))) / 1024.0 / 1024.0;
    // QString::number writes a point whatever the locale, so it is replaced by the decimal comma
    // used in Turkish: 12.5 reads 12,5.
    QString m =
        QStringLiteral("KAYIT ") + kronometre(std::chrono::milliseconds(ms)) + QStringLiteral(" · ~") +
        QString::number(mb, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" MB");
    // A recording in a single part does not mention parts; the number appears from the second one
    // on.
    if (kayit_.parcaNo() >= 2)
        m += QStringLiteral(" · parça ") + QString::number(kayit_.parcaNo());
    return m;
}

QString SagSutun::kameraDurumu() const {
    // The company's setting outranks the camera: with recording off there, the camera's own state
    // is not reported.
    return girdi_.firmaKaydi ? kameraPill(kamera_).metin : QStringLiteral("FİRMADA KAPALI");
}

bool SagSutun::kuyrukGorunur() const {
    // kuyrukKur keeps no card for an empty queue, so the pointer itself is the answer.
    return kuyrukKarti_ != nullptr;
}

int SagSutun::sonPaketSayisi() const {
    // Both the signature and the rows of sonPaketleriKur use this number, so a record beyond the
    // limit does not cause a rebuild.
    return int(std::min<qsizetype>(kSonPaket, girdi_.sonKayitlar.size()));
}

void SagSutun::kameraKur() {
    // Built again only when what it shows changed: a new preview on every tick would flicker.
    const QString imza = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                             .arg(girdi_.firmaKaydi)
                             .arg(girdi_.istasyonKamerasi)
                             .arg(girdi_.sunucuHazir)
                             .arg(int(kamera_.durum()))
                             .arg(kamera_.kayitta())
                             .arg(kamera_.kamera(), kamera_.mesaj())
                             .arg(kamera_.onizlemeBoyutu().width());
    if (kameraKarti_ && imza == kameraImzasi_)
        return;
    kameraImzasi_ = imza;
    delete kameraKarti_;
    // The badge was a child of the deleted card, so its pointer is cleared at once; otherwise the
    // next saniye would write to a destroyed label.
    rozet_ = nullptr;

    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 8, {14, 2, 14, 14});
    // With recording off for the company, the card is a single sentence, and the return leaves out
    // the preview, the badge and the settings button.
    if (!girdi_.firmaKaydi) {
        d->addWidget(
            yazi(QStringLiteral("Paketleme videosu kaydı firmada kapalı. Açmak için Ayarlar → Kamera kaydı."),
                 13, gri500, govde));
        kameraKarti_ =
            new DpxKart(new DpxKartBasligi(Ikon{0xF030}, QColor(gri400), QStringLiteral("Kamera")), govde);
        dizi_->insertWidget(0, kameraKarti_);
        return;
    }
    const Pill p = kameraPill(kamera_);
    auto *sondaki = new QWidget;
    auto *sd = dpxYatayDuzen(sondaki, 6);
    auto *pill = new DpxPill(p.metin, QColor(p.arka), QColor(p.yazi), {}, sondaki);
    pill->setObjectName(QStringLiteral("pkKameraDurumu"));
    sd->addWidget(pill);
    if (ayarEylemi_) {
        auto *dugme = new QToolButton(sondaki);
        dugme->setText(QStringLiteral("⚙"));
        dugme->setToolTip(QStringLiteral("İstasyon kamera ayarı"));
        dugme->setAutoRaise(true);
        // A click on the gear leaves the keyboard focus where it was.
        dugme->setFocusPolicy(Qt::NoFocus);
        connect(dugme, &QToolButton::clicked, this, [this] {
            if (ayarEylemi_)
                ayarEylemi_();
        });
        sd->addWidget(dugme);
    }

    // The preview area keeps 16:9 on a dark ground, whatever it shows.
    auto *alan = new QWidget(govde);
    alan->setObjectName(QStringLiteral("pkOnizlemeAlani"));
    alan->setAttribute(Qt::WA_StyledBackground);
    alan->setStyleSheet(
        QStringLiteral("#pkOnizlemeAlani{background:%1;border-radius:10px;}").arg(QColor(gri900).name()));
    alan->setMinimumHeight(170);
    auto *ad = new QGridLayout(alan);
    ad->setContentsMargins(0, 0, 0, 0);
    // A preview is requested only once its width is known. If none comes back, the text branch
    // below fills the area instead.
    QWidget *gorunum = kamera_.onizlemeBoyutu().width() > 0 ? kamera_.onizleme(alan) : nullptr;
    if (gorunum) {
        onizleme_ = gorunum;
        ad->addWidget(gorunum, 0, 0);
    } else {
        QString metin;
        // The station's setting comes first: when this computer uses no camera, the state of the
        // camera does not matter.
        if (!girdi_.istasyonKamerasi)
            metin = QStringLiteral("Bu bilgisayarda kamera kullanılmıyor — kayıtsız devam.");
        else if (kamera_.durum() == KameraDurumu::aciliyor)
            metin = QStringLiteral("Kamera açılıyor…");
        else if (kamera_.durum() == KameraDurumu::yok)
            metin = QStringLiteral("Kamera bulunamadı — kayıtsız devam.");
        else if (kamera_.durum() == KameraDurumu::hata)
            metin = kamera_.mesaj();
        else
            metin = QStringLiteral("Kamera kapalı.");
        auto *bos = new QWidget(alan);
        auto *bd = new QVBoxLayout(bos);
        bd->addStretch();
        bd->addWidget(new IkonEtiketi(Ikon{girdi_.istasyonKamerasi ? char32_t(0xF030) : char32_t(0xF4E2)}, 28,
                                      QColor(gri400), bos),
                      0, Qt::AlignHCenter);
        QLabel *l = yazi(metin, 12, gri300, bos);
        l->setObjectName(QStringLiteral("pkOnizlemeMetni"));
        l->setAlignment(Qt::AlignCenter);
        bd->addWidget(l);
        bd->addStretch();
        ad->addWidget(bos, 0, 0);
    }
    if (kamera_.kayitta()) {
        // Created after the preview and put into the same grid cell, so it lies on top of the
        // picture.
        rozet_ = new QLabel(alan);
        rozet_->setObjectName(QStringLiteral("pkKayitRozeti"));
        rozet_->setTextFormat(Qt::PlainText);
        // The left padding of 20 keeps the text clear of the dot, which is 8 wide and begins 8
        // from the edge, so it ends at 16.
        rozet_->setStyleSheet(QStringLiteral("background:%1;color:%2;font-weight:700;font-size:11px;"
                                             "border-radius:6px;padding:3px 8px 3px 20px;")
                                  .arg(QColor(kirmizi600).name(), Tema::stilRengi(beyaz)));
        rozet_->setText(rozetMetni());
        auto *rd = dpxYatayDuzen(rozet_, -1, {8, 0, 0, 0});
        rd->addWidget(new NabizNokta(rozet_), 0, Qt::AlignVCenter | Qt::AlignLeft);
        rd->addStretch();
        ad->addWidget(rozet_, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        ad->setContentsMargins(10, 10, 10, 10);
    }
    d->addWidget(alan);

    // The name line is left out until a camera is known; size and quality join it only when they
    // are known too.
    if (!kamera_.kamera().isEmpty()) {
        QStringList parca{kameraGorunenAd(kamera_.kamera())};
        const QSize b = kamera_.onizlemeBoyutu();
        if (b.width() > 0)
            parca << QStringLiteral("%1×%2").arg(b.width()).arg(b.height());
        if (const std::optional<KaliteKarari> &k = kamera_.karar()) {
            const VideoKalitesiBilgisi bilgi = kaliteBilgisi(k->kalite);
            // Bits per second become megabytes per minute: 2,000,000 × 60 / 8 / 1,000,000 gives 15
            // MB/dk.
            parca << bilgi.etiket + QStringLiteral(" ≈ ") +
                         QString::number(std::llround(double(bilgi.bitHizi) * 60 / 8 / 1000000)) +
                         QStringLiteral(" MB/dk");
        }
        d->addWidget(yazi(parca.join(QStringLiteral(" · ")), 12, gri600, govde));
    }
    if (kamera_.karar() && !kamera_.karar()->uyari.isEmpty())
        d->addWidget(yazi(QStringLiteral("⚠ ") + kamera_.karar()->uyari, 12, amber700, govde));
    if (!girdi_.sunucuHazir)
        d->addWidget(
            yazi(QStringLiteral("Sunucuda video altyapısı henüz kurulmadı; videolar bu bilgisayarda bekler, "
                                "kurulunca yüklenir."),
                 12, amber700, govde));
    d->addWidget(
        yazi(QStringLiteral("Kayıt paket başlayınca kendiliğinden başlar, bitince durur. Ses kaydedilmez."),
             11, gri500, govde));
    const QRgb renk = kamera_.kayitta() ? kirmizi600 : mavi600;
    kameraKarti_ = new DpxKart(
        new DpxKartBasligi(Ikon{0xF030}, QColor(renk), QStringLiteral("Kamera"), {}, sondaki), govde);
    // Index 0 puts a rebuilt card back on top, whichever cards are already there.
    dizi_->insertWidget(0, kameraKarti_);
}

void SagSutun::kuyrukKur() {
    const QList<KuyrukOgesi> sirada = girdi_.kuyruk.sirada();
    const std::optional<KuyrukOgesi> aktif = girdi_.kuyruk.aktif();
    // The bytes sent are part of the signature, so the card follows the progress of the active
    // upload. With none active the last field is -1, which differs from an upload that has sent 0
    // bytes.
    const QString imza = QStringLiteral("%1|%2|%3|%4")
                             .arg(sirada.size())
                             .arg(girdi_.kuyruk.hatali())
                             .arg(aktif ? aktif->id : QString())
                             .arg(aktif ? aktif->gonderilen : -1);
    // The first run always goes on, because kurulu_ is set only at the end of guncelle.
    if (imza == kuyrukImzasi_ && kurulu_)
        return;
    kuyrukImzasi_ = imza;
    delete kuyrukKarti_;
    // Cleared before the early return, so that an empty queue leaves no pointer to the deleted
    // card.
    kuyrukKarti_ = nullptr;
    if (sirada.isEmpty())
        return;
    const int hatali = girdi_.kuyruk.hatali();
    // One failed upload is enough to turn the whole card red.
    const QRgb renk = hatali > 0 ? kirmizi600 : mavi600;
    auto *kart = new TiklanirKart(kuyrukEylemi_, this);
    kart->setObjectName(QStringLiteral("pkKuyrukOzeti"));
    kart->setStyleSheet(
        QStringLiteral("#pkKuyrukOzeti{background:%2;border:1px solid %1;border-radius:12px;}")
            .arg(QColor(renk).name(), Tema::stilRengi(beyaz)));
    auto *d = dpxDikeyDuzen(kart, -1, {12, 10, 12, 10});
    auto *satir = new QHBoxLayout;
    satir->addWidget(new IkonEtiketi(Ikon{0xF0EE}, 16, QColor(renk), kart));
    QString metin = QString::number(sirada.size()) + QStringLiteral(" video yükleme sırasında");
    if (hatali > 0)
        metin += QStringLiteral(" · %1 hatalı").arg(hatali);
    QLabel *l = yazi(metin, 13, renk, kart, QFont::DemiBold);
    l->setObjectName(QStringLiteral("pkKuyrukMetni"));
    satir->addWidget(l, 1);
    satir->addWidget(yazi(QStringLiteral("Ayrıntı →"), 12, renk, kart));
    d->addLayout(satir);
    if (aktif) {
        // The bar is given a percentage while oran() is a fraction: 0.25 becomes 25.
        d->addWidget(new DpxBar(aktif->oran() * 100.0, {}, kart));
        d->addWidget(yazi(QStringLiteral("#") + gorunenAd(aktif->siparisNo) + QStringLiteral(" · ") +
                              boyutMetni(aktif->gonderilen) + QStringLiteral(" / ") +
                              boyutMetni(aktif->boyut),
                          11, gri600, kart));
    }
    kuyrukKarti_ = kart;
    // Each existing card above moves the place down by one: with both the camera and the packages
    // card the index is 2, with the camera alone 1.
    dizi_->insertWidget((kameraKarti_ ? 1 : 0) + (paketlenecek_ ? 1 : 0), kart);
}

void SagSutun::sonPaketleriKur() {
    QString imza;
    // Id and status make up the signature, so a new record or a changed status rebuilds the list.
    for (qsizetype i = 0; i < sonPaketSayisi(); ++i)
        imza += QString::number(girdi_.sonKayitlar[i].id) + girdi_.sonKayitlar[i].durum + QLatin1Char('|');
    // An empty list has an empty signature, so the test of the pointer is what gets the card with
    // its notice built the first time.
    if (sonKart_ && imza == sonImza_)
        return;
    sonImza_ = imza;
    delete sonKart_;
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 8, {14, 2, 14, 14});
    if (girdi_.sonKayitlar.isEmpty())
        d->addWidget(new DpxBos(Ikon{0xF1DA}, QStringLiteral("Bugün henüz paketleme yapılmadı."), govde));
    for (qsizetype i = 0; i < sonPaketSayisi(); ++i) {
        const PaketlemeKaydi &k = girdi_.sonKayitlar[i];
        auto *satir = new QWidget(govde);
        satir->setObjectName(QStringLiteral("pkSonPaket"));
        auto *s = dpxYatayDuzen(satir, 8);
        auto *metin = new QVBoxLayout;
        metin->setSpacing(1);
        // Outside names and numbers without their direction marks: an override in one cannot
        // turn the rest of the line around.
        metin->addWidget(
            kesikEtiket(gorunenAd(k.alici.isEmpty() ? QStringLiteral("#") + k.siparis_no : k.alici), 13,
                        QFont::DemiBold, gri900, satir));
        metin->addWidget(kesikEtiket(pazaryeriAdi(k.pazaryeri) + QStringLiteral(" · #") +
                                         gorunenAd(k.siparis_no) + QStringLiteral(" · ") +
                                         sureMetni(k.sure_sn),
                                     11, QFont::Normal, gri500, satir));
        s->addLayout(metin, 1);
        // A count from the server wins over the list: with a count of 0 no film icon shows, and
        // the list is consulted only when there is no count.
        const bool videolu = k.video_sayisi ? *k.video_sayisi > 0 : !k.videolar.isEmpty();
        if (videolu)
            s->addWidget(new IkonEtiketi(Ikon{0xF008}, 13, QColor(gri400), satir));
        const DurumGorunumu g = durumGorunumu(k.durum);
        auto *pill = new DpxPill(g.etiket, QColor(g.zemin), QColor(g.yazi), {}, satir);
        if (!k.sorun_nedeni.isEmpty())
            pill->setToolTip(k.sorun_nedeni);
        s->addWidget(pill);
        s->addWidget(new PkEtiketDugmesi(oturum_, k.pazaryeri, k.siparis_no, satir));
        d->addWidget(satir);
    }
    sonKart_ =
        new DpxKart(new DpxKartBasligi(Ikon{0xF1DA}, QColor(gri500), QStringLiteral("Son paketler")), govde);
    // Inserting before the last item puts the card below the others but above the closing stretch.
    dizi_->insertWidget(dizi_->count() - 1, sonKart_);
}

} // namespace tarvix
