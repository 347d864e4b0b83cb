/*
 * Loads a PDF and shows it in a dialog. tklPdfPenceresi builds the box and puts a PdfGovdesi in
 * it, which runs the given loader and swaps its content between a spinner, an error with a retry
 * button and the viewer's widget. The viewer comes from the session's selection;
 * HariciPdfGoruntuleyici makes a card that sums up the file and hands it to an outside
 * application. Several loads may overlap, so each one is numbered and just the latest may change
 * the body.
 */
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

QWidget *HariciPdfGoruntuleyici::olustur(const QByteArray &bayt, const QString &ad, QWidget *ust) const {
    return new HariciPdfKarti(bayt, ad, ust);
}

HariciPdfKarti::HariciPdfKarti(QByteArray bayt, QString ad, QWidget *ust)
    : QWidget(ust), bayt_(std::move(bayt)), ad_(std::move(ad)) {
    setObjectName(QStringLiteral("tkl-pdf-karti"));
    auto *dizi = dpxDikeyDuzen(this, 10, {16, 16, 16, 16});
    dizi->addStretch(1);
    auto *sayfa = new QFrame(this);
    sayfa->setObjectName(QStringLiteral("tkl-pdf-sayfa"));
    sayfa->setFixedSize(120, 160);
    sayfa->setStyleSheet(
        QStringLiteral("#tkl-pdf-sayfa { background: %1; border: 1px solid %2; border-radius: 6px; }")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200)));
    auto *golge = new QGraphicsDropShadowEffect(sayfa);
    golge->setBlurRadius(18);
    golge->setOffset(0, 4);
    golge->setColor(QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 0x22)));
    sayfa->setGraphicsEffect(golge);
    auto *sd = new QVBoxLayout(sayfa);
    sd->addWidget(new IkonEtiketi(Ikon{0xf1c1}, 40, QColor::fromRgba(Tema::Palet::kirmizi600), sayfa), 0,
                  Qt::AlignCenter);
    dizi->addWidget(sayfa, 0, Qt::AlignHCenter);
    ozet_ = dpxDuzEtiket(QString(), this);
    ozet_->setObjectName(QStringLiteral("tkl-pdf-ozet"));
    ozet_->setFont(dpxYazi(13, QFont::Bold));
    ozet_->setAlignment(Qt::AlignCenter);
    dizi->addWidget(ozet_);
    QLabel *not_ = dpxDuzEtiket(
        QStringLiteral(
            "Uygulama içi görüntüleyici bu sürümde yok; PDF bilgisayarınızın PDF uygulamasında açılır."),
        this);
    not_->setWordWrap(true);
    not_->setAlignment(Qt::AlignCenter);
    not_->setFont(dpxYazi(11.5));
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    dizi->addWidget(not_);
    auto *ac = new DpxDugme({.etiket = QStringLiteral("Görüntüleyicide aç"),
                             .simge = Ikon{0xf35d},
                             .birincil = true,
                             .eylem =
                                 [this] {
                                     // The local button is also called ac and hides the method, so
                                     // this-> is needed.
                                     this->ac();
                                 }},
                            this);
    ac->setObjectName(QStringLiteral("tkl-pdf-ac"));
    dizi->addWidget(ac, 0, Qt::AlignHCenter);
    dizi->addStretch(1);
    // Filled in last; the summary counts the pages of the bytes already held.
    ozet_->setText(ozet());
}

void HariciPdfKarti::ayarla(QByteArray bayt, QString ad) {
    // The cached page count is kept while name and size are both unchanged. The comparison must
    // come before the moves below, which overwrite the old values. Names from PdfGovdesi end in a
    // fingerprint of the bytes, so new content of equal size normally changes the name too.
    if (ad != ad_ || bayt.size() != bayt_.size())
        sayfa_ = -1;
    bayt_ = std::move(bayt);
    ad_ = std::move(ad);
    ozet_->setText(ozet());
}

int HariciPdfKarti::sayfaSayisi() {
    // -1 means not counted yet; the count is made on first use and then kept until ayarla resets
    // it.
    if (sayfa_ < 0)
        sayfa_ = tklPdfSayfaSayisi(bayt_);
    return sayfa_;
}

// The size is rounded up to whole KB, and a page count below 1 leaves the page part out. 2500
// bytes and 3 pages give (2500 + 1023) / 1024 = 3, so "PDF hazır — 3 sayfa · 3 KB"; a single byte
// shows as 1 KB.
QString HariciPdfKarti::ozetMetni(qsizetype bayt, int sayfa) {
    QString s = QStringLiteral("PDF hazır — ");
    if (sayfa >= 1)
        s += QStringLiteral("%1 sayfa · ").arg(sayfa);
    return s + QStringLiteral("%1 KB").arg((bayt + 1023) / 1024);
}

QString HariciPdfKarti::ozet() {
    return ozetMetni(bayt_.size(), sayfaSayisi());
}

void HariciPdfKarti::ac() {
    // Opening is tried in any case; the visibility test only decides whether a failure is
    // announced, since the notice is attached to this card.
    if (!tklPdfDisaridaAc(bayt_, ad_) && isVisible())
        dpxBildirim(this, QStringLiteral("PDF açılamadı"), {.hata = true});
}

const TeklifPdfGoruntuleyici &teklifPdfGoruntuleyiciProvider(Kapsayici &oturum) {
    // The selection must hold a viewer by the time this is called, as the pointer is dereferenced
    // directly.
    return *oturum.al<TeklifPdfGoruntuleyiciSecimi>().goruntuleyici;
}

int tklPdfPenceresiGenisligi(int pencereGenisligi) {
    // Leaves 48 px of the window free within fixed limits: 700 gives 652, 1200 is held at 900, and
    // 300 is raised to 320.
    return std::clamp(pencereGenisligi - 48, 320, 900);
}

namespace {

// The box's body: the load, then the viewer's element or the failure.
class PdfGovdesi : public QWidget {
public:
    PdfGovdesi(Kapsayici &oturum, QString dosyaAdi, std::function<QCoro::Task<QByteArray>()> yukle,
               QWidget *ust)
        : QWidget(ust), oturum_(oturum), dosyaAdi_(std::move(dosyaAdi)), yukle_(std::move(yukle)) {
        dizi_ = dpxDikeyDuzen(this);
        // Must come after dizi_ is set: the coroutine runs at once up to its first suspension and
        // already places the spinner.
        baslat();
    }

    // Each start takes a new number, which makes any load still running out of date. The task is
    // not kept, because a QCoro task runs on without its handle.
    void baslat() { yukleVeGoster(QPointer<PdfGovdesi>(this), ++deneme_); }

private:
    void koy(QWidget *w) {
        if (icerik_) {
            icerik_->hide();
            // Deletion is deferred because the retry button is part of the content being replaced
            // and its click handler is still running.
            icerik_->deleteLater();
        }
        icerik_ = w;
        dizi_->addWidget(w);
        w->show();
    }

    // Static with a guarded pointer, because the widget may be destroyed while the load is
    // awaited. Up to the co_await ben is known to be alive; after it, ben has to be checked first.
    static QCoro::Task<> yukleVeGoster(QPointer<PdfGovdesi> ben, int deneme) {
        auto *bekle = new QWidget;
        auto *bd = new QHBoxLayout(bekle);
        bd->addStretch(1);
        bd->addWidget(new DpxDonenSimge(22, Tema::birincil, bekle));
        bd->addStretch(1);
        ben->koy(bekle);
        // The loader is copied into the coroutine's frame, so its captures outlive the load even
        // if the widget and its yukle_ are gone.
        std::function<QCoro::Task<QByteArray>()> yukle = ben->yukle_;
        QByteArray bayt;
        std::exception_ptr hata;
        try {
            bayt = co_await yukle();
        } catch (...) {
            // The failure is stored rather than shown here, so the check below covers success and
            // failure alike.
            hata = std::current_exception();
        }
        // With load 1 still running, a restart makes deneme_ 2; when load 1 ends, 1 != 2 and its
        // result is dropped.
        if (!ben || deneme != ben->deneme_)
            co_return;
        if (hata) {
            auto *w = new QWidget;
            auto *d = new QVBoxLayout(w);
            d->addStretch(1);
            QLabel *m = dpxDuzEtiket(tklHataMetni(hata), w);
            m->setObjectName(QStringLiteral("tkl-pdf-hata"));
            m->setWordWrap(true);
            m->setAlignment(Qt::AlignCenter);
            m->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
            d->addWidget(m);
            // A plain pointer is enough: koy makes the button a descendant of this widget, so it
            // cannot outlive it.
            PdfGovdesi *g = ben;
            auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                         .simge = Ikon{0xf2f9},
                                         .eylem =
                                             [g] {
                                                 g->baslat();
                                             }},
                                        w);
            d->addWidget(tekrar, 0, Qt::AlignHCenter);
            d->addStretch(1);
            ben->koy(w);
            co_return;
        }
        // The fingerprint ties the name to the content, so two versions of one document do not
        // share a name.
        const QString ad = ben->dosyaAdi_ + u'#' + tklPdfParmakIzi(bayt);
        ben->koy(teklifPdfGoruntuleyiciProvider(ben->oturum_).olustur(bayt, ad, nullptr));
    }

    Kapsayici &oturum_;
    QString dosyaAdi_;
    std::function<QCoro::Task<QByteArray>()> yukle_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
    // The number of the latest load, compared after each await.
    int deneme_ = 0;
};

} // namespace

// Returns when the dialog has closed. oturum is held by reference for that whole time, so the
// session must outlive the dialog.
QCoro::Task<> tklPdfPenceresi(QWidget *baglam, Kapsayici &oturum, QString dosyaAdi, QString baslik,
                              std::function<QCoro::Task<QByteArray>()> yukle, QWidget *altSatir) {
    auto *kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("tkl-pdf-penceresi"));
    kutu->setStyleSheet(QStringLiteral("#tkl-pdf-penceresi { background: %1; border-radius: 16px; }")
                            .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    // Without a window to measure, 900 is assumed, which gives a box 852 wide.
    const int pencere = baglam && baglam->window() ? baglam->window()->width() : 900;
    kutu->setFixedSize(tklPdfPenceresiGenisligi(pencere), 380);
    auto *dizi = dpxDikeyDuzen(kutu, -1, {18, 14, 14, 14});
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    ust->addWidget(new IkonEtiketi(Ikon{0xf1c1}, 14, QColor::fromRgba(Tema::Palet::kirmizi600), kutu));
    QLabel *b = dpxDuzEtiket(baslik, kutu);
    b->setFont(dpxYazi(14, QFont::Bold));
    b->setMinimumWidth(40);
    ust->addWidget(b, 1);
    auto *kapat = new DpxKapatDugmesi(kutu);
    QPointer<QFrame> k = kutu;
    QObject::connect(kapat, &QAbstractButton::clicked, kutu, [k] {
        if (k)
            dpxDiyalogKapat(k);
    });
    ust->addWidget(kapat);
    dizi->addLayout(ust);
    if (altSatir) {
        altSatir->setParent(kutu);
        dizi->addWidget(altSatir);
        // The extra row gets its own 40 px, raising the box from 380 to 420, so the PDF area does
        // not have to give up that room. This reads the height fixed above and has to follow it.
        kutu->setFixedHeight(kutu->height() + 40);
    }
    dizi->addWidget(tklCizgi(kutu));
    // The load starts here, in the body's constructor, before the dialog is opened.
    dizi->addWidget(new PdfGovdesi(oturum, std::move(dosyaAdi), std::move(yukle), kutu), 1);
    DpxDiyalogAyari ayar;
    ayar.kenarBoslugu = 24;
    co_await dpxDiyalogAc(baglam, kutu, ayar);
}

} // namespace tarvix
