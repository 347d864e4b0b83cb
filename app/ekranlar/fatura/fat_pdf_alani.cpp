/*
 * Shows one invoice's PDF by rebuilding a single content widget from the current state. The timer
 * or a button leads to getir, which raises nesil_, makes a new cancel handle and starts yukle; the
 * coroutine there writes its result back only while nesil_ is still the number it started with.
 * girdileriAyarla and belgeVer raise nesil_ too, so a late answer cannot overwrite what they set.
 * Each change of state ends in ciz, which asks gorunum for the view and hands a loaded document to
 * the viewer card.
 */
#include "app/ekranlar/fatura/fat_pdf_alani.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/http_iptal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Bounds the cost of the scan: fromLatin1 makes a two-byte character of each byte, so the searched
// text takes about 8 MB at most, however large the PDF is.
constexpr qsizetype kTaramaSiniri = 4'000'000;

QLabel *yazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignHCenter);
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

// A centred column that scrolls when the area is short.
QWidget *orta(QWidget *ust, const std::function<void(QVBoxLayout *, QWidget *)> &doldur) {
    // The equal stretches above and below centre what doldur adds and shrink to nothing once it is
    // taller than the area. doldur runs before orta returns, so it may use the caller's locals,
    // but callbacks it stores in buttons may not.
    auto *kaydirma = dpxKaydirmaAlani(ust);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *ic = new QWidget;
    ic->setAutoFillBackground(false);
    auto *dizi = dpxDikeyDuzen(ic, 10, {16, 16, 16, 16});
    dizi->addStretch(1);
    doldur(dizi, ic);
    dizi->addStretch(1);
    kaydirma->setWidget(ic);
    kaydirma->viewport()->setAutoFillBackground(false);
    return kaydirma;
}

// The button has no parent yet; ortali or the layout it is added to gives it one.
DpxDugme *dugme(const QString &etiket, Ikon simge, std::function<void()> eylem, bool birincil = false) {
    return new DpxDugme({.etiket = etiket, .simge = simge, .birincil = birincil, .eylem = std::move(eylem)});
}

// The stretches on both sides keep the widget at its own width, where the column alone would pull
// it across.
QWidget *ortali(QWidget *w, QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *d = dpxYatayDuzen(satir);
    d->addStretch(1);
    w->setParent(satir);
    d->addWidget(w);
    d->addStretch(1);
    return satir;
}

} // namespace

int fatPdfSayfaSayisi(const QByteArray &baytlar) {
    // Static, so the pattern is compiled once. "/Type /Page /Parent" counts one; "/Type /Pages
    // /Kids" counts none, because the lookahead meets the "s".
    static const QRegularExpression kDesen(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    // Latin-1 has a character for each byte value, so the binary streams in the file cannot break
    // the conversion.
    const QString metin = QString::fromLatin1(baytlar.left(kTaramaSiniri));
    int sayi = 0;
    for (auto it = kDesen.globalMatch(metin); it.hasNext(); it.next())
        ++sayi;
    return sayi;
}

// ---- the viewer ----

QWidget *FatHariciPdfGoruntuleyici::olustur(Kapsayici &oturum, qint64 id, const QByteArray &baytlar,
                                            const QString &yol, QWidget *ust) const {
    return new FatHariciPdfKarti(oturum, id, baytlar, yol, ust);
}

// The choice of viewer is made here alone: ciz sees just the base class, so another viewer needs a
// change of this type and nothing in the area.
const FatPdfGoruntuleyici &fatPdfGoruntuleyiciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatHariciPdfGoruntuleyici>();
}

// sayfa_ counts from the member baytlar_, since the parameter has been moved out by then. Members
// are initialised in the order they are declared, so baytlar_ must stay declared before sayfa_.
FatHariciPdfKarti::FatHariciPdfKarti(Kapsayici &oturum, qint64 id, QByteArray baytlar, QString yol,
                                     QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id), baytlar_(std::move(baytlar)), yol_(std::move(yol)),
      sayfa_(fatPdfSayfaSayisi(baytlar_)) {
    setObjectName(QStringLiteral("fat-pdf-karti"));
    auto *dizi = dpxDikeyDuzen(this);
    dizi->addWidget(orta(this, [this](QVBoxLayout *d, QWidget *ic) {
        auto *kutu = new QWidget(ic);
        kutu->setFixedSize(64, 72);
        kutu->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 12px;")
                                .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
        auto *k = new QHBoxLayout(kutu);
        k->addWidget(new IkonEtiketi(Ikon{0xf1c1}, 28, QColor::fromRgba(kirmizi600), kutu), 0,
                     Qt::AlignCenter);
        d->addWidget(ortali(kutu, ic));
        d->addWidget(yazi(ozet(), 13, QFont::DemiBold, gri800, ic));
        d->addWidget(
            yazi(QStringLiteral("Uygulama içi görüntüleyici bu sürümde yok; PDF bilgisayarınızın PDF "
                                "uygulamasında açılır."),
                 11.5, QFont::Normal, gri500, ic));
        auto *ac = dugme(
            QStringLiteral("Görüntüleyicide aç"), Ikon{0xf35d}, [this] { this->ac(); }, true);
        ac->setObjectName(QStringLiteral("fat-pdf-ac"));
        d->addWidget(ortali(ac, ic));
    }));
}

QString FatHariciPdfKarti::ozet() const {
    // Rounded up, so a small file never reads 0 KB: 1 byte gives 1024 / 1024 = 1, 1024 bytes give
    // 2047 / 1024 = 1, 1025 bytes give 2. Only empty content gives 0.
    const qint64 kb = (qint64(baytlar_.size()) + 1023) / 1024;
    // A count of 0 means that no page object was found in plain text, not that the file has no
    // pages, so the page part is left out.
    return QStringLiteral("PDF hazır — ") +
           (sayfa_ >= 1 ? QString::number(sayfa_) + QStringLiteral(" sayfa · ") : QString()) +
           QString::number(kb) + QStringLiteral(" KB");
}

void FatHariciPdfKarti::ac() {
    try {
        QString yol = yol_;
        // The path may be just a made-up name from ciz, or a file deleted since the load; either
        // way the bytes held by the card take its place.
        if (yol.isEmpty() || !QFileInfo(yol).isFile()) {
            QString ad = QFileInfo(yol_).fileName();
            // Only ASCII letters, digits, dot, underscore and hyphen stay in the file name:
            // "Fatura 12ş.pdf" becomes "Fatura-12-.pdf".
            for (QChar &c : ad)
                if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                      c == u'.' || c == u'_' || c == u'-'))
                    c = u'-';
            const FatBelge belge{
                id_,     QStringLiteral("pdf"), ad.isEmpty() ? QStringLiteral("fatura.pdf") : ad, {}, {},
                baytlar_};
            yol = fatDiskYolu(oturum_, belge);
        }
        // A false result and an exception from the steps above end in the same notice. The catch
        // also keeps exceptions from passing through Qt's event handling, as ac runs from a
        // button.
        if (fatKabukProvider(oturum_).ac(yol))
            return;
    } catch (...) {
    }
    dpxBildirim(this, QStringLiteral("PDF açılamadı"), {.hata = true});
}

// ---- the area ----

FatPdfAlani::FatPdfAlani(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ayar_(std::move(ayar)), zamanlayici_(new QTimer(this)) {
    // One plan gives one load; without this the timer would fetch again at each interval.
    zamanlayici_->setSingleShot(true);
    zamanlayici_->setTimerType(Qt::PreciseTimer);
    connect(zamanlayici_, &QTimer::timeout, this, &FatPdfAlani::getir);
    dizi_ = dpxDikeyDuzen(this);
    // Planned before drawing: gorunum counts the active timer as loading, so the spinner shows at
    // once and not the fetch button for the length of the delay.
    if (ayar_.otomatikYukle)
        planla();
    ciz();
}

FatPdfAlani::~FatPdfAlani() {
    // Ends the request as well as the timer. A coroutine still waiting finds its QPointer null and
    // leaves.
    iptalEt();
}

bool FatPdfAlani::bekliyor() const {
    return zamanlayici_->isActive();
}

void FatPdfAlani::planla() {
    // Starting a running timer begins the delay again, so quick changes of invoice end in one
    // load, for the last of them.
    zamanlayici_->start(ayar_.gecikme);
}

// Ends only the timer and the request. A caller that lives on must also raise nesil_ and clear
// yukleniyor_, as girdileriAyarla and belgeVer do.
void FatPdfAlani::iptalEt() {
    zamanlayici_->stop();
    if (iptal_)
        iptal_->iptalEt();
    iptal_.reset();
}

void FatPdfAlani::girdileriAyarla(qint64 id, const QString &anahtar, const QString &faturaNo,
                                  bool otomatikYukle, bool belgeVar) {
    ayar_.faturaNo = faturaNo;
    ayar_.otomatikYukle = otomatikYukle;
    ayar_.belgeVar = belgeVar;
    // The same invoice and key keep the document, the error and a running load; the view is just
    // drawn again, as belgeVar may have changed.
    if (id == ayar_.id && anahtar == ayar_.anahtar) {
        ciz();
        return;
    }
    ayar_.id = id;
    ayar_.anahtar = anahtar;
    iptalEt();
    // Cancelling is not enough: an answer that had already arrived could still be delivered, and
    // the new number makes yukle drop it.
    ++nesil_;
    belge_.reset();
    hata_ = nullptr;
    yukleniyor_ = false;
    if (ayar_.otomatikYukle)
        planla();
    ciz();
}

void FatPdfAlani::getir() {
    // A click during the delay loads at once, and the stopped timer cannot start a second load
    // after it.
    zamanlayici_->stop();
    if (iptal_)
        iptal_->iptalEt();
    const int nesil = ++nesil_;
    // Each load gets its own handle, since the previous one may already be cancelled.
    iptal_ = HttpIptal::yeni();
    yukleniyor_ = true;
    hata_ = nullptr;
    ciz();
    yukle(QPointer<FatPdfAlani>(this), nesil, iptal_);
}

void FatPdfAlani::belgeVer(const FatBelge &belge) {
    // A document already shown stays, so handing over the same one twice does not rebuild the
    // card. ayar_.yuklendi is not called from here, only after the area's own load.
    if (!belge.pdf() || belge.id != ayar_.id || belge_)
        return;
    iptalEt();
    ++nesil_;
    yukleniyor_ = false;
    hata_ = nullptr;
    belge_ = belge;
    ciz();
}

void FatPdfAlani::yukle(QPointer<FatPdfAlani> alan, int nesil, std::shared_ptr<HttpIptal> iptal) {
    // Copied before the wait; the area may go meanwhile.
    const qint64 id = alan->ayar_.id;
    const QString anahtar = alan->ayar_.anahtar, no = alan->ayar_.faturaNo;
    FatBelgeServisi &servis = fatBelgeServisiProvider(alan->oturum_);
    // The lambda captures nothing on purpose: it is a temporary, gone when this statement ends,
    // while the coroutine goes on. Parameters are kept in the coroutine's own frame, so all it
    // needs after the wait comes in through them.
    [](QPointer<FatPdfAlani> alan, int nesil, std::shared_ptr<HttpIptal> iptal,
       QCoro::Task<FatBelge> is) -> QCoro::Task<> {
        std::optional<FatBelge> belge;
        std::exception_ptr hata;
        try {
            belge.emplace(co_await std::move(is));
        } catch (...) {
            hata = std::current_exception();
        }
        // The null check must come first, as the rest reads the area. With two quick calls of
        // getir the first load carries 1 while nesil_ is 2, so its result is dropped, success or
        // failure. A failure caused by cancelling is not shown as an error.
        if (!alan || alan->nesil_ != nesil || (hata && iptal->iptalEdildi()))
            co_return;
        alan->yukleniyor_ = false;
        alan->iptal_.reset();
        if (belge) {
            alan->belge_ = std::move(belge);
            alan->ciz();
            if (alan->ayar_.yuklendi) {
                // Called through a copy, so the function object lasts until the call ends even if
                // the callback removes the area or changes its settings.
                const auto yuklendi = alan->ayar_.yuklendi;
                yuklendi(*alan->belge_);
            }
        } else {
            alan->hata_ = hata;
            alan->ciz();
        }
    }(alan, nesil, iptal, servis.getir(id, QStringLiteral("pdf"), anahtar, no, iptal));
}

// The order decides: a loaded document wins over a running reload, and loading wins over an error.
// The last two views appear only when nothing is loaded, running or failed.
FatPdfAlani::Gorunum FatPdfAlani::gorunum() const {
    if (belge_)
        return Gorunum::belge;
    if (yukleniyor_ || (zamanlayici_->isActive() && !hata_))
        return Gorunum::yukleniyor;
    if (hata_)
        return Gorunum::hata;
    if (!ayar_.belgeVar)
        return Gorunum::belgeYok;
    return Gorunum::getirilebilir;
}

void FatPdfAlani::ciz() {
    // ciz may run from a click on a button inside the old content, so that widget is not deleted
    // on the spot: it is hidden now and deleted once control is back in the event loop.
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    switch (gorunum()) {
    case Gorunum::belge: {
        // Without a stored path a name is made up: id 42 with key "abc" gives "fatura-42-abc.pdf".
        // The card takes the name of its copy from this.
        const QString yol = !belge_->yol.isEmpty() ? belge_->yol
                                                   : QStringLiteral("fatura-") + QString::number(ayar_.id) +
                                                         u'-' + ayar_.anahtar + QStringLiteral(".pdf");
        icerik_ = fatPdfGoruntuleyiciProvider(oturum_).olustur(oturum_, ayar_.id, belge_->baytlar, yol, this);
        break;
    }
    case Gorunum::yukleniyor:
        icerik_ = orta(this, [](QVBoxLayout *d, QWidget *ic) {
            d->addWidget(ortali(new DpxDonenSimge(16, mavi600), ic));
            d->addWidget(yazi(QStringLiteral("Belge alınıyor…"), 12, QFont::Normal, gri500, ic));
        });
        break;
    case Gorunum::hata:
        icerik_ = hataGorunumu(this);
        break;
    case Gorunum::belgeYok:
        icerik_ = orta(this, [](QVBoxLayout *d, QWidget *ic) {
            d->addWidget(
                ortali(new IkonEtiketi(Ikon{0xf15b, IkonStili::Cizgi}, 26, QColor::fromRgba(gri400)), ic));
            d->addWidget(yazi(QStringLiteral("Bu faturanın belgesi yok."), 12, QFont::Normal, gri500, ic));
        });
        break;
    case Gorunum::getirilebilir:
        icerik_ = orta(this, [this](QVBoxLayout *d, QWidget *ic) {
            d->addWidget(ortali(new IkonEtiketi(Ikon{0xf019}, 24, QColor::fromRgba(gri400)), ic));
            d->addWidget(yazi(QStringLiteral("Belge sunucu önbelleğinde yok; entegratörden alınır."), 12,
                              QFont::Normal, gri500, ic));
            // The local button hides the method of the same name, hence this->getir(). The
            // callback may hold this because the button is a descendant of the area.
            auto *getir = dugme(
                QStringLiteral("Belgeyi getir"), Ikon{0xf019}, [this] { this->getir(); }, true);
            getir->setObjectName(QStringLiteral("fat-pdf-getir"));
            d->addWidget(ortali(getir, ic));
        });
        break;
    }
    dizi_->addWidget(icerik_);
}

QWidget *FatPdfAlani::hataGorunumu(QWidget *ust) {
    const FatHata h = FatHata::den(hata_);
    return orta(ust, [this, h](QVBoxLayout *d, QWidget *ic) {
        // A missing document or an inactive service is a state rather than a fault, so its icon is
        // grey and not red.
        const bool gri = h.belgeYok() || h.etkinDegil();
        d->addWidget(ortali(new IkonEtiketi(h.belgeYok() ? Ikon{0xf15b, IkonStili::Cizgi} : Ikon{0xf06a}, 26,
                                            QColor::fromRgba(gri ? gri400 : kirmizi600)),
                            ic));
        d->addWidget(yazi(h.message(), 12, QFont::Normal, gri700, ic));
        auto *satir = new QWidget(ic);
        auto *s = dpxYatayDuzen(satir, 8);
        s->addStretch(1);
        // The label is in capitals and the request in small letters: "xml" shows "XML indir" and
        // asks for "xml". Qt converts case without regard to the locale, so a Turkish system does
        // not turn "i" into "İ" here.
        for (const QString &f : h.alternatifler())
            s->addWidget(dugme(f.toUpper() + QStringLiteral(" indir"), Ikon{0xf019},
                               [this, f] { alternatifIndir(f.toLower()); }));
        // Copied, so the web button opens the invoice that failed without reading the area at
        // click time.
        const qint64 id = ayar_.id;
        if (h.webdeAcilir())
            s->addWidget(dugme(QStringLiteral("Web panelinde aç"), Ikon{0xf35d},
                               [id] { fatWebdeAc(fatWebDetayYolu(id)); }));
        else if (h.kod() == 424)
            s->addWidget(dugme(QStringLiteral("E-Fatura ayarları"), Ikon{0xf013},
                               [] { fatWebdeAc(QStringLiteral("/ayarlar/e-fatura")); }));
        // Retrying is offered only where the same request may end differently; a refusal with 403
        // or a case sent to the web panel gets no such button. A 424 outside these cases shows the
        // settings button and this one side by side.
        if (!h.belgeYok() && !h.etkinDegil() && h.kod() != 403 && !h.webdeAcilir()) {
            auto *tekrar = dugme(QStringLiteral("Tekrar dene"), Ikon{0xf2f9}, [this] { getir(); });
            tekrar->setObjectName(QStringLiteral("fat-pdf-tekrar"));
            s->addWidget(tekrar);
        }
        s->addStretch(1);
        d->addWidget(satir);
    });
}

// Separate from the area's own load: it takes no cancel handle and leaves nesil_ alone, so a
// change of invoice does not stop it. The result goes to fatBelgeKaydet and is not shown in the
// area.
void FatPdfAlani::alternatifIndir(const QString &format) {
    QPointer<FatPdfAlani> ben(this);
    const qint64 id = ayar_.id;
    FatBelgeServisi &servis = fatBelgeServisiProvider(oturum_);
    [](QPointer<FatPdfAlani> ben, Kapsayici *oturum, QCoro::Task<FatBelge> is) -> QCoro::Task<> {
        try {
            FatBelge belge = co_await std::move(is);
            // If the area went during the wait, the fetched document is dropped without a notice,
            // as there is no widget left to save from.
            if (ben)
                co_await fatBelgeKaydet(ben, *oturum, std::move(belge));
        } catch (...) {
            if (ben)
                dpxBildirim(ben, QStringLiteral("Belge alınamadı"),
                            {.alt = fatHataMetni(std::current_exception()), .hata = true});
        }
    }(ben, &oturum_, servis.getir(id, format, ayar_.anahtar, ayar_.faturaNo));
}

} // namespace tarvix
