/*
 * Shows the invoice home: an action row, a strip of invoices awaiting approval, figures, two
 * recent lists and a monthly chart. Every change of the watched options, summary, approval count
 * or refused rights leads to ciz, which has fatYonetimHali reduce options and summary to one state
 * and then shows either a status card or the content. To keep child state and avoid flicker, ciz
 * remembers what it last drew and rebuilds a part only when its input differs. The credit chip in
 * the action row watches its own provider and redraws itself.
 */
#include "app/ekranlar/fatura/fat_yonetim_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_grafik.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

const QString kBekleyenRotasi = QStringLiteral("/faturalar/gelen?approval_status=PENDING&all_months=1");
const QString kSinirliMetni =
    QStringLiteral("Yalnız fatura sayıları gösteriliyor; tutarlar, onay şeridi, son "
                   "faturalar ve grafik sunucu güncellenince görünür.");
constexpr int kYanYanaEsigi = 860;

// Empties a container but keeps its layout, which must exist. Widgets are hidden at once because
// deleteLater leaves them alive until the event loop runs, and they would otherwise stay painted
// under their replacements. The layout item belongs to the caller after takeAt, so it is deleted
// here.
void temizle(QWidget *w) {
    while (QLayoutItem *o = w->layout()->takeAt(0)) {
        if (o->widget()) {
            o->widget()->hide();
            o->widget()->deleteLater();
        }
        delete o;
    }
}

// One line of a recent list: the counterparty and the date · number at the left, the amount and
// the status at the right; a click opens the invoice when it has an id.
class SonSatir : public QWidget {
public:
    SonSatir(const FatKisaFatura &f, std::function<void()> ac, QWidget *ust)
        : QWidget(ust), ac_(std::move(ac)) {
        if (ac_)
            setCursor(Qt::PointingHandCursor);
        auto *dizi = dpxYatayDuzen(this, 10, {14, 8, 14, 8});
        auto *sol = new QVBoxLayout;
        sol->setSpacing(2);
        QLabel *taraf = fatYazi(QString(), 13, gri900, this, QFont::DemiBold, false);
        // Lets the layout make the label narrower than its text; otherwise a long name would widen
        // the row instead of being cut.
        taraf->setMinimumWidth(1);
        const QString ad = f.karsiTaraf.isEmpty() ? QStringLiteral("—") : f.karsiTaraf;
        taraf->setText(ad);
        // The tooltip also serves as the store of the full name: resizeEvent cuts from it each
        // time, since the label's own text may already be shortened and could not grow back.
        taraf->setToolTip(ad);
        taraf_ = taraf;
        sol->addWidget(taraf);
        sol->addWidget(fatYazi(crTarih(f.tarih) + QStringLiteral(" · ") +
                                   (f.faturaNo.isEmpty() ? QStringLiteral("—") : f.faturaNo),
                               11.5, gri500, this, QFont::Normal, false));
        dizi->addLayout(sol, 1);
        auto *sag = new QVBoxLayout;
        sag->setSpacing(3);
        // An amount of exactly zero is shown as a dash, without a currency sign.
        QLabel *tutar = fatYazi(f.tutar == 0 ? QStringLiteral("—")
                                             : crSayi(f.tutar, 2) + u' ' + paraSimgesi(f.paraBirimi),
                                13, gri900, this, QFont::DemiBold, false);
        tutar->setAlignment(Qt::AlignRight);
        sag->addWidget(tutar);
        sag->addWidget(new FatRozet(FatRozet::durum(f.durum), this), 0, Qt::AlignRight);
        dizi->addLayout(sag);
    }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        // The counterparty on one line, cut with an ellipsis.
        taraf_->setText(taraf_->fontMetrics().elidedText(taraf_->toolTip(), Qt::ElideRight, taraf_->width()));
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The release must fall inside the row, so dragging off it before letting go cancels the
        // click.
        if (ac_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
            // Opening an invoice can replace the screen and destroy this row with it. The local
            // copy keeps the function alive while it runs, and the return avoids touching the row
            // afterwards.
            const auto ac = ac_;
            ac();
            return;
        }
        QWidget::mouseReleaseEvent(olay);
    }

private:
    std::function<void()> ac_;
    QLabel *taraf_;
};

// The amber strip of incoming invoices awaiting approval.
class BekleyenSeridi : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(amber200), 1));
        p.setBrush(QColor(amber50));
        // The half-pixel inset centres the one-pixel pen on whole pixels, so the border stays
        // sharp and is not clipped at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

} // namespace

// Turns a server time into local "dd.MM.yyyy HH:mm". The first space becomes the T that ISO
// parsing expects, so "2025-03-04 09:05:00" reads as 04.03.2025 09:05. Text that cannot be parsed
// comes back trimmed but otherwise as sent, and empty text becomes a dash.
QString fatZamanMetni(const QString &metin) {
    const QString kirpik = metin.trimmed();
    QString iso = kirpik;
    if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
        iso[bosluk] = u'T';
    QDateTime z = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!z.isValid())
        z = QDateTime::fromString(iso, Qt::ISODate);
    if (!z.isValid())
        return kirpik.isEmpty() ? QStringLiteral("—") : kirpik;
    // A time with Z or an offset is moved to the local zone: 09:05Z shows as 12:05 on a machine at
    // UTC+3. A time without one is already taken as local and stays as it is.
    if (z.timeSpec() != Qt::LocalTime)
        z = z.toLocalTime();
    return z.toString(QStringLiteral("dd.MM.")) + QString::number(z.date().year()) +
           z.toString(QStringLiteral(" HH:mm"));
}

FatYonetimHali fatYonetimHali(const SaglayiciDurumu<FatSecenekler> &sec,
                              const SaglayiciDurumu<FatOzet> &ozet) {
    FatYonetimHali h;
    bool secenekHatasi = false;
    // A failure counts only when nothing is loading and no earlier value exists, so a failed
    // refresh leaves the old content up. Of the options' failures, "not enabled" gives the limited
    // view and 403 the error card. Any other one sets neither, and the page is drawn from the
    // summary with fallback web paths.
    if (sec.hata && !sec.yukleniyor && !sec.deger) {
        secenekHatasi = true;
        const FatHata f = FatHata::den(sec.hata);
        if (f.etkinDegil())
            h.sinirli = true;
        else if (f.kod() == 403)
            h.hata = sec.hata;
    }
    if (!secenekHatasi && sec.deger && sec.deger->surum < 1)
        h.sinirli = true;
    // The options' 403 takes precedence; the summary's failure is reported only when no error is
    // set yet.
    if (!h.hata && ozet.hata && !ozet.yukleniyor && !ozet.deger)
        h.hata = ozet.hata;
    if (ozet.deger && !ozet.deger->paraVar)
        h.sinirli = true;
    // Loading holds until there is a summary, and also while the options load for the first time.
    // Hence a state with neither an error nor loading has a summary value, which ciz relies on
    // when it dereferences it.
    h.yukleniyor = !h.hata && ((sec.yukleniyor && !sec.deger) || !ozet.deger);
    h.yenileniyor = ozet.yukleniyor && ozet.deger.has_value();
    const FatIzinler bos;
    const FatIzinler &ozetIzni = ozet.deger ? ozet.deger->izinler : bos;
    h.izinler = ozetIzni.ya(sec.deger ? sec.deger->izinler : bos);
    // The chip needs the full view, options of version 1 or later, and an integration that exists
    // and supports credits. Without options there is no chip, even when the summary is there.
    h.kontorCipi = !h.sinirli && !h.hata && sec.deger && sec.deger->surum >= 1 &&
                   sec.deger->entegrasyon.var && sec.deger->entegrasyon.kontorDestegi;
    return h;
}

// ---- the credit chip ----

FatKontorCipi::FatKontorCipi(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), izleme_(fatKontorProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("fat-kontor-cipi"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral(
            "QWidget#fat-kontor-cipi { background: %1; border: 1px solid %2; border-radius: 15px; }")
            .arg(Tema::stilRengi(amber50), Tema::stilRengi(amber200)));
    auto *dizi = dpxYatayDuzen(this, 6, {10, 2, 2, 2});
    simge_ = new IkonEtiketi(Ikon{0xf51e}, 12, QColor(amber700), this);
    dizi->addWidget(simge_);
    etiket_ = fatYazi(QString(), 12, amber800, this, QFont::DemiBold, false);
    dizi->addWidget(etiket_);
    // The buttons' action holds a guarded pointer, so a call that comes after the chip is gone
    // does nothing. The action row deletes and rebuilds the chip whenever its offer changes.
    QPointer<FatKontorCipi> ben(this);
    const auto yenile = [ben] {
        if (ben)
            ben->yenile();
    };
    yenile_ = new DpxDugme({.simge = Ikon{0xf2f9},
                            .eylem = yenile,
                            .ipucu = QStringLiteral("Yenile"),
                            .ic = QMargins(7, 5, 7, 5)});
    yenile_->setObjectName(QStringLiteral("fat-kontor-yenile"));
    dizi->addWidget(yenile_);
    hataDugmesi_ = new DpxDugme({.simge = Ikon{0xf51e}, .eylem = yenile, .ic = QMargins(7, 5, 7, 5)});
    hataDugmesi_->setObjectName(QStringLiteral("fat-kontor-hata"));
    dizi->addWidget(hataDugmesi_);
    // The signal reports later changes only, so the direct ciz call below draws the state the
    // provider already holds.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &FatKontorCipi::ciz);
    ciz();
}

FatKontorCipi::~FatKontorCipi() = default;

bool FatKontorCipi::hatali() const {
    const auto &d = izleme_.durum();
    // An error stops counting as soon as a new load starts, so a retry brings the normal chip back
    // while it runs.
    return d.hata && !d.yukleniyor;
}

// Three cases: no value yet gives the ellipsis, a value without a remaining count gives the dash,
// and otherwise the count is shown. A value kept during a refresh stays readable, as the loading
// flag is not consulted.
QString FatKontorCipi::etiket() const {
    const auto &d = izleme_.durum();
    if (!d.deger)
        return QStringLiteral("Kontör…");
    if (!d.deger->kalan)
        return QStringLiteral("Kontör: —");
    return QStringLiteral("Kontör: ") + crSayi(*d.deger->kalan, 0) + QStringLiteral(" kaldı");
}

QString FatKontorCipi::ipucu() const {
    const auto &d = izleme_.durum();
    if (hatali())
        return QStringLiteral("Kontör bilgisi alınamadı: ") + fatHataMetni(d.hata) +
               QStringLiteral("\nYeniden denemek için tıklayın (F5).");
    if (!d.deger)
        return QStringLiteral("Kontör bakiyesi alınıyor");
    const FatKontor &k = *d.deger;
    // Each line appears only when its part is known. The counts are optionals, so a total of 0 is
    // still listed, while a missing one is left out.
    QStringList satirlar;
    if (!k.etiket.isEmpty())
        satirlar << k.etiket;
    if (k.toplam)
        satirlar << QStringLiteral("Toplam ") + crSayi(*k.toplam, 0);
    if (k.kullanilan)
        satirlar << QStringLiteral("Kullanılan ") + crSayi(*k.kullanilan, 0);
    if (!k.sonKullanma.isEmpty())
        satirlar << QStringLiteral("Son kullanma ") + crTarih(k.sonKullanma);
    if (!k.guncelleme.isEmpty())
        satirlar << QStringLiteral("Güncelleme ") + fatZamanMetni(k.guncelleme) +
                        (k.onbellek ? QStringLiteral(" (önbellek)") : QString());
    return satirlar.join(u'\n');
}

// Swaps between two looks: icon, label and refresh button, or the error button alone. The pill's
// stylesheet is dropped on error so that the lone button stands without a frame, and the tooltip
// goes to whichever of the two is showing.
void FatKontorCipi::ciz() {
    const bool hata = hatali();
    const auto &d = izleme_.durum();
    simge_->setVisible(!hata);
    etiket_->setVisible(!hata);
    yenile_->setVisible(!hata);
    hataDugmesi_->setVisible(hata);
    etiket_->setText(etiket());
    yenile_->setEnabled(!d.yukleniyor);
    setToolTip(hata ? QString() : ipucu());
    hataDugmesi_->setToolTip(hata ? ipucu() : QString());
    setStyleSheet(hata ? QString()
                       : QStringLiteral("QWidget#fat-kontor-cipi { background: %1; border: 1px solid %2; "
                                        "border-radius: 15px; }")
                             .arg(Tema::stilRengi(amber50), Tema::stilRengi(amber200)));
    // bekliyor_ is set by a click on refresh and cleared by the first redraw that finds no load
    // running, so one click leads to at most one toast. Changes that come from elsewhere leave it
    // false and stay silent.
    if (bekliyor_ && !d.yukleniyor) {
        bekliyor_ = false;
        // The integrator was asked a moment ago: the server says how long to wait for the next.
        if (d.deger && d.deger->tazeleBekleSn > 0 && isVisible())
            dpxBildirim(window(), QStringLiteral("Kontör az önce güncellendi"),
                        {.alt = QString::number(d.deger->tazeleBekleSn) +
                                QStringLiteral(" sn sonra yeniden deneyin.")});
    }
}

QCoro::Task<> FatKontorCipi::yenile() {
    // The answer comes through the watched state; the toast follows it in ciz.
    bekliyor_ = true;
    // The flag is set before this call so that a change signalled during it already finds the flag
    // standing.
    fatKontorProvider(oturum_).yenileZorla();
    co_return;
}

// ---- the home ----

FatYonetimEkrani::FatYonetimEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), secenekler_(fatSeceneklerProvider(oturum).izle(0)),
      ozet_(fatOzetProvider(oturum).izle(0)), onaySayac_(fatOnaySayacProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("fatura-yonetim"));
    setFocusPolicy(Qt::StrongFocus);
    // The document folder's hourly sweep runs while invoice screens are built.
    fatBelgeBakimi(oturum).supurGerekirse();
    auto *dizi = dpxDikeyDuzen(this, 12, {20, 16, 20, 16});
    eylemler_ = new QWidget;
    auto *ed = new SarmaliDuzen(8, 6, false, eylemler_);
    ed->setContentsMargins(0, 0, 0, 0);
    ed->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    baslik_ =
        new FatModulBaslik(oturum, {.aktif = QStringLiteral("genel"),
                                    .aciklama = QStringLiteral("E-Fatura ve e-Arşiv faturalarınızın özeti."),
                                    .eylemler = {eylemler_}});
    dizi->addWidget(baslik_);

    govde_ = fatKaydirmaSutunu(this, dizi);
    govde_->setSpacing(14);
    QWidget *sutun = govde_->parentWidget();

    icerik_ = new QWidget(sutun);
    auto *ic = dpxDikeyDuzen(icerik_, 14);
    bant_ = new FatSinirliBandi(kSinirliMetni, QStringLiteral("/faturalar"), icerik_);
    ic->addWidget(bant_);
    auto *cubuk = dpxMesgulCizgisi(3, icerik_);
    cubuk_ = cubuk;
    ic->addWidget(cubuk_);
    seritYeri_ = new QWidget(icerik_);
    dpxDikeyDuzen(seritYeri_);
    ic->addWidget(seritYeri_);
    kpiYeri_ = new QWidget(icerik_);
    dpxDikeyDuzen(kpiYeri_);
    ic->addWidget(kpiYeri_);
    listeler_ = new QWidget(icerik_);
    // The width that decides the lists' arrangement is this container's own, so its resize events
    // are watched here and answered in eventFilter.
    listeler_->installEventFilter(this);
    ic->addWidget(listeler_);
    grafik_ = new FatAylikGrafik({}, icerik_);
    ic->addWidget(grafik_);
    ic->addStretch(1);
    govde_->addWidget(icerik_, 1);

    for (SaglayiciSinyali *s : {&secenekler_.sinyal(), &ozet_.sinyal(), &onaySayac_.sinyal()})
        connect(s, &SaglayiciSinyali::degisti, this, &FatYonetimEkrani::ciz);
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, &FatYonetimEkrani::ciz);
    ciz();
}

FatYonetimEkrani::~FatYonetimEkrani() = default;

// Before the options arrive the given fallback is returned, so the buttons have a path to open
// from the start. ciz passes an empty fallback instead, to notice when real paths come in.
QString FatYonetimEkrani::webYolu(const QString &anahtar, const QString &yedek) const {
    const auto &s = secenekler_.durum();
    return s.deger ? s.deger->webYolu(anahtar, yedek) : yedek;
}

void FatYonetimEkrani::tazele() {
    fatTazele(oturum_, true);
}

void FatYonetimEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Focus is taken once the show event is over, because keyPressEvent needs it to receive F5.
    // The timer is tied to this screen and is dropped if the screen goes first.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void FatYonetimEkrani::keyPressEvent(QKeyEvent *olay) {
    if (!fatF5Tazele(olay, [this] { tazele(); }))
        QWidget::keyPressEvent(olay);
}

bool FatYonetimEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    // The recent lists go side by side or one above the other by their own width.
    if (nesne == listeler_ && olay->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { listeleriYerlestir(); });
    return QWidget::eventFilter(nesne, olay);
}

QStringList FatYonetimEkrani::eylemEtiketleri() const {
    QStringList l;
    // Direct children only, which leaves out the credit chip's inner buttons. isHidden skips
    // buttons that temizle hid and that still await deletion, yet lists the live ones even when
    // the screen itself is not on display.
    for (DpxDugme *d : eylemler_->findChildren<DpxDugme *>(QString(), Qt::FindDirectChildrenOnly))
        if (!d->isHidden())
            l << d->etiket();
    return l;
}

QList<QStringList> FatYonetimEkrani::kpiler() const {
    QList<QStringList> l;
    for (FinKpi *k : kpiYeri_->findChildren<FinKpi *>())
        l << QStringList{k->gorunenBaslik(), k->ayar().deger, k->ayar().not_};
    return l;
}

void FatYonetimEkrani::eylemleriKur() {
    temizle(eylemler_);
    // temizle has just scheduled the old chip for deletion, so the pointer must not outlive it,
    // whether or not a new chip follows.
    kontor_ = nullptr;
    QLayout *d = eylemler_->layout();
    const FatYetki y = fatYetki(oturum_, hali_.izinler);
    if (hali_.kontorCipi) {
        kontor_ = new FatKontorCipi(oturum_, eylemler_);
        d->addWidget(kontor_);
    }
    const auto web = [this](const QString &etiket, QString yol) {
        auto *b = new DpxDugme({.etiket = etiket,
                                .simge = Ikon{0xf35d},
                                .eylem = [yol] { fatWebdeAc(yol); },
                                .ipucu = QStringLiteral("Web panelinde açılır")},
                               eylemler_);
        eylemler_->layout()->addWidget(b);
    };
    if (y.goruntule)
        web(QStringLiteral("Entegratörden çek"),
            webYolu(QStringLiteral("genel"), QStringLiteral("/faturalar")));
    if (y.yonetici) {
        web(QStringLiteral("Pazaryeri Fatura Ayarları"),
            webYolu(QStringLiteral("genel"), QStringLiteral("/faturalar")));
        web(QStringLiteral("Fatura Ayarları"),
            webYolu(QStringLiteral("ayarlar"), QStringLiteral("/ayarlar/e-fatura")));
    }
    if (y.kes) {
        // The action captures the session and not the screen, as going to another route may take
        // this screen away.
        Kapsayici *o = &oturum_;
        auto *b = new DpxDugme({.etiket = QStringLiteral("Fatura Oluştur"),
                                .simge = Ikon{0x2b},
                                .birincil = true,
                                .eylem =
                                    [o] {
                                        ekranaGit(*o, QStringLiteral("/faturalar/olustur"));
                                    }},
                               eylemler_);
        d->addWidget(b);
    }
    eylemler_->updateGeometry();
}

void FatYonetimEkrani::ciz() {
    hali_ = fatYonetimHali(secenekler_.durum(), ozet_.durum());
    baslik_->izinleriAyarla(hali_.izinler);
    // The action row is rebuilt only when what it offers changed: the credit chip keeps its state.
    const FatYetki yetki = fatYetki(oturum_, hali_.izinler);
    // The signature joins the chip flag and both web paths. Before the options arrive it is just
    // "0"; once they bring paths or a chip it differs, and the buttons are rebuilt with the new
    // targets. The rights are compared separately.
    const QString imza = QString::number(hali_.kontorCipi) + webYolu(QStringLiteral("genel"), {}) +
                         webYolu(QStringLiteral("ayarlar"), {});
    if (ilk_ || yetki != eylemYetkisi_ || imza != eylemImzasi_) {
        eylemYetkisi_ = yetki;
        eylemImzasi_ = imza;
        eylemleriKur();
    }
    ilk_ = false;

    if (hali_.hata || hali_.yukleniyor) {
        // The card stays while the same error object, or plain loading, is on show. Loading is
        // recorded as a null error, so going from loading to an error, or from one error to
        // another, builds a new card.
        if (!durumKarti_ || gosterilenHata_ != hali_.hata) {
            delete durumKarti_;
            durumKarti_ = hali_.hata ? new FatDurumKarti(
                                           hali_.hata, [this] { tazele(); },
                                           webYolu(QStringLiteral("genel"), QStringLiteral("/faturalar")))
                                     : new FatDurumKarti(nullptr, {}, QStringLiteral("/faturalar"));
            durumKarti_->setObjectName(QStringLiteral("fat-durum-karti"));
            govde_->insertWidget(0, durumKarti_, 1);
            gosterilenHata_ = hali_.hata;
        }
        icerik_->hide();
        durumKarti_->show();
        return;
    }
    if (durumKarti_) {
        durumKarti_->hide();
        durumKarti_->deleteLater();
        durumKarti_ = nullptr;
        gosterilenHata_ = nullptr;
    }
    icerik_->show();
    const FatOzet &o = *ozet_.durum().deger;
    const bool sinirli = hali_.sinirli;
    bant_->setVisible(sinirli);
    cubuk_->setVisible(hali_.yenileniyor);
    const auto &sayac = onaySayac_.durum();
    // A count that failed or has not arrived counts as 0, which gives the approval button its
    // plain label.
    const qint64 onay = sayac.deger && !sayac.hata ? *sayac.deger : 0;
    // The empty-layout test forces the first build: a summary equal to the default value would
    // otherwise look already drawn and leave the figures missing.
    const bool yeniOzet = gosterilen_ != o || oncekiSinirli_ != sinirli || kpiYeri_->layout()->count() == 0;
    if (yeniOzet || onay != gosterilenOnay_) {
        // Stored before seridiKur runs, since that reads the count from the field. A changed count
        // alone rebuilds the strip and leaves figures, lists and chart as they are.
        gosterilenOnay_ = onay;
        seridiKur(o);
    }
    if (yeniOzet) {
        kpileriKur(o);
        listeleriKur(o);
        // The chart starts at counts again when it comes back from the limited view.
        if (oncekiSinirli_ && !sinirli)
            grafik_->tutarGosterAyarla(false);
        grafik_->aylarAyarla(o.aylik);
        gosterilen_ = o;
        oncekiSinirli_ = sinirli;
    }
    // The condition matches the early return in seridiKur. Hiding the emptied container also
    // removes the gap the column's spacing would leave for it.
    seritYeri_->setVisible(!sinirli && o.bekleyenAdet > 0);
    listeler_->setVisible(!sinirli);
    grafik_->setVisible(!sinirli);
}

void FatYonetimEkrani::seridiKur(const FatOzet &o) {
    temizle(seritYeri_);
    if (o.bekleyenAdet < 1 || hali_.sinirli)
        return;
    auto *serit = new BekleyenSeridi(seritYeri_);
    serit->setObjectName(QStringLiteral("fat-bekleyen-seridi"));
    auto *dizi = dpxYatayDuzen(serit, 10, {14, 10, 10, 10});
    dizi->addWidget(new IkonEtiketi(Ikon{0xf017}, 14, QColor(amber700), serit));
    QString metin = QStringLiteral("<b>") + fatAdet(o.bekleyenAdet) +
                    QStringLiteral(" gelen fatura</b> Tarvix onayı bekliyor");
    if (!o.bekleyenTutar.isEmpty())
        metin += QStringLiteral(" — toplam <b>") + fatParaMetni(o.bekleyenTutar).toHtmlEscaped() +
                 QStringLiteral("</b>");
    metin += u'.';
    QLabel *l = fatYazi(QString(), 13, amber800, serit);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setText(metin);
    l->setObjectName(QStringLiteral("fat-bekleyen-metni"));
    dizi->addWidget(l, 1);
    Kapsayici *k = &oturum_;
    dizi->addWidget(new DpxDugme({.etiket = QStringLiteral("Görüntüle"),
                                  .eylem =
                                      [k] {
                                          ekranaGit(*k, kBekleyenRotasi);
                                      }},
                                 serit));
    const qint64 n = gosterilenOnay_;
    // A count of 3 gives "Onay Kutusu (3)"; 0 leaves the brackets out.
    auto *kutu = new DpxDugme({.etiket = n < 1 ? QStringLiteral("Onay Kutusu")
                                               : QStringLiteral("Onay Kutusu (") + QString::number(n) + u')',
                               .birincil = true,
                               .eylem =
                                   [k] {
                                       ekranaGit(*k, QStringLiteral("/fatura-onaylarim"));
                                   }},
                              serit);
    kutu->setObjectName(QStringLiteral("fat-onay-kutusu"));
    dizi->addWidget(kutu);
    seritYeri_->layout()->addWidget(serit);
}

void FatYonetimEkrani::kpileriKur(const FatOzet &o) {
    temizle(kpiYeri_);
    const bool s = hali_.sinirli;
    Kapsayici *k = &oturum_;
    // Builds a click action that holds its own copy of the route and the session pointer, so it
    // depends on neither this function's locals nor the screen.
    const auto git = [k](QString rota) {
        return [k, rota] {
            ekranaGit(*k, rota);
        };
    };
    const QString gelenAy = o.gelenAy.isEmpty() ? QStringLiteral("0,00 ₺") : fatParaMetni(o.gelenAy);
    const QString gidenAy = o.gidenAy.isEmpty() ? QStringLiteral("0,00 ₺") : fatParaMetni(o.gidenAy);
    // In the limited view the two invoice counts stay, while the amount and pending boxes show
    // dashes with a note. The pending box also gets an empty action there, so it leads nowhere.
    QList<QWidget *> kutular{
        new FinKpi({.simge = Ikon{0xf56d},
                    .ton = DpxRenk::mavi,
                    .baslik = QStringLiteral("Gelen fatura"),
                    .deger = fatAdet(o.gelenBuAy),
                    .not_ = QStringLiteral("Bu ay · toplam ") + fatAdet(o.gelenToplam),
                    .dokun = git(QStringLiteral("/faturalar/gelen"))}),
        new FinKpi({.simge = Ikon{0xf56e},
                    .ton = DpxRenk::yesil,
                    .baslik = QStringLiteral("Giden fatura"),
                    .deger = fatAdet(o.gidenBuAy),
                    .not_ = QStringLiteral("Bu ay · toplam ") + fatAdet(o.gidenToplam),
                    .dokun = git(QStringLiteral("/faturalar/giden"))}),
        new FinKpi(
            {.simge = Ikon{0xf3d1},
             .ton = DpxRenk::gri,
             .baslik = QStringLiteral("Bu ay tutar"),
             .deger = s ? QStringLiteral("—") : QStringLiteral("Gelen: ") + gelenAy,
             .not_ = s ? QStringLiteral("Para birimi başına tutarlar sunucu güncellenince")
                       : QStringLiteral("Giden: ") + gidenAy + QStringLiteral(" · iptal/reddedilen hariç")}),
        new FinKpi({.simge = Ikon{0xf017},
                    .ton = o.bekleyenAdet < 1 ? DpxRenk::gri : DpxRenk::amber,
                    .baslik = QStringLiteral("Onay bekleyen"),
                    .deger = s ? QStringLiteral("—") : fatAdet(o.bekleyenAdet),
                    .not_ = s ? QStringLiteral("Sunucu güncellenince")
                            : o.bekleyenAdet < 1
                                ? QStringLiteral("Bekleyen fatura yok")
                                : fatParaMetni(o.bekleyenTutar, QStringLiteral("İşlem gerekiyor")),
                    .dokun = s ? std::function<void()>() : git(kBekleyenRotasi)}),
    };
    auto *sira = new FinKpiSirasi(kutular, 220, kpiYeri_);
    sira->setObjectName(QStringLiteral("fat-kpiler"));
    kpiYeri_->layout()->addWidget(sira);
}

QWidget *FatYonetimEkrani::sonListe(const QString &baslik, const QString &bos, const QString &rota,
                                    const QList<FatKisaFatura> &faturalar) {
    Kapsayici *k = &oturum_;
    auto *tumu = new DpxBaglanti(QStringLiteral("Tümü →"), [k, rota] { ekranaGit(*k, rota); });
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 0, {0, 4, 0, 6});
    if (faturalar.isEmpty()) {
        QLabel *l = fatYazi(bos, 12.5, gri400, govde, QFont::Normal, false);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumHeight(90);
        dizi->addWidget(l);
    }
    // Shows at most five rows, with a separator before each but the first: five invoices give four
    // lines. An empty list skips the loop and keeps the message above.
    for (qsizetype i = 0; i < std::min<qsizetype>(5, faturalar.size()); ++i) {
        if (i > 0) {
            auto *cizgi = new QFrame(govde);
            cizgi->setFixedHeight(1);
            cizgi->setStyleSheet(
                QStringLiteral("background: %1; border: none;").arg(Tema::stilRengi(gri100)));
            dizi->addWidget(cizgi);
        }
        const FatKisaFatura &f = faturalar[i];
        std::function<void()> ac;
        // A row without a valid id keeps an empty action, which SonSatir takes as not clickable.
        // The id is copied into the action because f refers into a list that the row may outlive.
        if (f.id >= 1)
            ac = [k, id = f.id] {
                fatDetayaGit(*k, id, QStringLiteral("/faturalar"));
            };
        dizi->addWidget(new SonSatir(f, std::move(ac), govde));
    }
    dizi->addStretch(1);
    return new DpxKart(new DpxKartBasligi(Ikon{0xf15c}, QColor(mavi600), baslik, {}, tumu), govde);
}

void FatYonetimEkrani::listeleriKur(const FatOzet &o) {
    // Deleting the layout leaves its widgets alive, so the old cards are removed separately below.
    // With no layout in place, listeleriYerlestir cannot take its early return and must arrange
    // the new cards.
    delete listeler_->layout();
    for (QWidget *w : listeler_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        w->hide();
        w->deleteLater();
    }
    sonGelen_ =
        sonListe(QStringLiteral("Son gelen · onay bekleyen"),
                 QStringLiteral("Onay bekleyen gelen fatura yok."), kBekleyenRotasi, o.sonBekleyenGelen);
    sonGelen_->setObjectName(QStringLiteral("fat-son-gelen"));
    sonGiden_ = sonListe(QStringLiteral("Son giden"), QStringLiteral("Henüz giden fatura yok."),
                         QStringLiteral("/faturalar/giden"), o.sonGiden);
    sonGiden_->setObjectName(QStringLiteral("fat-son-giden"));
    sonGelen_->setParent(listeler_);
    sonGiden_->setParent(listeler_);
    yanYana_ = !yanYana_; // the next call lays them out afresh
    listeleriYerlestir();
}

void FatYonetimEkrani::listeleriYerlestir() {
    if (!sonGelen_ || !sonGiden_)
        return;
    // Before the container has a real width, the screen's own is used less 40, the 20 pixel
    // margins at its left and right.
    const int genislik = listeler_->width() > 1 ? listeler_->width() : width() - 40;
    // The threshold is inclusive: 860 pixels puts the lists side by side, 859 stacks them.
    const bool yanYana = genislik >= kYanYanaEsigi;
    if (listeler_->layout() && yanYana == yanYana_)
        return;
    yanYana_ = yanYana;
    // A widget holds one layout at a time, so the old one has to go before the new one is
    // installed through its constructor. The cards survive this as children of listeler_.
    delete listeler_->layout();
    QBoxLayout *dizi = yanYana ? static_cast<QBoxLayout *>(new QHBoxLayout(listeler_))
                               : static_cast<QBoxLayout *>(new QVBoxLayout(listeler_));
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(14);
    // Equal stretch gives both cards the same share of the spare room in either direction.
    dizi->addWidget(sonGelen_, 1);
    dizi->addWidget(sonGiden_, 1);
    // setParent hides a widget, so new cards need an explicit show after they are placed.
    sonGelen_->show();
    sonGiden_->show();
}

} // namespace tarvix
