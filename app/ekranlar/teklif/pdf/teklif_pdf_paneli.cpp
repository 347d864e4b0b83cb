/*
 * Downloads a quote's PDF and shows it in a bordered panel with a header, a content area and a
 * failure strip. Requests come from the first show, the refresh and retry buttons and the pause
 * timer, and all go through getir(), which runs one download and remembers at most one repeat. The
 * download is a free coroutine that hands its outcome to a callback, which stores it and calls
 * goster(). goster() derives everything visible from the stored bytes, failure, version and busy
 * flag, so it must run after any of them changes. A non-null iptal_ is the sign that a download is
 * still running.
 */
#include "app/ekranlar/teklif/pdf/teklif_pdf_paneli.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_baslik_satiri.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/http_iptal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace tarvix {

namespace {

// Runs outside the panel with its arguments held by value, so the panel can be destroyed during
// the wait. A failure is carried as an exception pointer, and the cancel flag is read only at the
// end, so the callback can tell a cancelled download from a failed one.
QCoro::Task<> indirGorevi(QPointer<TeklifPdfPaneli> ben, TeklifIstemci *istemci, int n, qint64 belgeId,
                          int surum, std::shared_ptr<HttpIptal> iptal,
                          std::function<void(int, qint64, int, QByteArray, std::exception_ptr, bool)> bitti) {
    QByteArray bayt;
    std::exception_ptr hata;
    try {
        bayt = co_await istemci->pdf(belgeId, iptal);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    bitti(n, belgeId, surum, std::move(bayt), hata, iptal->iptalEdildi());
}

} // namespace

TeklifPdfPaneli::TeklifPdfPaneli(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("teklif-pdf-paneli"));
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setTimerType(Qt::PreciseTimer);
    connect(&zamanlayici_, &QTimer::timeout, this, &TeklifPdfPaneli::getir);
    auto *dizi = dpxDikeyDuzen(this, 0, {1, 1, 1, 1});
    const TklBaslikSatiri bas =
        tklBaslikSatiri(this, Ikon{0xf06e}, 12, Tema::Palet::gri500, QStringLiteral("Canlı önizleme"),
                        dpxYazi(12.5, QFont::DemiBold), QMargins(12, 8, 8, 8), 8);
    QWidget *ust_ = bas.satir;
    QHBoxLayout *uy = bas.dizi;
    mesgul_ = new DpxDonenSimge(14, Tema::birincil, ust_);
    // The spinner keeps its place while hidden; otherwise the header's buttons would shift each
    // time a download starts or ends.
    QSizePolicy sp = mesgul_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    mesgul_->setSizePolicy(sp);
    uy->addWidget(mesgul_);
    yenile_ = new TklSimgeDugme(
        Ikon{0xf2f9}, QStringLiteral("Yenile"), [this] { getir(); }, std::nullopt, 12, ust_);
    yenile_->setObjectName(QStringLiteral("teklif-pdf-yenile"));
    uy->addWidget(yenile_);
    auto *kapat = new TklSimgeDugme(
        Ikon{0xf00d}, QStringLiteral("Önizlemeyi kapat"),
        [this] {
            if (ayar_.kapat)
                ayar_.kapat();
        },
        std::nullopt, 12, ust_);
    uy->addWidget(kapat);
    dizi->addWidget(ust_);
    dizi->addWidget(tklCizgi(this));
    govde_ = new QVBoxLayout;
    dizi->addLayout(govde_, 1);
    serit_ = dpxDuzEtiket(QString(), this);
    serit_->setObjectName(QStringLiteral("teklif-pdf-serit"));
    serit_->setWordWrap(true);
    serit_->setContentsMargins(12, 6, 12, 6);
    // Room for two text lines, the 6 pixels of margin above and below, and 2 to spare; a longer
    // message is cut there.
    serit_->setMaximumHeight(serit_->fontMetrics().lineSpacing() * 2 + 14);
    serit_->setStyleSheet(
        QStringLiteral("background: %1; color: %2;")
            .arg(Tema::stilRengi(Tema::Palet::kirmizi50), Tema::stilRengi(Tema::Palet::kirmizi700)));
    dizi->addWidget(serit_);
    goster();
}

// The running coroutine outlives the panel; it is cancelled here, and its QPointer is null by the
// time it ends, so the callback is not called.
TeklifPdfPaneli::~TeklifPdfPaneli() {
    zamanlayici_.stop();
    if (iptal_)
        iptal_->iptalEt();
}

void TeklifPdfPaneli::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (ilkKare_)
        return;
    // Set before the fetch is queued, so hiding and showing the panel again does not fetch again.
    // The zero timer lets the show event finish before the download begins.
    ilkKare_ = true;
    QPointer<TeklifPdfPaneli> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->getir();
    });
}

void TeklifPdfPaneli::ayarla(qint64 belgeId, int surum, const QString &dosyaAdi) {
    ayar_.dosyaAdi = dosyaAdi;
    if (belgeId != ayar_.belgeId) {
        ayar_.belgeId = belgeId;
        ayar_.surum = surum;
        if (iptal_)
            iptal_->iptalEt();
        // A repeat queued for the previous document is dropped; planla() below schedules the fetch
        // for the new one.
        yeniden_ = false;
        planla();
    } else if (surum != ayar_.surum) {
        ayar_.surum = surum;
        planla();
    }
    goster();
}

// Every call starts the wait again: with the default 1200 ms, changes at 0 and 800 ms give one
// fetch at 2000 ms.
void TeklifPdfPaneli::planla() {
    zamanlayici_.stop();
    zamanlayici_.start(ayar_.gecikme);
}

void TeklifPdfPaneli::getir() {
    zamanlayici_.stop();
    // While a download runs, further calls only set a flag, so three of them lead to a single
    // repeat, made by the callback with the document and version current by then.
    if (iptal_) {
        yeniden_ = true;
        return;
    }
    const int n = ++istek_;
    iptal_ = HttpIptal::yeni();
    yeniden_ = false;
    yukleniyor_ = true;
    goster();
    QPointer<TeklifPdfPaneli> ben(this);
    auto bitti = [ben](int no, qint64 belge, int surum, QByteArray bayt, std::exception_ptr hata,
                       bool iptal) {
        TeklifPdfPaneli *p = ben;
        if (!p)
            return;
        // The answer counts only for the latest request and the document still chosen; ayarla()
        // may have switched documents during the wait.
        const bool guncel = no == p->istek_ && belge == p->ayar_.belgeId;
        if (!hata && guncel) {
            // The fingerprint is taken before the bytes are moved away.
            p->parmakIzi_ = tklPdfParmakIzi(bayt);
            p->bayt_ = std::move(bayt);
            p->hata_ = nullptr;
            // This is the version at the start of the download. If it began at 5 and the document
            // is now at 6, the panel records 5 and the spinner stays on until version 6 is shown.
            p->gosterilenSurum_ = surum;
        } else if (hata && guncel && !iptal) {
            // bayt_ is left alone, so an earlier PDF stays on screen with the strip under it. A
            // cancel is not kept as a failure.
            p->hata_ = hata;
        }
        // Must come before the repeat below: with iptal_ still set, getir() would only queue
        // itself again.
        p->iptal_.reset();
        if (no == p->istek_)
            p->yukleniyor_ = false;
        p->goster();
        if (p->yeniden_) {
            p->yeniden_ = false;
            p->getir();
        }
    };
    indirGorevi(ben, &teklifIstemciProvider(oturum_), n, ayar_.belgeId, ayar_.surum, iptal_,
                std::move(bitti));
}

void TeklifPdfPaneli::goster() {
    mesgul_->setVisible(yukleniyor_ || (!bayt_.isEmpty() && gosterilenSurum_ != ayar_.surum));
    yenile_->setEnabled(!yukleniyor_);
    QString imza;
    if (!bayt_.isEmpty())
        imza = QStringLiteral("pdf:") + parmakIzi_ + ayar_.dosyaAdi;
    else if (hata_)
        imza = QStringLiteral("hata:%1").arg(istek_);
    else
        imza = QStringLiteral("bekle");
    // The content is replaced only when its signature changes, so busy changes, or a new download
    // with identical bytes and file name, leave the viewer's element in place.
    if (imza != icerikImzasi_) {
        icerikImzasi_ = imza;
        if (icerik_) {
            // Hidden at once but deleted later, because this can run inside the click of the retry
            // button that belongs to the old content.
            icerik_->hide();
            icerik_->deleteLater();
        }
        QWidget *w = nullptr;
        if (!bayt_.isEmpty()) {
            w = teklifPdfGoruntuleyiciProvider(oturum_).olustur(bayt_, ayar_.dosyaAdi + u'#' + parmakIzi_,
                                                                this);
        } else if (hata_) {
            const TeklifHata h = TeklifHata::den(hata_);
            w = new QWidget(this);
            w->setObjectName(QStringLiteral("teklif-pdf-hata"));
            auto *d = new QVBoxLayout(w);
            d->addStretch(1);
            d->addWidget(new IkonEtiketi(h.sunucudaYok() ? Ikon{0xf1e6} : Ikon{0xf071}, 26,
                                         QColor::fromRgba(Tema::Palet::gri400), w),
                         0, Qt::AlignHCenter);
            QLabel *m = dpxDuzEtiket(h.message(), w);
            m->setWordWrap(true);
            m->setAlignment(Qt::AlignCenter);
            m->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
            d->addWidget(m);
            auto *dugmeler = new QHBoxLayout;
            dugmeler->addStretch(1);
            dugmeler->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                              .simge = Ikon{0xf2f9},
                                              .eylem =
                                                  [this] {
                                                      getir();
                                                  }},
                                             w));
            const qint64 id = ayar_.belgeId;
            dugmeler->addWidget(new DpxDugme({.etiket = QStringLiteral("Panelde önizle"),
                                              .simge = Ikon{0xf35d},
                                              .eylem =
                                                  [id] {
                                                      siteyiAc(
                                                          QStringLiteral("/teklif/onizleme?id=%1").arg(id));
                                                  }},
                                             w));
            dugmeler->addStretch(1);
            d->addLayout(dugmeler);
            d->addStretch(1);
        } else {
            w = new QWidget(this);
            auto *d = new QHBoxLayout(w);
            d->addStretch(1);
            d->addWidget(new DpxDonenSimge(22, Tema::birincil, w));
            d->addStretch(1);
        }
        icerik_ = w;
        govde_->addWidget(w);
        w->show();
    }
    // The strip needs both an old PDF and a failure; without a PDF the failure fills the content
    // area instead.
    const bool serit = !bayt_.isEmpty() && hata_;
    serit_->setText(serit ? QStringLiteral("Önizleme güncellenemedi: ") + tklHataMetni(hata_) : QString());
    serit_->setVisible(serit);
}

void TeklifPdfPaneli::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(QColor::fromRgba(Tema::Palet::gri50));
    // The half-pixel inset centres the one-pixel outline on whole pixels; the layout's margin of 1
    // keeps the children off it.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace tarvix
