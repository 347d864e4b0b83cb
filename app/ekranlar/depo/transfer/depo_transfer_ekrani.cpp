/*
 * Shows either the transfer list or one transfer's detail, and turns every user action into a call
 * on the controller. The constructor wires callbacks both ways: the controller asks its questions
 * through the screen, and the panels, band, station and F5 call the controller. Each change comes
 * back as degisti, which runs yenile(); that re-reads the controller's state and hands it to the
 * header, station and panels. Only the header and the detail panel are rebuilt, the first keyed by
 * a short text and the second by the transfer's id; the list panel and the band live as long as
 * the screen.
 */
#include "app/ekranlar/depo/transfer/depo_transfer_ekrani.h"

#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/transfer/transfer_denetleyici.h"
#include "app/ekranlar/depo/transfer/transfer_panelleri.h"
#include "app/ekranlar/depo/transfer/transfer_pencereleri.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/pencere_kisayolu.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A free coroutine rather than a coroutine lambda: soru is taken by value and so lives in this
// frame for the whole wait, whatever becomes of the callback that started it.
QCoro::Task<bool> sor(QWidget *baglam, TransferDurumSorusu soru) {
    const bool evet =
        co_await dpxOnay(baglam, std::move(soru.baslik), std::move(soru.onay), std::move(soru.ayar));
    co_return evet;
}

// Takes the query by value for the same reason: the panel's text may change while the search is
// awaited.
QCoro::Task<QList<DepoKarti>> kartAra(Kapsayici &oturum, QString q) {
    const QList<DepoKarti> kartlar = co_await depoIstemciProvider(oturum).kartAra(std::move(q));
    co_return kartlar;
}

} // namespace

DepoTransferEkrani::DepoTransferEkrani(Kapsayici &oturum, qint64 id, QString durum, QWidget *ust)
    : DepoEkrani(oturum, QStringLiteral("DepoTransferEkrani"), Qt::Horizontal, ust) {
    // The controller's only ways to reach the user from here: error, notice, confirmation and the
    // new transfer's dialog. They capture this, which holds because the controller is made a child
    // of the screen below.
    TransferDenetleyici::Sorular s;
    s.hata = [this](const QString &baslik, const QString &detay) {
        dpxHata(this, baslik, detay);
    };
    s.bildirim = [this](const QString &mesaj) {
        dpxBildirim(this, mesaj);
    };
    s.onay = [this](TransferDurumSorusu soru) {
        return sor(this, std::move(soru));
    };
    s.yeniTransfer = [this](QList<IdAd> depolar) {
        return yeniTransferPenceresi(this, oturum_, std::move(depolar));
    };
    denetleyici_ = new TransferDenetleyici(oturum, id, std::move(durum), std::move(s), this);
    TransferDenetleyici *d = denetleyici_;

    QBoxLayout *kok = kokDuzeni();
    QWidget *sayfa = iskelet().sayfa;
    QVBoxLayout *icerik = iskelet().icerik;
    // Must be set before the first yenile(), since detayKur() moves its scroll bar.
    kaydirma_ = iskelet().kaydirma;

    govde_ = new DepoYigin(sayfa);
    liste_ = new TransferListePaneli({.ac = [d](qint64 i) { d->ac(i); },
                                      .filtrele = [d](const QString &f) { d->filtrele(f); },
                                      .tazele = [d] { d->tazele(); },
                                      .yeniTransfer =
                                          [d] {
                                              d->yeniTransfer();
                                          }});
    govde_->ekle(liste_);
    detayYeri_ = new QWidget;
    // The band is added first and stays; detayKur() appends each new panel to this same layout, so
    // the panel always lands below it.
    auto *dd = dpxDikeyDuzen(detayYeri_);
    // Over the detail: an open line or status write, until it is settled.
    bant_ = new DepoBelirsizBandi([d] { d->kaydedildiSay(); }, [d] { d->yenidenGonder(); }, detayYeri_);
    dd->addWidget(bant_);
    govde_->ekle(detayYeri_);
    icerik->addWidget(govde_);
    icerik->addStretch();
    // The barcode station: beside the body from 900 px, above it below that; its scans go to the
    // shown transfer.
    Kapsayici *k = &oturum_;
    istasyon_ = new IstasyonYeri(oturum, this, kok, icerik, 2, sayfa,
                                 {.kaydedildi = [d] { d->tazele(); },
                                  .depoTanimla = [k] { ekranaGit(*k, QStringLiteral("/depo")); },
                                  .transfer = d->kip()});

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, d, &TransferDenetleyici::tazele);
    // The first yenile() comes last because it uses the list, band, station and scroll area built
    // above. After that, only the controller's signal drives it.
    connect(d, &TransferDenetleyici::degisti, this, &DepoTransferEkrani::yenile);
    yenile();
}

DepoTransferEkrani::~DepoTransferEkrani() = default;

BarkodIstasyonu *DepoTransferEkrani::istasyon() const {
    return istasyon_->istasyon();
}

void DepoTransferEkrani::basligiKur() {
    const TransferDenetleyici &d = *denetleyici_;
    const bool detay = d.detayKipi();
    const bool yeni = !detay && d.yazabilir() && d.depoYeterli();
    // Two digits name the header's state: "10" is a detail, "01" a list where a transfer may be
    // opened, "00" a list without an action. "11" cannot occur, since yeni requires that no detail
    // is shown.
    const QString anahtar = QString::number(detay) + QString::number(yeni);
    // An unchanged key keeps the header, so the many refreshes during loading or writing do not
    // replace the button under the pointer.
    if (baslik_ && anahtar == baslikAnahtari_)
        return;
    baslikAnahtari_ = anahtar;
    // Deferred deletion, because this can run from within the old button's own click: leaving the
    // detail changes the key while that handler is still on the stack.
    if (baslik_)
        baslik_->deleteLater();
    // Cleared first, so that with key "00" baslikEylemi() answers null and not the former header's
    // button.
    eylem_ = nullptr;
    TransferDenetleyici *dn = denetleyici_;
    QList<QWidget *> eylemler;
    if (detay) {
        eylem_ =
            new DpxDugme({.etiket = QStringLiteral("Tüm Transferler"), .simge = Ikon{0xf060}, .eylem = [dn] {
                              dn->listeyeDon();
                          }});
        eylem_->setObjectName(QStringLiteral("tumTransferler"));
    } else if (yeni) {
        eylem_ = new DpxDugme({.etiket = QStringLiteral("Yeni Transfer"),
                               .simge = Ikon{0xf067},
                               .birincil = true,
                               .eylem = [dn] {
                                   dn->yeniTransfer();
                               }});
        eylem_->setObjectName(QStringLiteral("yeniTransfer"));
    }
    if (eylem_)
        eylemler << eylem_;
    baslik_ = new DepoBaslik(oturum_, QStringLiteral("transfer"), eylemler);
    baslikYeri_->layout()->addWidget(baslik_);
}

// Keeps one panel per transfer. The same id returns early and leaves the panel with whatever was
// typed in it; going from 7 to 9 drops the old panel and builds another; an id below 1 leaves
// detay_ null.
void DepoTransferEkrani::detayKur() {
    const qint64 id = denetleyici_->id();
    if (detay_ && id == detayId_)
        return;
    if (detay_)
        detay_->deleteLater();
    detay_ = nullptr;
    detayId_ = id;
    // Another transfer or the list opens at its top, not where the last one was scrolled to.
    kaydirma_->verticalScrollBar()->setValue(0);
    if (id < 1)
        return;
    TransferDenetleyici *d = denetleyici_;
    // The callbacks capture the controller and the session, not the panel, so none of them refers
    // to a panel that has been replaced.
    Kapsayici *k = &oturum_;
    TransferDetayPaneli::Eylemler e;
    e.tazele = [d] {
        d->tazele();
    };
    // A changed quantity goes through the general line call with its mode, while a removal has its
    // own call and passes the whole line.
    e.ayarla = [d](qint64 kartId, double miktar) {
        d->kalem(kartId, miktar, QStringLiteral("ayarla"));
    };
    e.sil = [d](const TransferKalemi &kalem) {
        d->kalemSil(kalem);
    };
    e.durum = [d](const QString &hedef) {
        d->durumDegistir(hedef);
    };
    e.ekle.ara = [k](QString q) {
        return kartAra(*k, std::move(q));
    };
    e.ekle.okut = [d](const QString &metin, const QString &adet) {
        d->urunOkut(metin, adet);
    };
    e.ekle.ekle = [d](qint64 kartId, const QString &adet) {
        d->urunEkle(kartId, adet);
    };
    detay_ = new TransferDetayPaneli(std::move(e));
    detayYeri_->layout()->addWidget(detay_);
}

void DepoTransferEkrani::yenile() {
    const TransferDenetleyici &d = *denetleyici_;
    basligiKur();
    istasyon_->transferAyarla(d.kip());
    istasyon_->ayarla(d.istasyonVar());
    // The bar is for reloading over a list already on show. On the first load liste() is still
    // empty, so it stays hidden and the panel is told of the loading through yukleniyor.
    ilerleme_->setVisible(!d.detayKipi() && d.listeYukleniyor() && d.liste());
    if (!d.detayKipi()) {
        // Called in list mode too, to drop the panel of the transfer just left.
        detayKur();
        liste_->ayarla({.liste = d.liste(),
                        .filtre = d.durumFiltresi(),
                        .hata = d.listeHatasi(),
                        .yukleniyor = d.listeYukleniyor()});
        govde_->goster(liste_);
        return;
    }
    // Must precede the ayarla() call below, which dereferences detay_. This relies on detayKipi()
    // being true only for an id of 1 or more.
    detayKur();
    // The detail is held while its open write's band shows (the editor's rule).
    DpxFormDurumu::govdeIcin(detayYeri_);
    bant_->goster(d.belirsizMetni(), d.mesgul());
    detay_->ayarla(
        {.detay = d.detay(), .hata = d.detayHatasi(), .mesgul = d.mesgul(), .cozuluyor = d.cozuluyor()});
    govde_->goster(detayYeri_);
}

} // namespace tarvix
