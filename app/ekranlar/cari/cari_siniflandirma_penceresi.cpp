/*
 * Shows one classification's names in a window and runs adding, renaming and deleting as
 * coroutines started from its buttons, the Enter key or the form box's save callback. State lives
 * in a few members (the shown classification, the row being renamed and its draft, the row with a
 * running request, the error text), and ciz() rebuilds the view from them, so a method changes the
 * members first and redraws afterwards. Adding goes through the session's create flow and a band
 * bound to it; renaming and deleting send their requests directly. After a suspension the
 * coroutines check that the window still exists before touching it. Successful changes pass
 * through tazele(), which reloads the lists and marks the window as changed.
 */
#include "app/ekranlar/cari/cari_siniflandirma_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_pencere_yazimlari.h"
#include "app/ekranlar/cari/cari_siniflandirma_ekleme.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kEtiketler{0xf02c};

// The button has no text, so the tooltip doubles as its accessible name; without it a screen
// reader would have nothing to read out.
CariMetinDugmesi *ikonDugmesi(const QString &ipucu, Ikon simge, QRgb renk, std::function<void()> eylem,
                              const QString &ad) {
    auto *d = new CariMetinDugmesi(QString(), simge, renk, std::move(eylem));
    d->setToolTip(ipucu);
    d->setAccessibleName(ipucu);
    d->setObjectName(ad);
    return d;
}

} // namespace

CariSiniflandirmaPenceresi::CariSiniflandirmaPenceresi(Kapsayici &oturum, int tip, QWidget *ust)
    : QWidget(ust), oturum_(oturum), tip_(tip == 2 ? 2 : 1),
      izleme_(cariSiniflandirmaProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("cari-siniflandirma-pencere"));
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumWidth(420);
    setMaximumSize(520, 640);
    ust_ = dpxDikeyDuzen(this, 12, {20, 18, 20, 20});

    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(10);
    baslik->addWidget(new IkonEtiketi(kEtiketler, 16, QColor::fromRgba(Tema::Palet::mavi600), this));
    auto *baslikYazisi = new QLabel(QStringLiteral("Sınıflandırmalar"), this);
    baslikYazisi->setFont(dpxYazi(16, QFont::Bold));
    baslikYazisi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    baslik->addWidget(baslikYazisi, 1);
    // Callbacks hold this guarded pointer instead of this. It turns null when the window is
    // destroyed, so a callback that runs late does nothing.
    QPointer<CariSiniflandirmaPenceresi> ben = this;
    CariMetinDugmesi *kapat = ikonDugmesi(
        QStringLiteral("Kapat"), Ikon{0xf00d}, Tema::Palet::gri500,
        [ben] {
            // degisti_ becomes the result of the form box, which siniflandirmaYonetimi() hands to
            // its caller as a bool.
            if (ben)
                formKutusuKapatIste(ben, ben->degisti_);
        },
        QStringLiteral("cari-siniflandirma-kapat"));
    baslik->addWidget(kapat);
    ust_->addLayout(baslik);

    auto *secim = new DpxMiniSecim<int>(
        tip_, {{1, QStringLiteral("Sınıflandırma 1")}, {2, QStringLiteral("Sınıflandırma 2")}},
        [ben](const int &t) {
            if (ben)
                ben->tipAyarla(t);
        },
        this);
    secim->setObjectName(QStringLiteral("cari-siniflandirma-tip"));
    ust_->addWidget(secim, 0, Qt::AlignLeft);

    // Without the edit right ekleAlani_, bantYeri_ and bagi_ stay null. That is why the other
    // methods test them before use.
    if (duzenleyebilir()) {
        auto *ekleSatiri = new QHBoxLayout;
        ekleSatiri->setSpacing(8);
        DpxGirdiAyari a;
        a.ipucu = QStringLiteral("Örn: Toptan, VIP, A Grubu…");
        a.enter = [ben] {
            if (ben && !ben->ekleniyor())
                ben->ekle();
        };
        ekleAlani_ = new DpxGirdi(a, this);
        ekleAlani_->setObjectName(QStringLiteral("cari-siniflandirma-ad"));
        ekleSatiri->addWidget(ekleAlani_, 1);
        auto *ekleDugmesi =
            new DpxDugme({.etiket = QStringLiteral("Ekle"), .simge = Ikon{0xf067}, .birincil = true}, this);
        ekleDugmesi->setObjectName(QStringLiteral("cari-siniflandirma-ekle"));
        ekleSatiri->addWidget(ekleDugmesi);
        ust_->addLayout(ekleSatiri);
        bantYeri_ = new QVBoxLayout;
        bantYeri_->setContentsMargins(0, 0, 0, 0);
        ust_->addLayout(bantYeri_);
        bantKur();
    }

    hataYazisi_ = cariFormYazisi(QString(), Tema::Palet::kirmizi600, 12, this);
    hataYazisi_->setObjectName(QStringLiteral("hata"));
    ust_->addWidget(hataYazisi_);

    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *listeKutusu = new QWidget;
    liste_ = dpxDikeyDuzen(listeKutusu, 6);
    kaydirma->setWidget(listeKutusu);
    kaydirma->setMinimumHeight(200);
    ust_->addWidget(kaydirma, 1);

    // A provider change redraws just the list. The add field, its button and the error text do not
    // depend on the loaded rows.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { listeyiCiz(); });
    // The first drawing comes last because ciz() writes to hataYazisi_ and fills liste_, which
    // both have to exist by then.
    ciz();
}

bool CariSiniflandirmaPenceresi::duzenleyebilir() const {
    return crYetki(oturum_).duzenle;
}

// Returns a copy, so a caller can go on using the rows while a reload replaces the provider's
// value.
QList<SiniflandirmaSatiri> CariSiniflandirmaPenceresi::satirlar() const {
    const auto &d = izleme_.durum();
    if (!d.deger)
        return {};
    return tip_ == 2 ? d.deger->tip2 : d.deger->tip1;
}

// Switching ends a rename and clears the error even when the number stays the same, but the band
// is rebuilt only on a real change. Any number except 2 selects 1.
void CariSiniflandirmaPenceresi::tipAyarla(int tip) {
    const int yeni = tip == 2 ? 2 : 1;
    const bool degisti = yeni != tip_;
    tip_ = yeni;
    adlandirilan_ = 0;
    adTaslagi_.clear();
    hata_.clear();
    // The method is public and can be called without the switch being pressed, so the switch is
    // brought in line here.
    if (auto *secim = findChild<DpxMiniSecim<int> *>(QStringLiteral("cari-siniflandirma-tip")))
        secim->setDeger(tip_);
    // The open state is read from bagi_ before bantKur() replaces it with the binding of the other
    // flow. Text that was typed but is not part of an open attempt stays in the field.
    if (degisti && bantYeri_) {
        // The other classification's name is not this one's: an open one comes back with it.
        if (bagi_ && bagi_->belirsiz() && ekleAlani_)
            ekleAlani_->setMetin(QString());
        bantKur();
    }
    ciz();
}

// Two sources are needed: ekleniyor_ covers ekle() from its start to its answer, while the
// binding's mesgul() also covers steps started from the band.
bool CariSiniflandirmaPenceresi::ekleniyor() const {
    return ekleniyor_ || (bagi_ && bagi_->mesgul());
}

BelirsizBant *CariSiniflandirmaPenceresi::bant() const {
    return bagi_ ? bagi_->bant() : nullptr;
}

// Must run after tip_ is set, since it binds to the flow of tip_. The old band is hidden at once
// because deleteLater() acts only when control is back in the event loop; until then two bands
// would stand in the window.
void CariSiniflandirmaPenceresi::bantKur() {
    if (bagi_) {
        bagi_->bant()->hide();
        bagi_->bant()->deleteLater();
        bagi_->deleteLater();
    }
    CariSiniflandirmaAkisi &akis = cariSiniflandirmaEklemeleri(oturum_).akis(tip_);
    QPointer<CariSiniflandirmaPenceresi> ben = this;
    BelirsizBantBagi<SiniflandirmaSatiri, CariHata>::Ayar ayar;
    ayar.uygula = [ben](const std::optional<SiniflandirmaSatiri> &sonuc,
                        const std::optional<CariHata> &hata) {
        if (ben)
            ben->eklemeUygula(sonuc, hata);
    };
    // Counted stored: the field empties and the lists read again.
    ayar.kaydedildi = [ben] {
        if (!ben)
            return;
        if (ben->ekleAlani_)
            ben->ekleAlani_->setMetin(QString());
        ben->tazele();
        ben->ciz();
    };
    bagi_ = new BelirsizBantBagi<SiniflandirmaSatiri, CariHata>(akis, std::move(ayar), this);
    bantYeri_->addWidget(bagi_->bant());
    QPointer<BelirsizBantBagi<SiniflandirmaSatiri, CariHata>> bagi = bagi_;
    // bagi_ is the context object, so Qt drops the connection when that binding is destroyed. The
    // flow belongs to the session and outlives the window, and would otherwise keep calling into
    // bindings that are gone.
    connect(&akis, &YazmaAkisiTemeli::degisti, bagi_, [ben, bagi] {
        if (ben && bagi) {
            bagi->ciz();
            ben->ciz();
        }
    });
    bagi_->ciz();
    // An attempt may already be open here, restored from the pending file or left from an earlier
    // visit. Its name is put back from the body so that the field shows what was sent.
    if (akis.asama() == YazmaAsamasi::belirsiz && akis.govde() && ekleAlani_)
        ekleAlani_->setMetin(QString::fromStdString(akis.govde()->value("baslik", std::string())));
}

// The order of the branches matters. A row means success whatever else came with it. The stage is
// asked before the error, so an error that leaves the outcome open keeps the flow and its id; only
// an error with a settled outcome is shown as a refusal and resets the flow.
void CariSiniflandirmaPenceresi::eklemeUygula(const std::optional<SiniflandirmaSatiri> &sonuc,
                                              const std::optional<CariHata> &hata) {
    CariSiniflandirmaAkisi &akis = cariSiniflandirmaEklemeleri(oturum_).akis(tip_);
    if (sonuc) {
        if (ekleAlani_)
            ekleAlani_->setMetin(QString());
        tazele();
        dpxBildirim(this, QStringLiteral("Sınıflandırma eklendi"), {.alt = sonuc->baslik});
    } else if (akis.asama() == YazmaAsamasi::belirsiz) {
        if (bagi_)
            bagi_->metniYenile();
    } else if (hata) {
        // Refused: nothing was made; the next add is a create of its own.
        hata_ = hata->message();
        akis.sifirla();
    }
    ciz();
}

void CariSiniflandirmaPenceresi::adlandirmayaBasla(const SiniflandirmaSatiri &satir) {
    adlandirilan_ = satir.id;
    adTaslagi_ = satir.baslik;
    hata_.clear();
    ciz();
}

// Tells whether closing would lose input. For a rename the trimmed draft is compared with the
// stored name: " VIP " against "VIP" is not a change. A rename whose row is no longer in the list
// counts as none, and id 0 means that no rename is open.
bool CariSiniflandirmaPenceresi::kirli() const {
    // The name of an open create is the flow's to keep, not input that closing drops.
    if (ekleAlani_ && !ekleAlani_->metin().trimmed().isEmpty() &&
        !(bagi_ && bagi_->belirsiz() && !ekleAlani_->isEnabled()))
        return true;
    for (const SiniflandirmaSatiri &s : satirlar())
        if (adlandirilan_ && s.id == adlandirilan_)
            return adTaslagi_.trimmed() != s.baslik;
    return false;
}

void CariSiniflandirmaPenceresi::kaydetIste() {
    if (ekleniyor() || suren_)
        return;
    // An open rename takes precedence, and the add field is then not sent, even if the renamed row
    // has left the list.
    if (adlandirilan_) {
        for (const SiniflandirmaSatiri &s : satirlar())
            if (s.id == adlandirilan_)
                adlandir(s);
        return;
    }
    if (ekleAlani_)
        ekle();
}

void CariSiniflandirmaPenceresi::adlandirmadanCik() {
    adlandirilan_ = 0;
    adTaslagi_.clear();
    ciz();
}

// Brings the whole window in line with its members. Call it after changing any of them; it is
// cheap in requests, as it sends none, but it replaces the row widgets.
void CariSiniflandirmaPenceresi::ciz() {
    // While a name's outcome is open the field holds the name sent (found absent, it takes edits
    // again).
    if (ekleAlani_ && bagi_) {
        CariSiniflandirmaAkisi &akis = cariSiniflandirmaEklemeleri(oturum_).akis(tip_);
        ekleAlani_->setEnabled(!(bagi_->belirsiz() && !akis.yoklukGoruldu()));
    }
    // Without the edit right there is no such button and findChild() gives null.
    if (auto *d = findChild<DpxDugme *>(QStringLiteral("cari-siniflandirma-ekle"))) {
        d->setEtiket(ekleniyor() ? QStringLiteral("Ekleniyor") : QStringLiteral("Ekle"));
        QPointer<CariSiniflandirmaPenceresi> ben = this;
        // The action is taken away while an add runs, so a second press cannot start another. The
        // lambda asks ekleniyor() once more because the state may have changed since the last
        // drawing.
        if (ekleniyor())
            d->setEylem({});
        else
            d->setEylem([ben] {
                if (ben && !ben->ekleniyor())
                    ben->ekle();
            });
    }
    hataYazisi_->setText(hata_);
    hataYazisi_->setHidden(hata_.isEmpty());
    listeyiCiz();
}

// Rebuilds the rows from scratch, including the rename field, whose text comes back from
// adTaslagi_. The spinner and the load error appear only when there is no value: if a reload fails
// while older rows are still held, those rows stay visible.
void CariSiniflandirmaPenceresi::listeyiCiz() {
    cariDuzeniBosalt(liste_);
    adAlani_ = nullptr;
    const auto &d = izleme_.durum();
    if (!d.deger && !d.hata) {
        liste_->addWidget(new CariCark(22), 0, Qt::AlignCenter);
    } else if (!d.deger && d.hata) {
        QLabel *y = cariFormYazisi(cariHataMetni(d.hata), Tema::Palet::kirmizi600, 13);
        y->setObjectName(QStringLiteral("yuklemeHatasi"));
        y->setAlignment(Qt::AlignCenter);
        liste_->addWidget(y);
    } else {
        const QList<SiniflandirmaSatiri> satirlar = this->satirlar();
        if (satirlar.isEmpty()) {
            liste_->addWidget(new DpxBos(kEtiketler, QStringLiteral("Henüz sınıflandırma yok.")));
        } else {
            const bool yetki = duzenleyebilir();
            for (const SiniflandirmaSatiri &s : satirlar)
                liste_->addWidget(satirCiz(s, yetki));
        }
    }
    liste_->addStretch(1);
    // The new field gets the focus in the next turn of the event loop, once it has been laid out.
    // Another redraw may remove it before then, hence the guarded pointer.
    if (adAlani_) {
        QPointer<DpxGirdi> alan = adAlani_;
        QTimer::singleShot(0, this, [alan] {
            if (alan)
                alan->alan()->setFocus(Qt::OtherFocusReason);
        });
    }
}

// Builds the widget for one row in one of three forms: plain, with a rename field, or with a
// spinner instead of buttons while its request runs. The lambdas capture the row by value, since
// the list it came from may be replaced before a button is pressed.
QWidget *CariSiniflandirmaPenceresi::satirCiz(const SiniflandirmaSatiri &satir, bool yetki) {
    auto *w = new QFrame;
    w->setObjectName(QStringLiteral("satir-%1").arg(satir.id));
    // The style is tied to the row's own object name, such as satir-12. QLabel derives from
    // QFrame, so a bare QFrame rule would draw the border around the labels inside as well.
    w->setStyleSheet(
        QStringLiteral("QFrame#satir-%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
            .arg(satir.id)
            .arg(Tema::stilRengi(Tema::Palet::gri50), Tema::stilRengi(Tema::Palet::gri200)));
    auto *d = dpxYatayDuzen(w, 8, {12, 6, 8, 6});
    QPointer<CariSiniflandirmaPenceresi> ben = this;
    const bool adlandiriliyor = adlandirilan_ == satir.id;
    if (adlandiriliyor) {
        DpxGirdiAyari a;
        a.metin = adTaslagi_;
        // Each edit goes straight into adTaslagi_. kirli() and adlandir() read the draft from
        // there, and a redraw in the middle of typing loses no text.
        a.degisti = [ben](const QString &m) {
            if (ben)
                ben->adTaslagi_ = m;
        };
        a.enter = [ben, satir] {
            if (ben && !ben->suren_)
                ben->adlandir(satir);
        };
        adAlani_ = new DpxGirdi(a, w);
        adAlani_->setObjectName(QStringLiteral("yeniAd"));
        // The filter goes on the inner line edit, the widget that receives the keys, so that
        // eventFilter() sees Esc there first.
        adAlani_->alan()->installEventFilter(this);
        d->addWidget(adAlani_, 1);
    } else {
        auto *ad = new QLabel(satir.baslik, w);
        ad->setObjectName(QStringLiteral("ad"));
        // Names are user input. Plain text shows them literally, where QLabel would otherwise
        // detect and render rich text.
        ad->setTextFormat(Qt::PlainText);
        ad->setFont(dpxYazi(13.5, QFont::Medium));
        ad->setStyleSheet(
            QStringLiteral("color: %1; border: none;").arg(Tema::stilRengi(Tema::Palet::gri800)));
        d->addWidget(ad);
        if (satir.genel) {
            auto *pill = new DpxPill(QStringLiteral("Genel"), QColor::fromRgba(Tema::Palet::gri100),
                                     QColor::fromRgba(Tema::Palet::gri600), Ikon{0xf023}, w);
            pill->setObjectName(QStringLiteral("genel"));
            pill->setToolTip(QStringLiteral("Sistem geneli sınıflandırmalar değiştirilemez."));
            d->addWidget(pill);
        }
        d->addStretch(1);
    }
    // suren_ holds the id of the row with a running request. Other rows keep their buttons, but
    // saving and deleting there check suren_ and do nothing until it is 0 again.
    if (suren_ == satir.id) {
        d->addWidget(new CariCark(16, w));
    } else if (yetki && satir.duzenlenebilir && !satir.genel) {
        if (adlandiriliyor) {
            d->addWidget(ikonDugmesi(
                QStringLiteral("Kaydet"), Ikon{0xf00c}, Tema::Palet::yesil600,
                [ben, satir] {
                    if (ben && !ben->suren_)
                        ben->adlandir(satir);
                },
                QStringLiteral("kaydet")));
            d->addWidget(ikonDugmesi(
                QStringLiteral("Vazgeç"), Ikon{0xf00d}, Tema::Palet::gri500,
                [ben] {
                    if (ben)
                        ben->adlandirmadanCik();
                },
                QStringLiteral("vazgec")));
        } else {
            d->addWidget(ikonDugmesi(
                QStringLiteral("Yeniden adlandır"), Ikon{0xf303}, Tema::Palet::gri600,
                [ben, satir] {
                    if (ben)
                        ben->adlandirmayaBasla(satir);
                },
                QStringLiteral("adlandir")));
            d->addWidget(ikonDugmesi(
                QStringLiteral("Sil"), Ikon{0xf2ed}, Tema::Palet::kirmizi600,
                [ben, satir] {
                    if (ben && !ben->suren_)
                        ben->sil(satir);
                },
                QStringLiteral("sil")));
        }
    }
    return w;
}

bool CariSiniflandirmaPenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    // Esc in the rename field ends renaming, not the window.
    if (adAlani_ && nesne == adAlani_->alan() && olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if (tus->key() == Qt::Key_Escape) {
            // Leaving the rename redraws the list and removes the very field whose key event is
            // being handled, so it waits for the next turn of the event loop. Returning true stops
            // the key here.
            QTimer::singleShot(0, this, [ben = QPointer<CariSiniflandirmaPenceresi>(this)] {
                if (ben)
                    ben->adlandirmadanCik();
            });
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// Called after a successful change. Besides the classifications it reloads the form options, a
// separate provider that would otherwise keep serving its older data.
void CariSiniflandirmaPenceresi::tazele() {
    degisti_ = true;
    cariSiniflandirmaProvider(oturum_).yenile();
    cariFormSecenekProvider(oturum_).yenile();
}

// Sends the name in the add field through the flow of the shown classification. An empty or blank
// name is refused here with an error text and no request; while the binding is busy the call ends
// without effect.
QCoro::Task<> CariSiniflandirmaPenceresi::ekle() {
    QPointer<CariSiniflandirmaPenceresi> ben = this;
    const QString ad = ekleAlani_ ? ekleAlani_->metin().trimmed() : QString();
    if (ad.isEmpty()) {
        hata_ = QStringLiteral("Sınıflandırma adı zorunludur.");
        ciz();
        co_return;
    }
    if (!bagi_ || bagi_->mesgul())
        co_return;
    CariSiniflandirmaEklemeleri &eklemeler = cariSiniflandirmaEklemeleri(oturum_);
    CariSiniflandirmaAkisi &akis = eklemeler.akis(tip_);
    // A settled name before is another thing: this one is a create of its own (an open one is
    // kept, and the same name goes again under its id).
    akis.sifirla();
    // Set before the redraw so that the button already reads "Ekleniyor" and has no action when
    // the request starts.
    ekleniyor_ = true;
    hata_.clear();
    ciz();
    const Json govde = CariSiniflandirmaEklemeleri::govde(tip_, ad);
    auto gonderim = eklemeler.gonderim(govde);
    BelirsizBantBagi<SiniflandirmaSatiri, CariHata>::Gorev gorev = akis.yaz(govde, std::move(gonderim));
    // A local copy, because bagi_ may point to a different binding by the time the await ends:
    // tipAyarla() replaces it.
    QPointer<BelirsizBantBagi<SiniflandirmaSatiri, CariHata>> bagi = bagi_;
    const auto s = co_await bagi->calistir(std::move(gorev));
    // The window may have been destroyed during the await, so no member is touched before this
    // test.
    if (!ben)
        co_return;
    ekleniyor_ = false;
    // This case is neither a success nor a refusal, so it bypasses eklemeUygula(): the message
    // goes to the band, and the flow is not reset.
    if (!s.durumHatasi.isEmpty() && !s.sonuc) {
        // Nothing went: the open name could not be settled, or was found absent just now.
        if (bagi_)
            bagi_->metinAyarla(s.durumHatasi);
        ciz();
        co_return;
    }
    eklemeUygula(s.sonuc, s.hata);
}

// The row is taken by value because the lists can be reloaded while the request runs. An empty or
// unchanged name ends the rename without a request: a draft of " VIP " on the row "VIP" just
// closes the field.
QCoro::Task<> CariSiniflandirmaPenceresi::adlandir(SiniflandirmaSatiri satir) {
    QPointer<CariSiniflandirmaPenceresi> ben = this;
    const QString ad = adTaslagi_.trimmed();
    if (ad.isEmpty() || ad == satir.baslik) {
        adlandirmadanCik();
        co_return;
    }
    // Marks the row as busy before the redraw, which then shows its spinner. Each path after the
    // await that still has a window must set it back to 0, or the row stays locked.
    suren_ = satir.id;
    hata_.clear();
    ciz();
    CariPencereYazimlari yazim(oturum_);
    const CariYazim<SiniflandirmaSatiri> y = co_await yazim.siniflandirmaDuzenle(satir.id, satir.tip, ad);
    if (!ben)
        co_return;
    // On failure adlandirilan_ and adTaslagi_ are kept, so the field comes back with the typed
    // name next to the error and the user can try again.
    if (!y.hata) {
        tazele();
        adlandirilan_ = 0;
        adTaslagi_.clear();
    } else {
        hata_ = cariHataMetni(y.hata);
    }
    suren_ = 0;
    ciz();
}

// Deletes in up to two rounds. The user confirms, and the first request goes with false; if the
// reply sets onayGerekli, a second question names the number of accounts using the classification,
// and only a yes sends the request again with true. With kullanan at 3 the text reads "3 caride
// seçili."
QCoro::Task<> CariSiniflandirmaPenceresi::sil(SiniflandirmaSatiri satir) {
    QPointer<CariSiniflandirmaPenceresi> ben = this;
    DpxOnayAyari ilk;
    ilk.tehlike = true;
    ilk.metin = QStringLiteral("«") + satir.baslik + QStringLiteral("»");
    const bool evet = co_await dpxOnay(this, QStringLiteral("Sınıflandırma silinsin mi?"),
                                       QStringLiteral("Sil"), std::move(ilk));
    if (!evet || !ben)
        co_return;
    suren_ = satir.id;
    hata_.clear();
    ciz();
    CariPencereYazimlari yazim(oturum_);
    CariYazim<SiniflandirmaSilmeSonucu> y = co_await yazim.siniflandirmaSil(satir.id, false);
    if (!ben)
        co_return;
    // The value is read only after the error is ruled out; a failed reply goes straight to the
    // error text below.
    if (!y.hata && y.deger->onayGerekli) {
        DpxOnayAyari ikinci;
        ikinci.tehlike = true;
        ikinci.metin = QStringLiteral("«") + satir.baslik + QStringLiteral("» ") +
                       QString::number(y.deger->kullanan) + QStringLiteral(" caride seçili.");
        ikinci.maddeler = {QStringLiteral("Silinirse bu carilerin sınıflandırması boşaltılır."),
                           QStringLiteral("Bu işlem geri alınamaz.")};
        const bool yine = co_await dpxOnay(this, QStringLiteral("Bu sınıflandırma kullanılıyor"),
                                           QStringLiteral("Yine de sil"), std::move(ikinci));
        if (!ben)
            co_return;
        // Declining deletes nothing, so tazele() is not called and degisti_ keeps its value; only
        // the busy mark is removed.
        if (!yine) {
            suren_ = 0;
            ciz();
            co_return;
        }
        y = co_await yazim.siniflandirmaSil(satir.id, true);
        if (!ben)
            co_return;
    }
    // y holds the last reply by now, either the first one or that of the confirmed second request,
    // so both ways share this ending.
    if (!y.hata) {
        tazele();
        const SiniflandirmaSilmeSonucu &sonuc = *y.deger;
        // With kaldirilan at 3 the notice says "3 cariden kaldırıldı"; at 0 it shows the deleted
        // name instead.
        const QString alt = sonuc.kaldirilan >= 1
                                ? QString::number(sonuc.kaldirilan) + QStringLiteral(" cariden kaldırıldı")
                                : satir.baslik;
        dpxBildirim(this, QStringLiteral("Sınıflandırma silindi"), {.alt = alt});
    } else {
        hata_ = cariHataMetni(y.hata);
    }
    suren_ = 0;
    ciz();
}

// The window has no system background, so it paints its own white card. The area outside the
// rounded corners is left unpainted.
void CariSiniflandirmaPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(rect(), 16, 16);
}

// The callbacks use a guarded pointer because the form box may ask them after the window is gone;
// they then report neither input nor activity.
QCoro::Task<bool> siniflandirmaYonetimi(QWidget *baglam, Kapsayici &oturum, int tip) {
    auto *pencere = new CariSiniflandirmaPenceresi(oturum, tip);
    const QPointer<CariSiniflandirmaPenceresi> p(pencere);
    FormKutusuAyari ayar{.kirli = [p] { return p && p->kirli(); },
                         .kaydet =
                             [p] {
                                 if (p)
                                     p->kaydetIste();
                             },
                         .mesgul =
                             [p] {
                                 // A running add and a running rename or delete are tracked
                                 // separately, so both are asked; a nonzero row id counts as busy.
                                 return p && (p->ekleniyor() || p->suren());
                             }};
    const QVariant sonuc = co_await formKutusuAc(baglam, pencere, std::move(ayar));
    // A window closed without a result gives an invalid QVariant, which counts as false.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
