/*
 * Shows the label print dialog and turns its clicks into calls on the controller, which holds the
 * job, the choices and the state of the run. The controller answers with its degisti signal, and
 * yenile then redraws the header, the progress line, the body and the bottom bar from its getters,
 * so the window keeps no second copy of that state. Strips and order cards are costly to rebuild
 * and are kept while their signature stays the same. The entry points at the end check the right
 * to print, clean the numbers, open the dialog and wait for it. The result is taken in kapat,
 * before the dialog closes, and travels to the caller through the kapatildi signal.
 */
#include "app/ekranlar/kargo/etiket/etiket_yazdir_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/etiket/ke_serit.h"
#include "app/ekranlar/kargo/etiket/ke_siparis_karti.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

constexpr int kKartGenisligi = 186; // 176 and the gap
// Height at which the card grid stops growing and starts to scroll inside itself.
constexpr int kIzgaraEnFazla = 460;

// Plain text format keeps characters such as < or & in names and error messages from being read as
// markup. The colour is set through the style sheet, so a caller that wants more styling has to
// append to it.
QLabel *duzYazi(const QString &metin, QWidget *ust, QRgb renk = Tema::Palet::gri600) {
    auto *l = new QLabel(ust);
    l->setTextFormat(Qt::PlainText);
    l->setText(metin);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// Joins the order keys in job order. izgarayiKur compares it with the last one to see whether the
// cards on screen still belong to the loaded job; the same orders in another sequence count as a
// different job.
QString isImzasi(const ManuelBaskiIsi &is) {
    QStringList l;
    for (const SiparisEtiketleri &s : is.siparisler)
        l << s.anahtar();
    return l.join(u',');
}

} // namespace

// Builds the widgets first, connects the controller's signals next and calls yenile last, because
// yenile touches nearly every widget made here.
EtiketYazdirPenceresi::EtiketYazdirPenceresi(EtiketYazdirDenetleyici *denetleyici, QWidget *ust)
    : QWidget(ust), d_(denetleyici) {
    // The window becomes the controller's parent and so its owner. The button handlers below use
    // d_ without a check because of this.
    d_->setParent(this);
    setObjectName(QStringLiteral("etiketYazdirPenceresi"));
    auto *duzen = dpxDikeyDuzen(this, 0);

    // Header.
    auto *ust_ = new QWidget(this);
    auto *ustDuzen = dpxYatayDuzen(ust_, 12, {20, 16, 14, 12});
    auto *simge = new QLabel(ikon(0xf02f), ust_);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 18));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::mavi600)));
    ustDuzen->addWidget(simge);
    auto *basliklar = new QVBoxLayout;
    basliklar->setSpacing(2);
    auto *baslik = duzYazi(QStringLiteral("Kargo etiketi yazdır"), ust_, Tema::Palet::gri900);
    // setStyleSheet replaces the whole sheet, so the font rules are added to the colour duzYazi
    // has already set.
    baslik->setStyleSheet(baslik->styleSheet() + QStringLiteral("font-size: 16px; font-weight: 600;"));
    basliklar->addWidget(baslik);
    altBaslik_ = duzYazi(altBaslik(), ust_);
    basliklar->addWidget(altBaslik_);
    ustDuzen->addLayout(basliklar, 1);
    kapatX_ = new DpxKapatDugmesi(ust_);
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without a
    // holder, so the click handler returns at the first wait.
    connect(kapatX_, &QAbstractButton::clicked, this, [this] { kapatIstendi(); });
    ustDuzen->addWidget(kapatX_, 0, Qt::AlignTop);
    duzen->addWidget(ust_);

    ilerleme_ = new QProgressBar(this);
    ilerleme_->setFixedHeight(2);
    ilerleme_->setTextVisible(false);
    ilerleme_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                            "QProgressBar::chunk { background: %1; }")
                                 .arg(Tema::stilRengi(Tema::Palet::mavi600)));
    duzen->addWidget(ilerleme_);

    // Body.
    kaydirma_ = dpxKaydirmaAlani(this);
    govde_ = new QWidget;
    govde_->setObjectName(QStringLiteral("govde"));
    govdeDuzeni_ = dpxDikeyDuzen(govde_, 10, {20, 8, 20, 12});
    // While the job loads: a spinner, the count and the note on slow official labels.
    yukleniyor_ = new QWidget(govde_);
    auto *yukDuzeni = dpxDikeyDuzen(yukleniyor_, 10, {0, 60, 0, 0});
    yukDuzeni->addWidget(DpxDonenSimge::halka(yukleniyor_), 0, Qt::AlignHCenter);
    yukleniyorMetni_ = duzYazi(QString(), yukleniyor_, Tema::Palet::gri800);
    yukDuzeni->addWidget(yukleniyorMetni_, 0, Qt::AlignHCenter);
    yukDuzeni->addWidget(duzYazi(QStringLiteral("Hepsiburada resmi etiketleri alınırken biraz sürebilir."),
                                 yukleniyor_, Tema::Palet::gri500),
                         0, Qt::AlignHCenter);
    govdeDuzeni_->addWidget(yukleniyor_);
    seritler_ = new QWidget(govde_);
    dpxDikeyDuzen(seritler_, 8);
    govdeDuzeni_->addWidget(seritler_);
    secimSatiri_ = new QWidget(govde_);
    auto *secimDuzeni = dpxYatayDuzen(secimSatiri_, 14);
    secimMetni_ = duzYazi(QString(), secimSatiri_, Tema::Palet::gri700);
    secimDuzeni->addWidget(secimMetni_, 1);
    // Makes one selection link from a controller method that takes no arguments. The buttons are
    // also collected in secimBaglantilari_, so that govdeyiKur can hide them during a run.
    const auto baglanti = [this, secimDuzeni](const QString &metin,
                                              void (EtiketYazdirDenetleyici::*eylem)()) {
        auto *b = new DpxDugme(
            {.etiket = metin, .eylem = [this, eylem] { (d_->*eylem)(); }, .ic = {8, 3, 8, 3}}, secimSatiri_);
        secimDuzeni->addWidget(b);
        secimBaglantilari_ << b;
    };
    baglanti(QStringLiteral("Tümünü seç"), &EtiketYazdirDenetleyici::tumunuSec);
    baglanti(QStringLiteral("Yalnız basılmamışlar"), &EtiketYazdirDenetleyici::yalnizBasilmamislar);
    baglanti(QStringLiteral("Hiçbiri"), &EtiketYazdirDenetleyici::hicbiri);
    govdeDuzeni_->addWidget(secimSatiri_);
    // The grid gets a scroll area of its own inside the scrolling body, which keeps the strips and
    // the selection row near when a job has many orders.
    izgaraKaydirma_ = dpxDikeyKaydirma(govde_);
    govdeDuzeni_->addWidget(izgaraKaydirma_);
    govdeDuzeni_->addStretch(1);
    kaydirma_->setWidget(govde_);
    duzen->addWidget(kaydirma_, 1);

    // Bottom bar.
    auto *alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("altCubuk"));
    // The id selector limits the border to the bar itself; a bare border rule would be inherited
    // by the widgets inside it.
    alt->setStyleSheet(
        QStringLiteral("#altCubuk { border-top: 1px solid %1; }").arg(Tema::stilRengi(Tema::Palet::gri200)));
    dpxEylemCubuguIsaretle(alt);
    auto *altDuzen = dpxDikeyDuzen(alt, 8, {20, 12, 20, 14});
    auto *alanlar = new QHBoxLayout;
    alanlar->setSpacing(16);
    auto *yaziciAlani = new QVBoxLayout;
    yaziciAlani->setSpacing(3);
    yaziciAlani->addWidget(duzYazi(QStringLiteral("Yazıcı"), alt, Tema::Palet::gri700));
    auto *yaziciSatiri = new QHBoxLayout;
    yaziciSatiri->setSpacing(6);
    yazici_ = new QComboBox(alt);
    yazici_->setFixedWidth(300);
    // activated fires for a choice by the user and not for changes made in code. altiGuncelle can
    // therefore clear and refill the box without calling yaziciSec and starting another refresh.
    // The bare printer name is in the item data, since the visible text may carry a suffix.
    connect(yazici_, &QComboBox::activated, this,
            [this](int i) { d_->yaziciSec(yazici_->itemData(i).toString()); });
    yaziciSatiri->addWidget(yazici_);
    yenileDugmesi_ = new DpxDugme({.simge = Ikon{0xf2f1},
                                   .eylem = [this] { d_->yazicilariOku(); },
                                   .ipucu = QStringLiteral("Yazıcı listesini yenile"),
                                   .ic = {8, 6, 8, 6}},
                                  alt);
    yaziciSatiri->addWidget(yenileDugmesi_);
    yaziciAlani->addLayout(yaziciSatiri);
    yaziciIpucu_ = duzYazi(QString(), alt, Tema::Palet::kirmizi600);
    yaziciIpucu_->setWordWrap(true);
    yaziciIpucu_->setFixedWidth(340);
    yaziciAlani->addWidget(yaziciIpucu_);
    alanlar->addLayout(yaziciAlani);
    auto *kopyaAlani = new QVBoxLayout;
    kopyaAlani->setSpacing(3);
    kopyaAlani->addWidget(duzYazi(QStringLiteral("Kopya"), alt, Tema::Palet::gri700));
    auto *kopyaSatiri = new QHBoxLayout;
    kopyaSatiri->setSpacing(4);
    // The position in kopyalar_ carries meaning: button i stands for i + 1 copies, and
    // altiGuncelle highlights by that rule. k is captured by value because the handler outlives
    // the loop.
    for (int k = 1; k <= 3; ++k) {
        auto *b = new DpxDugme({.etiket = QStringLiteral("%1 kopya").arg(k),
                                .eylem = [this, k] { d_->kopyaSec(k); },
                                .ic = {10, 6, 10, 6}},
                               alt);
        kopyaSatiri->addWidget(b);
        kopyalar_ << b;
    }
    kopyaAlani->addLayout(kopyaSatiri);
    kopyaAlani->addStretch(1);
    alanlar->addLayout(kopyaAlani);
    sablonAlani_ = new QWidget(alt);
    auto *sablonDuzeni = dpxDikeyDuzen(sablonAlani_, 3);
    sablonDuzeni->addWidget(duzYazi(QStringLiteral("Şablon"), sablonAlani_, Tema::Palet::gri700));
    sablon_ = new QComboBox(sablonAlani_);
    sablon_->setFixedWidth(300);
    // As with the printer box, activated leaves out refills made in code. The item data holds the
    // template's id.
    connect(sablon_, &QComboBox::activated, this,
            [this](int i) { d_->sablonSec(sablon_->itemData(i).toLongLong()); });
    sablonDuzeni->addWidget(sablon_);
    sablonDuzeni->addStretch(1);
    alanlar->addWidget(sablonAlani_);
    alanlar->addStretch(1);
    altDuzen->addLayout(alanlar);
    not_ = duzYazi(QString(), alt, Tema::Palet::gri500);
    not_->setWordWrap(true);
    altDuzen->addWidget(not_);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    durum_ = duzYazi(QString(), alt, Tema::Palet::gri700);
    // Lets the label shrink below its text. Otherwise a long status line would set the minimum
    // width of the whole bar; altiGuncelle shortens the text to the width the label gets.
    durum_->setMinimumWidth(1);
    dugmeler->addWidget(durum_, 1);
    kapatDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                                  .eylem =
                                      [this] {
                                          kapatIstendi();
                                      }},
                                 alt);
    dugmeler->addWidget(kapatDugmesi_);
    yazdirDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Yazdır"),
                                   .simge = Ikon{0xf02f},
                                   .birincil = true,
                                   .eylem =
                                       [this] {
                                           yazdirIstendi();
                                       }},
                                  alt);
    dugmeler->addWidget(yazdirDugmesi_);
    altDuzen->addLayout(dugmeler);
    duzen->addWidget(alt);

    // The controller's one change signal leads to a full refresh, so a new piece of state needs no
    // signal of its own, just a place in yenile or the methods it calls.
    connect(d_, &EtiketYazdirDenetleyici::degisti, this, &EtiketYazdirPenceresi::yenile);
    connect(d_, &EtiketYazdirDenetleyici::yaziciYok, this, [this] {
        dpxHata(this, QStringLiteral("Yazıcı seçilmedi"),
                QStringLiteral("Bu bilgisayarda varsayılan yazıcı yok. Listeden bir yazıcı seçin."));
    });
    connect(d_, &EtiketYazdirDenetleyici::tamamlandi, this,
            [this](const QString &mesaj, const QString &altMetin) {
                // The toast is attached to the parent where there is one, because this window
                // closes on the next line.
                dpxBildirim(parentWidget() ? parentWidget() : this, mesaj, {.alt = altMetin});
                kapat();
            });
    // First fill from the controller's present state, as no degisti has reached this window yet.
    yenile();
}

// Builds the line under the title from parts joined by a dot. Three barcodes give "3 barkod"; a
// single order gives the channel name and "#" with its number, several give the channel name and
// their count. A trimmed extra title and "ilk 100" for a shortened list follow when they apply.
QString EtiketYazdirPenceresi::altBaslik() const {
    const EtiketYazdirIstegi &i = d_->istek();
    QStringList p;
    if (i.barkodMu)
        p << QStringLiteral("%1 barkod").arg(i.liste.size());
    else {
        p << kargoKanalAdi(i.kanal);
        p << (i.liste.size() == 1 ? QStringLiteral("#") + i.liste.first()
                                  : QStringLiteral("%1 sipariş").arg(i.liste.size()));
    }
    if (!i.baslikEk.trimmed().isEmpty())
        p << i.baslikEk.trimmed();
    if (i.kesildi)
        p << QStringLiteral("ilk 100");
    return p.join(QStringLiteral(" · "));
}

// Text of the print button. A running print comes before the count, and a count of zero before the
// finished stage. With 4 labels chosen it reads "Yazdır (4 etiket)" before a run and "Yeniden
// yazdır (4 etiket)" after one.
QString EtiketYazdirPenceresi::yazdirEtiketi() const {
    if (d_->asama() == YazdirAsamasi::basiyor)
        return QStringLiteral("Yazdırılıyor");
    const int n = d_->secilenEtiket();
    if (n == 0)
        return QStringLiteral("Yazdır");
    if (d_->asama() == YazdirAsamasi::bitti)
        return QStringLiteral("Yeniden yazdır (%1 etiket)").arg(n);
    return QStringLiteral("Yazdır (%1 etiket)").arg(n);
}

// Asks for nine tenths of the height of the surrounding top-level window, but at least 420. A
// window 1000 high gives 900, one 400 high would give 360 and so gets 420. While this widget is
// its own window, 860 stands in and gives 774.
QSize EtiketYazdirPenceresi::sizeHint() const {
    const QWidget *pencere = window();
    const int yukseklik = pencere && pencere != this ? pencere->height() : 860;
    return {900, std::max(420, int(yukseklik * 0.9))};
}

QList<KeSiparisKarti *> EtiketYazdirPenceresi::kartlar() const {
    return kartlar_;
}

// The one way out that yields a result. It does nothing while a run prints, and the kapandi_ flag
// makes a second call harmless, for instance from tamamlandi after the user has already closed.
void EtiketYazdirPenceresi::kapat() {
    if (d_->asama() == YazdirAsamasi::basiyor || kapandi_)
        return;
    kapandi_ = true;
    // Stored before kapatildi is emitted, because the listener in ac reads sonuc() inside the
    // signal, and the dialog is closed only after that.
    sonuc_ = d_->sonuc();
    Q_EMIT kapatildi();
    dpxDiyalogKapat(this, true);
}

// Close request from the X or the bottom button. It asks first when printed orders are still
// unreported, then leaves the actual closing to kapat.
QCoro::Task<> EtiketYazdirPenceresi::kapatIstendi() {
    // The window can be destroyed while the question is open. The guarded pointer turns null then,
    // so it is tested after the wait before any member is used.
    QPointer<EtiketYazdirPenceresi> ben(this);
    const qsizetype kalan = d_->kaydedilemeyenler().size();
    // While a report is being sent the number of unreported orders is not final, so the question
    // is left out and the window closes directly.
    if (kalan > 0 && !d_->kaydediliyor()) {
        DpxOnayAyari ayar{
            .metin =
                QStringLiteral("%1 siparişin etiketi basıldı ama \"basıldı\" bilgisi sunucuya kaydedilemedi.")
                    .arg(kalan),
            .maddeler = {QStringLiteral("Bilgi bu bilgisayarda saklanır; etiket ekranı açıldığında ya da "
                                        "yeni bir yazdırmada kendiliğinden yeniden gönderilir."),
                         QStringLiteral("Kaydedilene kadar bu siparişler yeniden yazdırmak için seçilmez.")}};
        const bool tamam = co_await dpxOnay(this, QStringLiteral("Kayıt tamamlanmadan kapatılsın mı?"),
                                            QStringLiteral("Kapat"), std::move(ayar));
        if (!tamam || !ben)
            co_return;
    }
    // kapat tests the printing stage again, which matters because the stage may have changed while
    // the question was open.
    ben->kapat();
}

// Print request from the button: checks that a run is possible, asks about risks if the controller
// names some, then starts the run. The controller's yazdir does not ask by itself, so the question
// has to come before it.
QCoro::Task<> EtiketYazdirPenceresi::yazdirIstendi() {
    QPointer<EtiketYazdirPenceresi> ben(this);
    if (!d_->yazdirilabilir())
        co_return;
    if (const std::optional<KeOnaySorusu> soru = d_->onaySorusu()) {
        DpxOnayAyari ayar{.metin = soru->metin, .maddeler = soru->maddeler};
        const bool tamam = co_await dpxOnay(this, QStringLiteral("Etiketler yine de yazdırılsın mı?"),
                                            QStringLiteral("Yine de yazdır"), std::move(ayar));
        // Besides a refusal and a destroyed window this covers a window that was closed during the
        // question but not deleted yet; a run must not start from it.
        if (!tamam || !ben || ben->kapandi_)
            co_return;
    }
    // The argument is false because a person started this run. Nothing in this coroutine follows
    // the wait, so no member is used once the run has ended.
    co_await ben->d_->yazdir(false);
}

// Redraws the whole window from the controller. It runs on each degisti, also for each step of
// progress, so whatever is added here should be cheap or guarded by a signature as in govdeyiKur.
void EtiketYazdirPenceresi::yenile() {
    altBaslik_->setText(altBaslik());
    const YazdirAsamasi a = d_->asama();
    const bool basiyor = a == YazdirAsamasi::basiyor;
    kapatX_->setEnabled(!basiyor);
    if (a == YazdirAsamasi::hazirlaniyor) {
        // The upper end is at least 1 because QProgressBar takes the range 0 to 0 as its busy
        // state.
        ilerleme_->setRange(0, std::max<int>(1, int(d_->istek().liste.size())));
        ilerleme_->setValue(d_->yuklenen());
    } else if (basiyor) {
        // Equal ends at zero switch the bar to its moving busy display; the run shows its progress
        // in the status text instead.
        ilerleme_->setRange(0, 0);
    } else {
        // An empty bar with a normal range ends the busy display while the bar keeps its two
        // pixels, so the layout does not jump.
        ilerleme_->setRange(0, 1);
        ilerleme_->setValue(0);
    }
    govdeyiKur();
    altiGuncelle();
}

// Works in two steps. It first gathers the strips as plain data and builds widgets only if their
// signature differs from the last one; then it shows the selection row and the cards if the job
// has orders.
void EtiketYazdirPenceresi::govdeyiKur() {
    // The strips, rebuilt only when what they tell changed.
    QList<KeSeritIcerigi> seritler;
    const auto &is = d_->baskiIsi();
    using Ton = KeSeritIcerigi::Ton;
    const bool yukleniyor = d_->asama() == YazdirAsamasi::hazirlaniyor;
    yukleniyor_->setVisible(yukleniyor);
    yukleniyorMetni_->setText(QStringLiteral("Etiketler hazırlanıyor (%1 / %2)…")
                                  .arg(d_->yuklenen())
                                  .arg(d_->istek().liste.size()));
    // Loading comes first and adds no strip, so neither an old error nor an earlier job's warnings
    // stay on screen beside the spinner.
    if (yukleniyor) {
    } else if (!d_->yukHatasi().isEmpty()) {
        // The last value asks for a button. The same flag marks a failed report, and the loop that
        // builds the strips tells the two apart by yukHatasi.
        seritler << KeSeritIcerigi{Ton::kirmizi, QStringLiteral("Etiketler hazırlanamadı"), d_->yukHatasi(),
                                   true};
    } else if (is) {
        if (d_->asama() == YazdirAsamasi::bitti)
            seritler << d_->sonucSeritleri();
        // The job can say that an automatic print holds some orders without any order here being
        // recognised as held. The heading then speaks of some orders, without a count or a list of
        // numbers.
        if (is->otoKiraVar()) {
            QStringList nolar;
            for (const SiparisEtiketleri &s : is->siparisler)
                if (d_->kirada(s))
                    nolar << s.siparisNo;
            const QString son = QStringLiteral("Yazıcı bilgisayar bu etiketleri basıyor olabilir; yine de "
                                               "basarsanız aynı etiket iki kez çıkabilir.");
            // Names at most five orders. With seven held, the heading says 7 and the text shows
            // the first five numbers, an ellipsis and the warning about double labels.
            seritler << KeSeritIcerigi{
                Ton::amber,
                nolar.isEmpty() ? QStringLiteral("Bazı siparişler şu an otomatik yazdırmada")
                                : QStringLiteral("%1 sipariş şu an otomatik yazdırmada").arg(nolar.size()),
                nolar.isEmpty()
                    ? son
                    : nolar.mid(0, 5).join(QStringLiteral(", ")) +
                          (nolar.size() > 5 ? QStringLiteral("…") : QString()) + QStringLiteral(". ") + son};
        }
        const QList<QString> uyarilar = is->gosterilecekUyarilar();
        if (!uyarilar.isEmpty()) {
            // The heading counts all warnings but the text is limited to eight lines: 11 warnings
            // give "11 uyarı", eight lines and an ellipsis.
            QStringList satirlar = uyarilar.mid(0, 8);
            if (uyarilar.size() > 8)
                satirlar << QStringLiteral("…");
            seritler << KeSeritIcerigi{Ton::amber,
                                       uyarilar.size() == 1 ? QStringLiteral("Uyarı")
                                                            : QStringLiteral("%1 uyarı").arg(uyarilar.size()),
                                       satirlar.join(u'\n')};
        }
        // Orders that are part of the job but have no printable label. They differ from eksikler,
        // the entries that did not become an order of the job, and both are told in one red strip.
        QList<SiparisEtiketleri> basilamayan;
        for (const SiparisEtiketleri &s : is->siparisler)
            if (!s.basilabilir())
                basilamayan << s;
        if (!is->eksikler.isEmpty() || !basilamayan.isEmpty()) {
            QStringList satirlar;
            for (const EksikEtiket &e : is->eksikler.mid(0, 10)) {
                // A barcode may have no known channel, so the channel name and its separator are
                // left out together when the channel is empty.
                QString satir =
                    e.kanal.isEmpty() ? QString() : kargoKanalAdi(e.kanal) + QStringLiteral(" · ");
                satir += e.no.isEmpty() ? QStringLiteral("(numarasız)") : e.no;
                if (!e.aciklama().isEmpty())
                    satir += QStringLiteral(" — ") + e.aciklama();
                satirlar << satir;
            }
            for (const SiparisEtiketleri &s : basilamayan.mid(0, 10))
                satirlar << kargoKanalAdi(s.kanal) + QStringLiteral(" · ") + s.siparisNo +
                                QStringLiteral(" — kargo barkodu yok");
            if (is->eksikler.size() + basilamayan.size() > 20)
                satirlar << QStringLiteral("…");
            seritler << KeSeritIcerigi{Ton::kirmizi,
                                       QStringLiteral("Etiketi oluşmayan %1 sipariş (basılmayacak)")
                                           .arg(is->eksikler.size() + basilamayan.size()),
                                       satirlar.join(u'\n')};
        }
        if (is->siparisler.isEmpty())
            seritler << KeSeritIcerigi{Ton::amber, QStringLiteral("Basılabilecek etiket bulunamadı."),
                                       QString()};
    }
    QString imza;
    // The two control characters mark the end of a title and of a strip, so text moving from one
    // field to the next still changes the signature.
    for (const KeSeritIcerigi &s : seritler)
        imza += QString::number(int(s.ton)) + s.baslik + u'\x1f' + s.govde + u'\x1e';
    // Whether a report is being sent is not part of the strip contents, yet it decides the text
    // and state of the retry button, so it has to count in the signature.
    imza += d_->kaydediliyor() ? u'1' : u'0';
    if (imza != seritImzasi_) {
        seritImzasi_ = imza;
        QLayout *duzen = seritler_->layout();
        dpxDuzeniBosalt(duzen);
        for (const KeSeritIcerigi &s : seritler) {
            auto *serit = new KeSerit(s, seritler_);
            // A load error owns the button first and loads the job again. Without one, the flag
            // comes from the results of a run, and the button sends the failed reports again.
            if (s.kayitDugmesi && !d_->yukHatasi().isEmpty()) {
                serit->dugmeKoy(QStringLiteral("Tekrar dene"), [this] { d_->yukle(); });
            } else if (s.kayitDugmesi) {
                DpxDugme *b = serit->dugmeKoy(d_->kaydediliyor() ? QStringLiteral("Kaydediliyor")
                                                                 : QStringLiteral("Kaydı tekrar dene"),
                                              [this] { d_->kaydiTekrarDene(); });
                // Disabled while a report is on its way, so a second click cannot start the same
                // retry.
                b->setEnabled(!d_->kaydediliyor());
            }
            duzen->addWidget(serit);
        }
    }
    seritler_->setVisible(!seritler.isEmpty());
    // The grid needs a job with at least one order and no load error. This is also what makes it
    // valid for izgarayiKur to dereference the job.
    const bool isVar = is && !is->siparisler.isEmpty() && d_->yukHatasi().isEmpty();
    secimSatiri_->setVisible(isVar);
    izgaraKaydirma_->setVisible(isVar);
    if (isVar) {
        // The cards must exist before kartlariGuncelle can give them their state, so the grid is
        // built first.
        izgarayiKur();
        kartlariGuncelle();
        const int secilen = int(d_->secilenler().size());
        const int etiket = d_->secilenEtiket();
        QString metin = QStringLiteral("%1 / %2 sipariş seçili · %3 etiket")
                            .arg(secilen)
                            .arg(d_->basilabilirSayisi())
                            .arg(etiket);
        // There is one label per parcel, so differing counts mean that a chosen order has several
        // parcels. Three orders with five labels show "5 etiket" and the note.
        if (etiket != secilen)
            metin += QStringLiteral(" (çok kolili paket var)");
        secimMetni_->setText(metin);
        for (QWidget *b : std::as_const(secimBaglantilari_))
            b->setVisible(d_->asama() != YazdirAsamasi::basiyor);
    }
}

// Does as little as the change allows. Same orders and same template: nothing. Same orders, other
// template: new previews in the existing cards. Other orders: a new grid. Needs a loaded job,
// which govdeyiKur has checked.
void EtiketYazdirPenceresi::izgarayiKur() {
    const ManuelBaskiIsi &is = *d_->baskiIsi();
    const QString imza = isImzasi(is);
    // The drawing template is compared through its serialised text, so a change to any value in it
    // renews the previews, not just the choice of another template.
    const QString sablon = QString::fromStdString(d_->cizimSablonu().dump());
    if (imza == kurulanIs_ && !kartlar_.isEmpty()) {
        if (sablon != kurulanSablon_) {
            kurulanSablon_ = sablon;
            for (KeSiparisKarti *k : std::as_const(kartlar_))
                k->onizlemeAyarla(d_->gorunenEtiketler(k->siparis()), d_->cizimSablonu());
            // The card height depends on the template's measurements, so new previews also need a
            // new layout.
            yerlestir();
        }
        return;
    }
    kurulanIs_ = imza;
    kurulanSablon_ = sablon;
    // Deleting the grid deletes the cards, which are its children. The list holds dangling
    // pointers until it is cleared on the next line, so nothing may come between the two.
    delete izgara_;
    kartlar_.clear();
    izgara_ = new QWidget;
    izgara_->setObjectName(QStringLiteral("izgara"));
    for (const SiparisEtiketleri &s : is.siparisler) {
        // The handler keeps its own copy of the key, as it outlives both the loop and possibly the
        // job that the order belongs to.
        const QString anahtar = s.anahtar();
        auto *k = new KeSiparisKarti(
            s, d_->gorunenEtiketler(s), d_->cizimSablonu(), [this, anahtar] { d_->secimDegistir(anahtar); },
            izgara_);
        kartlar_ << k;
    }
    // The scroll area takes ownership of the grid from here on.
    izgaraKaydirma_->setWidget(izgara_);
    yerlestir();
}

// Places the cards by hand in equal columns with gaps of 10. It is called after each build and on
// every resize, and a resize can come before there is any card, hence the early return.
void EtiketYazdirPenceresi::yerlestir() {
    if (!izgara_ || kartlar_.isEmpty())
        return;
    const int genislik = std::max(1, izgaraKaydirma_->viewport()->width());
    // The extra 10 makes up for the last column having no gap after it. A width of 760 gives 770 /
    // 186 = 4 columns, and the cards then share 760 - 30 = 730, which is 182 each. Even the
    // narrowest view keeps one column.
    const int sutun = std::max(1, (genislik + 10) / kKartGenisligi);
    // Wide views do not stretch the cards past 196: at 850 there are still four columns, and the
    // computed 205 is cut to 196.
    const int kartEn = std::min(196, (genislik - (sutun - 1) * 10) / sutun);
    const int kartBoy = KeSiparisKarti::yukseklik(d_->cizimSablonu());
    for (int i = 0; i < kartlar_.size(); ++i) {
        KeSiparisKarti *k = kartlar_[i];
        // The remainder picks the column and the quotient the row: with four columns, card 5 goes
        // to column 1 of row 1, both counted from zero.
        k->setGeometry((i % sutun) * (kartEn + 10), (i / sutun) * (kartBoy + 10), kartEn, kartBoy);
        k->show();
    }
    // Rounds up to whole rows: nine cards in four columns give (9 + 3) / 4 = 3 rows, with two gaps
    // between them.
    const int satir = int((kartlar_.size() + sutun - 1) / sutun);
    const int yukseklik = satir * kartBoy + (satir - 1) * 10;
    // The grid has no layout that could report a size, so its minimum height tells the scroll area
    // how far the cards reach.
    izgara_->setMinimumHeight(yukseklik);
    izgaraKaydirma_->setFixedHeight(std::min(yukseklik + 2, kIzgaraEnFazla));
}

// Gives each card its present state without rebuilding it: chosen, locked during a run, printed in
// this dialog, held by an automatic print.
void EtiketYazdirPenceresi::kartlariGuncelle() {
    const bool kilitli = d_->asama() == YazdirAsamasi::basiyor;
    for (KeSiparisKarti *k : std::as_const(kartlar_)) {
        const SiparisEtiketleri &s = k->siparis();
        KeSiparisKarti::Hal hal{.secili = d_->seciliAnahtarlar().contains(s.anahtar()),
                                .kilitli = kilitli,
                                .burdaBasildi = d_->basildiMi(s),
                                .kirada = d_->kirada(s)};
        // The earlier print is filled in only if there is one; otherwise the field keeps its
        // default and the card has no earlier print to show.
        if (d_->basimlar().contains(s.anahtar()))
            hal.basim = d_->basimlar().value(s.anahtar());
        k->guncelle(hal);
    }
}

// Refills the bottom bar, both lists included, and locks the inputs while a run prints so that
// printer, copies and template cannot be changed under it.
void EtiketYazdirPenceresi::altiGuncelle() {
    const bool basiyor = d_->asama() == YazdirAsamasi::basiyor;
    // Printers.
    yazici_->clear();
    const QString secili = d_->yazici();
    // The placeholder exists just while no printer is chosen. Its data is the empty string, so the
    // lookup below finds it and the box does not appear to have picked the first real printer.
    if (secili.isEmpty())
        yazici_->addItem(QStringLiteral("Yazıcı seçin"), QString());
    bool bulundu = false;
    for (const YaziciBilgisi &y : d_->yazicilar()) {
        yazici_->addItem(y.ad + (y.varsayilan ? QStringLiteral(" (varsayılan)") : QString()), y.ad);
        bulundu = bulundu || y.ad == secili;
    }
    // A chosen printer that the system no longer lists stays visible with a note. Without this
    // entry the box would show another printer than the one the controller holds.
    if (!secili.isEmpty() && !bulundu)
        yazici_->addItem(secili + QStringLiteral(" (bulunamadı)"), secili);
    // Searches by the stored name, not the visible text. findData gives -1 when nothing matches,
    // which is raised to the first entry.
    yazici_->setCurrentIndex(std::max(0, yazici_->findData(secili)));
    yazici_->setEnabled(!basiyor);
    yenileDugmesi_->setEnabled(!basiyor);
    yaziciIpucu_->setText(d_->yaziciIpucu());
    yaziciIpucu_->setVisible(!d_->yaziciIpucu().isEmpty());
    for (int i = 0; i < kopyalar_.size(); ++i) {
        kopyalar_[i]->setBirincil(d_->kopya() == i + 1);
        kopyalar_[i]->setEnabled(!basiyor);
    }
    // Templates.
    const QList<EtiketSablonu> aktif = d_->sablonlar() ? d_->sablonlar()->aktifler() : QList<EtiketSablonu>();
    // Hidden both while the templates are not loaded and when none is active; there is nothing to
    // choose in either case.
    sablonAlani_->setVisible(!aktif.isEmpty());
    sablon_->clear();
    const std::optional<EtiketSablonu> varsayilan =
        d_->sablonlar() ? d_->sablonlar()->varsayilanSablon() : std::optional<EtiketSablonu>();
    for (const EtiketSablonu &s : aktif)
        sablon_->addItem(
            QStringLiteral("%1 · %2×%3").arg(s.ad()).arg(s.enMm()).arg(s.boyMm()) +
                (varsayilan && varsayilan->id() == s.id() ? QStringLiteral(" (varsayılan)") : QString()),
            s.id());
    // Selects the template the controller regards as in effect, which exists even if the user has
    // not picked one.
    sablon_->setCurrentIndex(std::max(0, sablon_->findData(d_->etkinSablonId())));
    sablon_->setEnabled(!basiyor);
    // The paper size in the note comes from the template used for drawing, so it fits the previews
    // above; it is rounded to whole millimetres for the text.
    const EtiketSablonAyari olcu = EtiketSablonAyari::oku(d_->cizimSablonu());
    not_->setText(QStringLiteral(
                      "Kâğıt ölçüsü yazıcı sürücüsünden gelir: yazıcı tercihlerinde etiket ölçüsünü "
                      "şablonla aynı (%1 × %2 mm) seçin; aksi hâlde etiketler arasında boş etiket çıkabilir.")
                      .arg(std::lround(olcu.enMm()))
                      .arg(std::lround(olcu.boyMm())));
    const QString durum = d_->durumMetni();
    // Shortened to the label's present width, with a floor of 40 for the time before the layout
    // has given it one. The tooltip keeps the full text.
    durum_->setText(durum_->fontMetrics().elidedText(durum, Qt::ElideRight, std::max(40, durum_->width())));
    durum_->setToolTip(durum);
    // Once something has been printed, leaving is no longer a cancellation, so the button changes
    // from "Vazgeç" to "Kapat".
    kapatDugmesi_->setEtiket(d_->asama() == YazdirAsamasi::bitti || !d_->basilanlar().isEmpty()
                                 ? QStringLiteral("Kapat")
                                 : QStringLiteral("Vazgeç"));
    kapatDugmesi_->setEnabled(!basiyor);
    yazdirDugmesi_->setEtiket(yazdirEtiketi());
    // The same test that yazdirIstendi makes, so the button is enabled just when a click would go
    // on to the question or the run.
    yazdirDugmesi_->setEnabled(d_->yazdirilabilir());
}

// The cards have no layout of their own, so a new width takes effect through yerlestir, which may
// change the number of columns.
void EtiketYazdirPenceresi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

// Paints the white rounded panel behind the child widgets. Without a pen the shape has no outline.
void EtiketYazdirPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(Tema::Palet::beyaz));
    p.drawRoundedRect(rect(), 14, 14);
}

// ---- entry points

namespace {

// Common path of both entry points. It returns nothing if the right is missing, if no number is
// left after cleaning or if the dialog hands back no result. The request is taken by value because
// it must live in the coroutine, and oturum is used just before the first wait.
QCoro::Task<std::optional<EtiketYazdirSonucu>> ac(QWidget *baglam, Kapsayici &oturum,
                                                  EtiketYazdirIstegi istek) {
    // The widget that asked may be gone by the time the dialog closes, so it is watched and tested
    // again before it gets the focus.
    QPointer<QWidget> ben(baglam);
    if (!kargoEtiketYetkiProvider(oturum).basabilir) {
        // A toast, not a box: the station that asked goes on scanning.
        dpxBildirim(baglam, QStringLiteral("Etiket basma yetkiniz yok"),
                    {.alt = QStringLiteral(
                         "Kargo etiketi yazdırmak için sipariş düzenleme yetkisi gerekir (Ayarlar > "
                         "Kullanıcı Grupları)."),
                     .hata = true});
        co_return std::nullopt;
    }
    // Order numbers come from the server's lists and go whole; barcodes are typed or scanned.
    const TemizNumaralar temiz =
        numaralariTemizle(istek.liste, istek.barkodMu ? NumaraKaynagi::yazilan : NumaraKaynagi::listeden);
    if (temiz.nolar.isEmpty() || !ben)
        co_return std::nullopt;
    // From here on the request holds the cleaned list, so the counts in the title and the progress
    // range match what is really loaded. kesildi adds the note on the shortened list.
    istek.liste = temiz.nolar;
    istek.kesildi = temiz.kesildi;
    const YerelBaskiAyari yerel = yerelBaskiAyariProvider(oturum).deger();
    EtiketYazdirDenetleyici::Ortam ortam{.istemci = &kargoEtiketIstemciProvider(oturum),
                                         .son = &oturum.al<KeSonBaski>(),
                                         .yerelYazici = yerel.yazici(),
                                         .yerelKopya = yerel.kopya(),
                                         .bildirilecek = KeBildirilecekler::oturumun(oturum)};
    // Created without a parent; the window's constructor on the next line takes it over.
    auto *d = new EtiketYazdirDenetleyici(std::move(ortam), std::move(istek));
    auto *kutu = new EtiketYazdirPenceresi(d);
    // Shared between the handler and this coroutine, so the result can be read after the wait even
    // if the window no longer exists. It stays empty if the dialog closes without passing through
    // kapat.
    auto sonuc = std::make_shared<std::optional<EtiketYazdirSonucu>>();
    QObject::connect(kutu, &EtiketYazdirPenceresi::kapatildi, kutu,
                     [kutu, sonuc] { *sonuc = kutu->sonuc(); });
    // The permission callback belongs to the dialog and may be asked when the window is already
    // gone; the null test then refuses.
    QPointer<EtiketYazdirPenceresi> k(kutu);
    DpxDiyalogAyari ayar{.disariTiklaKapatir = false, .escKapatir = true, .kapatmaIzni = [k] {
                             // Escape closes only before anything was printed (then there is no
                             // result to hand back) and never while printing.
                             return k && k->denetleyici()->asama() != YazdirAsamasi::basiyor &&
                                    k->denetleyici()->basilanlar().isEmpty();
                         }};
    // Started after the window has connected itself to the controller, so the first changes
    // already reach the screen.
    d->baslat();
    co_await dpxDiyalogAc(baglam, kutu, std::move(ayar));
    // Returns the keyboard to the asking widget, so that it can take the next scan or key press
    // without a click.
    if (ben)
        ben->setFocus();
    co_return *sonuc;
}

} // namespace

// Opens the dialog for the order numbers of one channel. It is a plain function that returns the
// task of ac; the arguments are moved into the request, so none of them needs to outlive the call.
QCoro::Task<std::optional<EtiketYazdirSonucu>> etiketYazdirPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                                     QString kanal, QList<QString> nolar,
                                                                     QString baslikEk) {
    EtiketYazdirIstegi istek{
        .kanal = std::move(kanal), .liste = std::move(nolar), .baslikEk = std::move(baslikEk)};
    return ac(baglam, oturum, std::move(istek));
}

// Opens the dialog for barcodes. The channel stays empty, and barkodMu makes ac clean the list as
// typed input. hemenBas is passed on for the controller to act on once the job has loaded.
QCoro::Task<std::optional<EtiketYazdirSonucu>>
barkodlaYazdirPenceresi(QWidget *baglam, Kapsayici &oturum, QList<QString> barkodlar, bool hemenBas) {
    EtiketYazdirIstegi istek{.liste = std::move(barkodlar), .barkodMu = true, .hemenBas = hemenBas};
    return ac(baglam, oturum, std::move(istek));
}

} // namespace tarvix
