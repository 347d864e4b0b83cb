/*
 * Shows one attachment as a painted thumbnail or as a file row, and previews, opens or saves it.
 * For a picture the first paint starts a watch on its bytes, ciz() follows that watch and sends
 * the bytes to a background decode, and the finished pixmap brings another paint. A file row loads
 * nothing until it is clicked. Opening and saving are coroutines that get the bytes through
 * baytlar() and then judge the type by content; the preview hands them the bytes it already has,
 * so its buttons download nothing.
 */
#include "app/ekranlar/destek/ekran/destek_ek_gorunumu.h"

#include "app/core/duz_metin.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/core/is_havuzlari.h"
#include "app/core/tema.h"
#include "app/ekranlar/destek/ek/destek_dosya.h"
#include "app/ekranlar/destek/ekran/destek_parcalari.h"
#include "app/ekranlar/destek/veri/destek_hata_metni.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr QSize kKucukResim{148, 104};

// Gives back the caller's bytes or fetches them. An empty result means the fetch failed and was
// already reported if the widget still lived, so callers simply return. ek is a reference and must
// outlast the wait: both callers await this with ek held in their own coroutine frame.
QCoro::Task<std::optional<QByteArray>> baytlar(QPointer<QWidget> baglam, Kapsayici &oturum,
                                               const DestekEk &ek, std::optional<QByteArray> bayt) {
    if (bayt)
        co_return bayt;
    DestekRepository &repo = destekRepositoryProvider(oturum);
    try {
        QByteArray b = co_await repo.fetchEkBytes(ek.id);
        co_return b;
    } catch (...) {
        if (baglam)
            destekBildir(baglam, destekHataMetni(std::current_exception()), true);
    }
    co_return std::nullopt;
}

} // namespace

QString destekEkBoyutu(const DestekEk &ek) {
    return ek.boyutMetni.isEmpty() ? destekBoyutMetni(ek.boyut) : ek.boyutMetni;
}

DestekEkGorunumu::DestekEkGorunumu(Kapsayici &oturum, DestekEk ek, QWidget *ust)
    : QFrame(ust), oturum_(oturum), ek_(std::move(ek)) {
    setObjectName(QStringLiteral("destekEk"));
    setToolTip(gorunenAd(ek_.orijinalAd) + QStringLiteral(" · ") + destekEkBoyutu(ek_));
    setCursor(Qt::PointingHandCursor);
    if (ek_.gorselMi) {
        setFixedSize(kKucukResim);
        // The bytes are asked for once the thumbnail first comes into view: a conversation with
        // dozens of pictures opens without downloading and decoding those far above the newest.
        resimYazisi_ = QStringLiteral("…");
        // A picture gets no child widgets or layout; paintEvent draws all of it.
        return;
    }
    setMaximumWidth(280);
    setStyleSheet(QStringLiteral("#destekEk { background: %1; border: 1px solid %2; border-radius: 8px; }")
                      .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri200)));
    auto *d = dpxYatayDuzen(this, -1, {10, 8, 8, 8});
    const bool pdf = ek_.mime == u"application/pdf";
    d->addWidget(new IkonEtiketi(Ikon{pdf ? char32_t(0xf1c1) : char32_t(0xf15b)}, 20,
                                 QColor::fromRgb(pdf ? P::kirmizi600 : P::gri500)));
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(0);
    auto *ad = new DpxDosyaAdi(ek_.orijinalAd);
    ad->setObjectName(QStringLiteral("destekEkAdi"));
    ad->setMaximumWidth(180);
    ad->setStyleSheet(QStringLiteral("font-weight: 600; color: %1;").arg(Tema::stilRengi(P::gri900)));
    auto *boyut = new QLabel(destekEkBoyutu(ek_));
    boyut->setTextFormat(Qt::PlainText);
    boyut->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(Tema::stilRengi(P::gri500)));
    yazilar->addWidget(ad);
    yazilar->addWidget(boyut);
    d->addLayout(yazilar, 1);
    // The button is a child of this row, so the captured this is valid whenever it is pressed. The
    // returned task is dropped: a QCoro task starts at once and runs on without being held, and it
    // works on its own copy of ek_, so the row may go during the download.
    auto *kaydet = new DpxDugme({.simge = Ikon{0xf019},
                                 .eylem = [this] { destekEkKaydet(this, oturum_, ek_); },
                                 .ipucu = QStringLiteral("Kaydet"),
                                 .ic = QMargins(6, 4, 6, 4)});
    d->addWidget(kaydet);
}

// File rows, and pictures that never came into view, hold no watch and have nothing to hand back.
DestekEkGorunumu::~DestekEkGorunumu() {
    // Loaded bytes stay a while, so that the same ticket opened again downloads nothing.
    if (izleme_.gecerli())
        destekEkBaytProvider(oturum_).birak(std::move(izleme_));
}

namespace {

// Decoded off the UI thread at the thumbnail's size, never whole (a 9 MB picture would be), and
// cropped to fill; a null image for bytes that are no picture.
QImage kucukResim(const QByteArray &bayt) {
    // Runs on a pool thread, so it works with QImage only; the QPixmap is made in ciz(), on the UI
    // thread.
    QBuffer tampon;
    tampon.setData(bayt);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    // One pixel is left on each side for the border: 148×104 gives 146×102, which paintEvent draws
    // at (1, 1).
    const QSize hedef = kKucukResim - QSize(2, 2);
    const QSize boy = okuyucu.size();
    // Read straight at the size that fills the thumbnail (a picture smaller than it as it is).
    if (boy.isValid() && boy.width() > hedef.width() && boy.height() > hedef.height())
        okuyucu.setScaledSize(boy.scaled(hedef, Qt::KeepAspectRatioByExpanding));
    const QImage resim = okuyucu.read();
    if (resim.isNull())
        return {};
    // Enlarges a picture read at its own small size and leaves one already reduced as it is; the
    // copy then cuts the middle. A 2000×1000 picture arrives as 204×102 and loses 29 pixels at
    // each side; a 1000×1000 one arrives as 146×146 and loses 22 above and below.
    const QImage dolu = resim.scaled(hedef, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return dolu.copy((dolu.width() - hedef.width()) / 2, (dolu.height() - hedef.height()) / 2, hedef.width(),
                     hedef.height());
}

} // namespace

void DestekEkGorunumu::yaziAyarla(const QString &metin) {
    if (resimYazisi_ == metin)
        return;
    resimYazisi_ = metin;
    update();
}

void DestekEkGorunumu::ciz() {
    const SaglayiciDurumu<QByteArray> &d = izleme_.durum();
    // The value is looked at before the loading flag, so a state carrying both keeps the picture
    // on show instead of falling back to the dots.
    if (d.deger) {
        if (resimVar_)
            return;
        yaziAyarla(QStringLiteral("…"));
        auto *izleyici = new QFutureWatcher<QImage>(this);
        // With this as context and parent, a view deleted during the decode never gets the call;
        // the worker has its own copy of the bytes and ends unseen. The connection is made before
        // setFuture so that a quick decode cannot finish unnoticed.
        connect(izleyici, &QFutureWatcherBase::finished, this, [this, izleyici] {
            const QImage resim = izleyici->result();
            izleyici->deleteLater();
            if (resim.isNull()) {
                yaziAyarla(QStringLiteral("Görsel"));
                return;
            }
            resim_ = QPixmap::fromImage(resim);
            resimVar_ = true;
            update();
        });
        izleyici->setFuture(QtConcurrent::run(arkaPlanHavuzu(), kucukResim, *d.deger));
        return;
    }
    // paintEvent prefers the pixmap to the text while resimVar_ is set, so both are cleared before
    // the text is chosen.
    resimVar_ = false;
    resim_ = QPixmap();
    if (d.yukleniyor) {
        yaziAyarla(QStringLiteral("…"));
        return;
    }
    yaziAyarla(d.hata ? QStringLiteral("⚠") : QStringLiteral("Görsel"));
    if (d.hata)
        setToolTip(destekHataMetni(d.hata));
}

void DestekEkGorunumu::paintEvent(QPaintEvent *olay) {
    if (!ek_.gorselMi) {
        QFrame::paintEvent(olay);
        return;
    }
    // istendi_ covers the time between this paint and the timer, when the watch is not valid yet:
    // further paints in between must not start a second one.
    if (!izleme_.gecerli() && !istendi_) {
        istendi_ = true;
        // After this paint: a cached answer would change what is being drawn.
        QTimer::singleShot(0, this, [this] {
            izleme_ = destekEkBaytProvider(oturum_).izle(ek_.id);
            connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DestekEkGorunumu::ciz);
            // Called once by hand so that a state already there when the watch begins is shown
            // without waiting for a signal.
            ciz();
        });
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border in the middle of its pixels, so its straight
    // sides stay sharp.
    const QRectF dis = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(dis, 8, 8);
    p.fillPath(yol, QColor::fromRgb(P::gri100));
    if (resimVar_) {
        p.save();
        // The clip rounds the picture's corners; it is undone before the border is drawn, or the
        // outer half of that line would be cut off.
        p.setClipPath(yol);
        p.drawPixmap(QPoint(1, 1), resim_);
        p.restore();
    } else {
        p.setPen(QColor::fromRgb(P::gri500));
        p.drawText(rect(), Qt::AlignCenter, resimYazisi_);
    }
    p.setPen(QPen(QColor::fromRgb(P::gri200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
}

void DestekEkGorunumu::mouseReleaseEvent(QMouseEvent *olay) {
    QFrame::mouseReleaseEvent(olay);
    if (olay->button() != Qt::LeftButton)
        return;
    if (ek_.gorselMi) {
        // A picture still loading, or one that failed, does not react to the click.
        if (izleme_.gecerli() && izleme_.durum().deger)
            destekGorselOnizle(this, oturum_, *izleme_.durum().deger, ek_);
        return;
    }
    // The recorded type only picks the action here; destekEkAc looks at the bytes again before it
    // opens anything.
    if (ek_.mime == u"application/pdf")
        destekEkAc(this, oturum_, ek_);
    else
        destekEkKaydet(this, oturum_, ek_);
}

QCoro::Task<> destekGorselOnizle(QWidget *baglam, Kapsayici &oturum, QByteArray bayt, DestekEk ek) {
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("destekOnizleme"));
    kutu->setStyleSheet(QStringLiteral("#destekOnizleme { background: %1; border-radius: 14px; }")
                            .arg(Tema::stilRengi(P::beyaz)));
    const QWidget *pencere = baglam ? baglam->window() : nullptr;
    const QSize alan = pencere ? pencere->size() : QSize(1180, 860);
    // A 1000×800 window gives a 920×720 box; a 2000 pixel wide one would give 1840 and is held at
    // 1180.
    kutu->setFixedSize(std::min(1180, int(alan.width() * 0.92)), std::min(860, int(alan.height() * 0.90)));
    auto *d = dpxDikeyDuzen(kutu, -1, {16, 12, 16, 16});
    auto *ust = new QHBoxLayout;
    ust->addWidget(new IkonEtiketi(Ikon{0xf03e}, 16, QColor::fromRgb(P::gri600)));
    auto *ad = new DpxDosyaAdi(ek.orijinalAd + QStringLiteral(" · ") + destekEkBoyutu(ek));
    ad->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;").arg(Tema::stilRengi(P::gri900)));
    ust->addWidget(ad, 1);
    // The buttons are pressed later, when the widget that opened the preview may be gone; the
    // pointer is then null and they do nothing.
    const QPointer<QWidget> baglamK(baglam);
    ust->addWidget(
        new DpxDugme({.etiket = QStringLiteral("Farklı kaydet"), .eylem = [baglamK, &oturum, bayt, ek] {
                          if (baglamK)
                              destekEkKaydet(baglamK, oturum, ek, bayt);
                      }}));
    ust->addWidget(
        new DpxDugme({.etiket = QStringLiteral("Görüntüleyicide aç"), .eylem = [baglamK, &oturum, bayt, ek] {
                          if (baglamK)
                              destekEkAc(baglamK, oturum, ek, bayt);
                      }}));
    ust->addWidget(new DpxDugme({.etiket = QStringLiteral("Kapat"), .birincil = true, .eylem = [kutu] {
                                     dpxDiyalogKapat(kutu);
                                 }}));
    d->addLayout(ust);
    auto *resim = new QLabel;
    resim->setAlignment(Qt::AlignCenter);
    resim->setStyleSheet(QStringLiteral("background: %1; border-top: 1px solid %2;")
                             .arg(Tema::stilRengi(P::gri100), Tema::stilRengi(P::gri200)));
    // The buffer reads straight from the coroutine's own bayt, which must stay unchanged while the
    // reader is in use.
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    // Leaves room for the margins and the header row. In a 920×720 box the limit is 880×640: a
    // 4000×3000 picture is decoded at 853×640, while a 300×200 one keeps its size.
    const QSize hedef = kutu->size() - QSize(40, 80);
    // Decoded no larger than it is shown, fitted whole.
    if (const QSize boy = okuyucu.size(); boy.isValid())
        okuyucu.setScaledSize(boy.scaled(hedef.boundedTo(boy), Qt::KeepAspectRatio));
    const QImage r = okuyucu.read();
    if (r.isNull())
        resim->setText(QStringLiteral("Görsel gösterilemiyor; \"Görüntüleyicide aç\" ile açabilirsiniz."));
    else
        resim->setPixmap(QPixmap::fromImage(r));
    d->addWidget(resim, 1);
    co_await dpxDiyalogAc(baglam, kutu);
}

QCoro::Task<> destekEkAc(QWidget *baglamHam, Kapsayici &oturum, DestekEk ek, std::optional<QByteArray> bayt) {
    // Wrapped before the first wait, because the widget can be deleted while the bytes are on
    // their way. ek and bayt are taken by value for the same reason.
    const QPointer<QWidget> baglam(baglamHam);
    const std::optional<QByteArray> b = co_await baytlar(baglam, oturum, ek, std::move(bayt));
    if (!b || !baglam)
        co_return;
    // The record's name and type are never trusted: only the bytes decide.
    const std::optional<DestekEkTuru> tur = destekEkTuru(*b);
    if (!tur) {
        destekBildir(
            baglam,
            QStringLiteral(
                "Bu dosya türü güvenlik nedeniyle uygulamada açılmaz. \"Kaydet\" ile indirip kontrol "
                "ettikten sonra açabilirsiniz."),
            true);
        co_return;
    }
    QString hata;
    // The name is built with the type found in the bytes. An empty path means the write failed,
    // with the reason in hata.
    const QString yol = destekGeciciyeYaz(destekGeciciKlasor(), ek.id, destekEkDosyaAdi(ek, tur), *b, &hata);
    if (yol.isEmpty()) {
        destekBildir(baglam, QStringLiteral("Dosya açılamadı: ") + hata, true);
        co_return;
    }
    // The viewer may read the file long after this returns, so the temporary copy is not removed
    // here.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(yol)))
        destekBildir(baglam, QStringLiteral("Dosya açılamadı: ") + yol, true);
}

QCoro::Task<> destekEkKaydet(QWidget *baglamHam, Kapsayici &oturum, DestekEk ek,
                             std::optional<QByteArray> bayt) {
    const QPointer<QWidget> baglam(baglamHam);
    const std::optional<QByteArray> b = co_await baytlar(baglam, oturum, ek, std::move(bayt));
    if (!b || !baglam)
        co_return;
    // Unlike in destekEkAc, an unrecognised type is not refused: the empty tur goes on to the
    // helpers that choose the extension and the suggested name.
    const std::optional<DestekEkTuru> tur = destekEkTuru(*b);
    const QString uzanti = destekEkUzantisi(tur);
    const QString onerilen = QDir(dpxDosyaKlasoru()).filePath(destekEkDosyaAdi(ek, tur));
    const QString secilen =
        QFileDialog::getSaveFileName(baglam, QStringLiteral("Farklı kaydet"), onerilen,
                                     uzanti.toUpper() + QStringLiteral(" (*.") + uzanti + u')');
    // The dialog runs its own event loop, so the widget is checked again after it and not only
    // after the download.
    if (secilen.isEmpty() || !baglam)
        co_return;
    dpxDosyaKlasorunuHatirla(secilen);
    // The path written can differ from the one chosen, so everything below uses yol, the final
    // message included.
    const QString yol = destekKayitYolu(secilen, uzanti);
    QSaveFile dosya(yol);
    // QSaveFile writes beside the target and puts the file in place only at commit(), which is
    // reached only after a full write; a failure at any step leaves an existing file untouched.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(*b) != b->size() || !dosya.commit()) {
        destekBildir(baglam, QStringLiteral("Dosya kaydedilemedi: ") + dosya.errorString(), true);
        co_return;
    }
    // Comes after the commit, since until then yol holds the earlier file or none at all.
    destekInternettenIsaretle(yol);
    destekBildir(baglam, QStringLiteral("Kaydedildi: ") + yol);
}

} // namespace tarvix
