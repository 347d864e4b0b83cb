/*
 * Keeps one screen in step with four sources: the quote, its send data, the send flow and the
 * permission refusals. Each of them marks the right panel stale and calls yenile, which shows a
 * status card until a quote value exists, then builds the page once and refreshes its parts. The
 * left panel lives as long as the page, while the header and the right panel are replaced by new
 * widgets. User actions travel the other way, through callbacks into the flow, whose change signal
 * leads back to yenile. Edits in the form take a shorter path through kapiyiGuncelle.
 */
#include "app/ekranlar/teklif/gonder/teklif_gonderim_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_parcalari.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_sag_panel.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_sol_panel.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_durum_yigini.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_yardim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

TeklifGonderimEkrani::TeklifGonderimEkrani(Kapsayici &oturum, qint64 belgeId, QWidget *ust)
    : TeklifGonderimEkrani(oturum, belgeId, TklGonderimSorulari::varsayilan(), ust) {}

// The flow is created as a child of this widget and so ends with it. The clock is a function, read
// again at each build of the right panel, so the panel's idea of now moves on with every rebuild.
TeklifGonderimEkrani::TeklifGonderimEkrani(Kapsayici &oturum, qint64 belgeId, TklGonderimSorulari sorular,
                                           QWidget *ust)
    : QWidget(ust), oturum_(oturum), belgeId_(belgeId),
      akis_(new TeklifGonderimAkisi(oturum, belgeId, std::move(sorular), this)),
      simdi_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("TeklifGonderimEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    akis_->baglamKoy(this);
    auto *dizi = dpxDikeyDuzen(this);
    yigin_ = new TklDurumYigini(this);
    dizi->addWidget(yigin_);

    // Both watches must be in place before the connects below and before the first yenile, which
    // reads their states.
    detay_ = teklifDetayProvider(oturum_).izle(belgeId_);
    veri_ = teklifGonderimProvider(oturum_).izle(belgeId_);
    // Every source sets sagKirli_ before calling yenile, because sagiKur skips its work while the
    // flag is down. A handler that only called yenile would leave the right panel showing old
    // data.
    connect(&detay_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        sagKirli_ = true;
        yenile();
    });
    connect(&veri_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        sagKirli_ = true;
        yenile();
    });
    connect(akis_, &TeklifGonderimAkisi::degisti, this, [this] {
        sagKirli_ = true;
        yenile();
    });
    connect(&yetkiReddiProvider(oturum_), &YetkiReddi::degisti, this, [this] {
        sagKirli_ = true;
        yenile();
    });
    // Starts the reload and the check together, without waiting for either. A QCoro task runs from
    // the call on and goes on after its Task object is dropped, so the local variable only
    // silences the unused-result warning.
    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] {
        tklTazele(oturum_);
        QCoro::Task<> is = akis_->kontrolEt();
        Q_UNUSED(is);
    });
    // The first check after the first frame.
    QTimer::singleShot(0, this, [this] {
        QCoro::Task<> is = akis_->kontrolEt();
        Q_UNUSED(is);
    });
    // The signals report later changes only, so a quote that is already loaded, or the waiting
    // state, has to be drawn by this direct call.
    yenile();
}

TeklifGonderimEkrani::~TeklifGonderimEkrani() = default;

void TeklifGonderimEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Focus is taken on the first show only; when the screen is hidden and shown again, this code
    // leaves the focus alone.
    if (!gosterildi_) {
        gosterildi_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

// False until sayfayiKur has made the columns.
bool TeklifGonderimEkrani::yanYana() const {
    return sutunlar_ && sutunlar_->yanYana();
}

// Without a quote there are no permissions or status to judge by, so the gate is closed and gives
// no reason. Otherwise the flow decides from the permissions, the status code and its own state.
TeklifGonderimKapisi TeklifGonderimEkrani::kapi() const {
    const auto &d = detay_.durum().deger;
    if (!d)
        return {.gonderimAcik = false, .engelNedeni = {}, .kapiBilgisi = {}};
    return akis_->kapi(tklIzinler(oturum_, d->izinler), d->durumKod);
}

void TeklifGonderimEkrani::arsivAc(const TeklifArsivDosyasi &dosya) {
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum_);
    // The loader gets the id by value, not the reference to dosya, because it may run after the
    // caller's record is gone. For id 7 and file a.pdf the name passed for the copy is
    // arsiv-7-a.pdf.
    const qint64 id = dosya.id;
    std::function<QCoro::Task<QByteArray>()> yukle = [istemci, id] {
        return istemci->arsivPdf(id);
    };
    // The server's file name only names the temporary copy, which keeps letters, digits and
    // ".", "_", "-" of it.
    tklPdfPenceresi(this, oturum_, QStringLiteral("arsiv-%1-").arg(id) + dosya.dosyaAdi, dosya.dosyaAdi,
                    std::move(yukle));
}

// Runs once, from the first yenile that finds a quote. sol_, sagYeri_ and sutunlar_ stay null
// until then, which is why the methods reachable earlier test for it.
void TeklifGonderimEkrani::sayfayiKur() {
    sayfa_ = dpxDikeyKaydirma(yigin_);
    sayfa_->setObjectName(QStringLiteral("tk-gonder-sayfa"));
    // A list that grows past the window never narrows the columns under the pointer.
    sayfa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *icerik = new QWidget;
    auto *dizi = dpxDikeyDuzen(icerik, 12, {16, 14, 16, 16});
    baslikYeri_ = dpxDikeyDuzen();
    dizi->addLayout(baslikYeri_);

    // The callbacks are stored in the panel and hold the screen weakly: ben turns null when the
    // screen is destroyed, and a late call then does nothing.
    QPointer<TeklifGonderimEkrani> ben(this);
    sol_ = new TklGonderimSolPaneli(akis_,
                                    {.formDegisti =
                                         [ben] {
                                             if (ben)
                                                 ben->kapiyiGuncelle();
                                         },
                                     .ana =
                                         [ben] {
                                             if (!ben)
                                                 return;
                                             QCoro::Task<> is = ben->akis_->anaDugme();
                                             Q_UNUSED(is);
                                         },
                                     .yenidenGonder =
                                         [ben] {
                                             if (!ben)
                                                 return;
                                             // The history is read at the click, not when the
                                             // panel is built, since this panel outlives many
                                             // reloads. If the send data has not loaded, the flow
                                             // gets an empty list.
                                             const auto &v = ben->veri_.durum().deger;
                                             QCoro::Task<> is = ben->akis_->yenidenGonder(
                                                 v ? v->gecmis : QList<TeklifGonderimKaydi>());
                                             Q_UNUSED(is);
                                         },
                                     .waOnayla =
                                         [ben] {
                                             if (!ben)
                                                 return;
                                             QCoro::Task<> is = ben->akis_->waOnayla();
                                             Q_UNUSED(is);
                                         },
                                     .kopyala =
                                         [ben](const QString &metin) {
                                             if (ben)
                                                 tklKopyala(ben, metin);
                                         }},
                                    nullptr);
    // The card stands at the top of its column, however tall the lists beside it grow.
    auto *solKart = new QWidget;
    auto *solDizi = dpxDikeyDuzen(solKart);
    solDizi->addWidget(new DpxKart(sol_));
    solDizi->addStretch(1);
    auto *sagKap = new QWidget;
    sagYeri_ = dpxDikeyDuzen(sagKap, -1, {14, 0, 0, 0});
    sutunlar_ = new DpxIkiSutun({.ana = solKart,
                                 .yan = sagKap,
                                 .esik = kGenisEsik,
                                 .yanPayi = 0.4,
                                 .yanEnAz = 0,
                                 .yanEnCok = QWIDGETSIZE_MAX,
                                 .dar = DpxIkiSutun::Dar::alta},
                                icerik);
    sutunlar_->setObjectName(QStringLiteral("tk-gonder-sutunlar"));
    // Side by side the right column keeps 14 px to its left and none above; stacked it keeps 12 px
    // above and none to its left.
    connect(sutunlar_, &DpxIkiSutun::yerlesimDegisti, this,
            [this](bool yan) { sagYeri_->setContentsMargins(yan ? 14 : 0, yan ? 0 : 12, 0, 0); });
    // The signal tells only of later changes, so the margins of the starting layout are set by
    // hand.
    sagYeri_->setContentsMargins(sutunlar_->yanYana() ? 14 : 0, sutunlar_->yanYana() ? 0 : 12, 0, 0);
    dizi->addWidget(sutunlar_);
    dizi->addStretch(1);
    sayfa_->setWidget(icerik);
    yigin_->addWidget(sayfa_);
}

// The path for form edits: it refreshes the left panel and leaves the header and, as a rule, the
// right panel alone. sol_ is still null if the panel reports a change from inside its own
// constructor, hence the first test.
void TeklifGonderimEkrani::kapiyiGuncelle() {
    if (!sol_)
        return;
    const TeklifGonderimKapisi k = kapi();
    const auto &v = veri_.durum().deger;
    sol_->yenile(k, akis_->mukerrerMetni(v ? &*v : nullptr));
    // The history's resend buttons follow the gate.
    if (k.gonderimAcik != sonKapiAcik_) {
        sagKirli_ = true;
        sagiKur();
    }
}

// Replaces the right panel if it is stale. Without a quote the flag stays up, so the work is done
// once the quote arrives. The page must exist, because the new panel goes into sagYeri_.
void TeklifGonderimEkrani::sagiKur() {
    const auto &d = detay_.durum().deger;
    if (!sagKirli_ || !d)
        return;
    sagKirli_ = false;
    const TeklifGonderimKapisi k = kapi();
    sonKapiAcik_ = k.gonderimAcik;
    const auto &vd = veri_.durum();
    const TeklifIzinleri izinler = tklIzinler(oturum_, d->izinler);
    QPointer<TeklifGonderimEkrani> ben(this);
    TeklifGonderimAkisi *a = akis_;
    Kapsayici *oturum = &oturum_;
    // The check and send data are handed over as pointers into values that the flow and the
    // provider own, with null for not there yet. The panel is a picture of this moment: it is not
    // updated in place but built anew after a change.
    TklSagPanelGirdisi g{.belgeId = belgeId_,
                         .kontrol = akis_->kontrol() ? &*akis_->kontrol() : nullptr,
                         .kontrolHatasi = akis_->kontrolHatasi(),
                         .kontrolSuruyor = akis_->kontrolSuruyor(),
                         .veri = vd.deger ? &*vd.deger : nullptr,
                         .veriYukleniyor = vd.yukleniyor,
                         .veriHatasi = vd.hata,
                         .izinler = izinler,
                         .kapiAcik = k.gonderimAcik,
                         .arsivleniyor = akis_->arsivleniyor(),
                         .iptalEdiliyor = [a](qint64 id) { return a->iptalEdiliyor(id); },
                         .simdi = simdi_(),
                         .kontrolEt =
                             [a] {
                                 QCoro::Task<> is = a->kontrolEt();
                                 Q_UNUSED(is);
                             },
                         .yeniden = [oturum] { tklTazele(*oturum); },
                         .arsivle =
                             [a] {
                                 QCoro::Task<> is = a->arsivle();
                                 Q_UNUSED(is);
                             },
                         .arsivAc =
                             [ben](const TeklifArsivDosyasi &dosya) {
                                 if (ben)
                                     ben->arsivAc(dosya);
                             },
                         .kopyala =
                             [ben](const QString &metin) {
                                 if (ben)
                                     tklKopyala(ben, metin);
                             },
                         .linkIptal =
                             [a](qint64 id) {
                                 QCoro::Task<> is = a->linkIptal(id);
                                 Q_UNUSED(is);
                             },
                         .waOnayla =
                             [a](const TeklifGonderimKaydi &kayit) {
                                 QCoro::Task<> is = a->waOnayla(kayit.id);
                                 Q_UNUSED(is);
                             },
                         .yenidenGonder =
                             [ben](const TeklifGonderimKaydi &kayit) {
                                 if (!ben)
                                     return;
                                 const auto &v = ben->veri_.durum().deger;
                                 QCoro::Task<> is = ben->akis_->kayittanYenidenGonder(
                                     kayit, v ? v->gecmis : QList<TeklifGonderimKaydi>());
                                 Q_UNUSED(is);
                             }};
    // The new panel goes in before the old one leaves, so the page keeps its height and scroll.
    QWidget *yeni = tklGonderimSagPaneli(g, nullptr);
    sagYeri_->addWidget(yeni);
    if (sag_) {
        sagYeri_->removeWidget(sag_);
        // The rebuild may have been set off by a button inside the old panel, whose handler is
        // still running, so the panel must not be deleted here. deleteLater waits for the event
        // loop, and hiding it keeps both panels from being seen together until then.
        sag_->hide();
        sag_->deleteLater();
    }
    sag_ = yeni;
}

// Filling the form can raise signals that lead back here. The nested call returns at once, but its
// handler has already set sagKirli_, so the running pass still rebuilds the right panel when it
// reaches sagiKur.
void TeklifGonderimEkrani::yenile() {
    if (yenileniyor_)
        return;
    yenileniyor_ = true;
    const auto &dd = detay_.durum();
    // Only a missing value brings up the status card. When a reload is running or has failed but
    // the last value is kept, the page stays and so does the text being typed.
    if (!dd.deger) {
        // An error is held back while a new load runs, so a retry shows the waiting state instead
        // of the previous failure.
        const std::exception_ptr hata = dd.yukleniyor ? nullptr : dd.hata;
        yigin_->durumGoster(hata, [this, hata]() -> QWidget * {
            Kapsayici *oturum = &oturum_;
            auto *kart = new TklDurumKarti(
                hata, [oturum] { tklTazele(*oturum); }, QStringLiteral("/teklif/gonder?id=%1").arg(belgeId_));
            kart->setObjectName(QStringLiteral("tk-gonder-durum"));
            return kart;
        });
        // This early exit must lower the guard too, or every later refresh would return at the
        // top.
        yenileniyor_ = false;
        return;
    }
    const TeklifDetay &d = *dd.deger;
    if (!sayfa_)
        sayfayiKur();
    yigin_->setCurrentWidget(sayfa_);
    const auto &v = veri_.durum().deger;
    // Comparing doldu before and after finds the pass in which the defaults went in, and the left
    // panel takes the texts over only then. Doing so on every refresh would disturb fields the
    // user is editing.
    const bool once = akis_->doldu();
    akis_->varsayilanlariDoldur(&d, v ? &*v : nullptr);
    if (!once && akis_->doldu())
        sol_->metinleriAl();
    // The header is made again only when what it shows changed.
    const QString imza = d.belge.gorunenNo() + u'|' + QString::number(d.belge.revizyonNo()) + u'|' +
                         d.durumEtiket + u'|' + QString::number(d.durumRenk) + u'|' +
                         QString::number(d.belge.kilit()) + u'|' + d.belge.unvan() + u'|' +
                         (d.yeniSurum ? QString::number(d.yeniSurum->id) : QString()) + u'|' +
                         (d.yeniSurum ? d.yeniSurum->no : QString());
    // baslikImzasi_ starts empty while imza has at least its separators, so the first pass always
    // builds the header. Anything new the header comes to show must be added to imza, or its
    // changes will not appear.
    if (imza != baslikImzasi_) {
        baslikImzasi_ = imza;
        for (QWidget *w : {baslik_, yeniSurum_})
            if (w) {
                baslikYeri_->removeWidget(w);
                w->hide();
                w->deleteLater();
            }
        // Cleared because the notice is not always made again; a stale pointer would be removed
        // and deleted a second time at the next header change.
        yeniSurum_ = nullptr;
        baslik_ = tklGonderimBasligi(oturum_, d);
        baslikYeri_->addWidget(baslik_);
        if (d.yeniSurum && d.yeniSurum->id > 0) {
            // The id is copied because d refers to the provider's current value, which a reload
            // can replace before the button is pressed.
            const qint64 yeniId = d.yeniSurum->id;
            // A newer revision without a number is named by its id, for example #42.
            const QString no = d.yeniSurum->no.isEmpty() ? u'#' + QString::number(yeniId) : d.yeniSurum->no;
            Kapsayici *oturum = &oturum_;
            auto *git =
                new DpxDugme({.etiket = QStringLiteral("Yeni sürüme git"), .eylem = [oturum, yeniId] {
                                  ekranaGit(*oturum, QStringLiteral("/teklif/gonder?id=%1").arg(yeniId));
                              }});
            yeniSurum_ =
                new TklUyari({.mesaj = QStringLiteral("Bu belgenin daha yeni bir revizyonu var (") + no +
                                       QStringLiteral("). Eski sürüme kabul bağlantısı açılamaz; güncel "
                                                      "sürümü gönderin."),
                              .simge = Ikon{0xf071},
                              .son = git});
            yeniSurum_->setObjectName(QStringLiteral("tk-yeni-surum"));
            baslikYeri_->addWidget(yeniSurum_);
        }
    }
    // Worked out after the defaults are filled, since the form's content can move the gate.
    const TeklifGonderimKapisi k = kapi();
    sol_->yenile(k, akis_->mukerrerMetni(v ? &*v : nullptr));
    if (k.gonderimAcik != sonKapiAcik_)
        sagKirli_ = true;
    sagiKur();
    yenileniyor_ = false;
}

} // namespace tarvix
