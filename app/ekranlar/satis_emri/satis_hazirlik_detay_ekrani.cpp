/*
 * Shows one sales order and runs its commands, from preparing lines to taking a return. yukle
 * fetches the order into detay_, and ciz rebuilds the whole body from detay_, hata_, mesgul_ and
 * bekleyen_, so a change in these shows only after a redraw. Plain commands run through calistir,
 * returns through iadeGonder; both set mesgul_, redraw, await the server and reload after a
 * success. The barcode field, its message label and the quantity fields are made once and move
 * between saklama_ and the current body, which keeps typed text across redraws.
 */
#include "app/ekranlar/satis_emri/satis_hazirlik_detay_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"
#include "app/ekranlar/satis_emri/se_parcalar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QLabel *yazi(const QString &metin, qreal boyut = 13, QFont::Weight agirlik = QFont::Normal,
             QRgb renk = P::gri700) {
    return depoEtiket(metin, boyut, agirlik, renk);
}

// A cell of the lines grid: right-aligned for the quantity columns.
QLabel *hucre(const QString &metin, bool sag, QRgb renk = P::gri700) {
    QLabel *l = yazi(metin, 13, QFont::Normal, renk);
    l->setAlignment((sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

DpxDugme *dugme(const char *ad, const QString &etiket, bool birincil, std::function<void()> eylem,
                bool tehlike = false) {
    auto *d =
        new DpxDugme({.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem), .tehlike = tehlike});
    d->setObjectName(QString::fromLatin1(ad));
    return d;
}

// alan selects the member to add up, so one loop serves both eksik and hazirlanan; an empty list
// gives 0.
double toplam(const QList<SatisEmriKalemi> &kalemler, double SatisEmriKalemi::*alan) {
    double t = 0;
    for (const SatisEmriKalemi &k : kalemler)
        t += k.*alan;
    return t;
}

} // namespace

SatisHazirlikDetayEkrani::SatisHazirlikDetayEkrani(Kapsayici &kapsayici, qint64 emirId, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), emirId_(emirId) {
    setObjectName(QStringLiteral("se-detay-ekrani"));
    auto *kok = dpxDikeyDuzen(this);
    const DepoSayfasi sayfa = depoSayfasiKur(this, kok);
    sayfa.baslikYeri->layout()->addWidget(new DepoBaslik(kapsayici, QStringLiteral("satis")));
    sayfa.ilerleme->hide();
    icerik_ = sayfa.icerik;
    // Hidden parent for the reusable fields while no drawing holds them. It is a child of the
    // screen, so fields parked here are deleted along with it.
    saklama_ = new QWidget(this);
    saklama_->hide();

    // Callbacks hold this guarded pointer instead of this and test it first, because it turns null
    // once the screen is destroyed.
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    barkod_ = new DpxGirdi({.ipucu = QStringLiteral("Barkod veya stok kodu okutun"),
                            .enter =
                                [ben] {
                                    if (ben)
                                        ben->tara(ben->barkod_->metin());
                                }},
                           saklama_);
    barkod_->setObjectName(QStringLiteral("se-barkod"));
    barkod_->setFixedWidth(280);
    mesajEtiketi_ = yazi(QString(), 12, QFont::Normal, P::gri500);
    mesajEtiketi_->setParent(saklama_);
    mesajEtiketi_->setObjectName(QStringLiteral("se-tarama-mesaji"));

    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 reloads only while the focus is in this screen or one of its children, so it does not
    // fire for another part of the window.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [ben] {
        if (ben)
            ben->yukle();
    });
    // The fields must exist by now, since ciz moves them. This first drawing shows the spinner, as
    // detay_ is still empty; yukle draws again when the reply is in.
    ciz();
    yukle();
}

SatisHazirlikDetayEkrani::~SatisHazirlikDetayEkrani() = default;

// Gives the texts as they stand in the fields, unsaved edits included, keyed by line id. tara and
// kaydet work from these and not from the quantities in detay_.
QHash<qint64, QString> SatisHazirlikDetayEkrani::alanMetinleri() const {
    QHash<qint64, QString> m;
    for (auto it = alanlar_.begin(); it != alanlar_.end(); ++it)
        m.insert(it.key(), it.value()->metin());
    return m;
}

// Fetches the order and redraws, whatever the outcome. It neither reads nor sets mesgul_, so
// calistir and iadeGonder can await it in the middle of their own work.
QCoro::Task<> SatisHazirlikDetayEkrani::yukle() {
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    QCoro::Task<IstekYaniti<SatisEmriDetay>> gorev =
        yanitiBekle(satisEmriIstemciProvider(kapsayici_).detay(emirId_));
    auto [gelen, hata] = co_await std::move(gorev);
    // The screen may have been closed during the wait; no member may be touched before this test.
    if (!ben)
        co_return;
    // A failed read leaves the previous detay_ in place, but ciz tests hata_ first and shows the
    // error box instead of the cards. The next successful read clears hata_ and brings them back.
    if (!gelen) {
        hata_ = seHataMetni(hata);
        ciz();
        co_return;
    }
    detay_ = std::move(gelen);
    hata_.clear();
    // Every line gets its field once; a reload writes the server's prepared quantity into it,
    // over what was typed and not saved.
    for (const SatisEmriKalemi &k : detay_->kalemler) {
        // For a new id operator[] inserts a null pointer. Because alan is a reference to that
        // slot, the assignment below also stores the new field in alanlar_.
        DpxGirdi *&alan = alanlar_[k.id];
        if (!alan) {
            alan = new DpxGirdi({.sayisal = true}, saklama_);
            alan->setObjectName(QStringLiteral("se-hazir-") + QString::number(k.id));
            alan->setFixedWidth(90);
            alan->alan()->setAlignment(Qt::AlignRight);
        }
        alan->setMetin(seAdet(k.hazirlanan));
    }
    ciz();
}

// Handles one scan. The field is emptied and focused before any early return, so the next scan
// starts clean even after blank input or while the order is still loading.
void SatisHazirlikDetayEkrani::tara(const QString &kod) {
    const QString metin = kod.trimmed();
    barkod_->setMetin(QString());
    barkod_->alan()->setFocus();
    if (metin.isEmpty() || !detay_)
        return;
    // The scan is matched against the texts now in the fields, so it builds on earlier scans that
    // are not saved yet. Without a line or a new text only the message changes; the server hears
    // of it in kaydet.
    const SeTarama t = seTara(detay_->kalemler, alanMetinleri(), metin);
    if (t.kalemId && !t.yeniMetin.isEmpty())
        if (DpxGirdi *a = alanlar_.value(*t.kalemId))
            a->setMetin(t.yeniMetin);
    // Kept in a member as well, because kalemKarti sets the label from taramaMesaji_ at each
    // redraw.
    taramaMesaji_ = t.mesaj;
    mesajEtiketi_->setText(taramaMesaji_);
}

// Writes each line's hazirlikSiniri into its field and sends nothing; the quantities reach the
// server when kaydet runs.
void SatisHazirlikDetayEkrani::tumunuHazirla() {
    if (!detay_)
        return;
    for (const SatisEmriKalemi &k : detay_->kalemler)
        if (DpxGirdi *a = alanlar_.value(k.id))
            a->setMetin(seAdet(k.hazirlikSiniri()));
}

// Common course of the commands other than the return: lock the buttons, send, report, reload,
// unlock. Callers test mesgul_ themselves before they come here. eylem is taken by value, so what
// it captured stays alive in this coroutine's frame until the request ends.
QCoro::Task<> SatisHazirlikDetayEkrani::calistir(std::function<QCoro::Task<QString>()> eylem) {
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    mesgul_ = true;
    ciz();
    QCoro::Task<IstekYaniti<QString>> gorev = yanitiBekle(eylem());
    const auto [mesaj, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // After a failure the order is not read again, so the typed quantities stay in the fields for
    // another try. After a success yukle writes the server's quantities over them.
    if (hata) {
        const QString metin = seHataMetni(hata);
        co_await dpxHata(this, QStringLiteral("İşlem yapılamadı"), metin);
    } else {
        dpxBildirim(this, mesaj->isEmpty() ? QStringLiteral("İşlem tamamlandı") : *mesaj);
        co_await yukle();
    }
    // The dialog and the reload suspend as well, so the screen has to be tested again.
    if (!ben)
        co_return;
    // Cleared only after the reload. The redraw inside yukle therefore still shows disabled
    // buttons, and the ciz below enables them.
    mesgul_ = false;
    // The scanner types into the barcode field again after every action.
    ilkOdak_ = true;
    ciz();
}

// Binds a client method that takes the order id first to emirId_ and copies of the other
// arguments, for calistir to run later. With iptal and "x" the result calls iptal(emirId_, "x"). P
// and A are deduced separately, so an argument need not have exactly the parameter's type.
template <class... P, class... A>
std::function<QCoro::Task<QString>()>
SatisHazirlikDetayEkrani::emirIstegi(QCoro::Task<QString> (SatisEmriIstemci::*istek)(qint64, P...),
                                     A... degerler) const {
    SatisEmriIstemci *istemci = &satisEmriIstemciProvider(kapsayici_);
    return [istemci, id = emirId_, istek, degerler...] {
        return (istemci->*istek)(id, degerler...);
    };
}

QCoro::Task<> SatisHazirlikDetayEkrani::kaydet() {
    if (!detay_ || mesgul_)
        co_return;
    // Checks the texts of the lines before anything is sent; one error stops the whole save and
    // leaves the fields as typed.
    const SeHedefler h = seHedefler(detay_->kalemler, alanMetinleri());
    if (h.hata) {
        co_await dpxHata(this, QStringLiteral("Miktar fazla"), *h.hata);
        co_return;
    }
    std::function<QCoro::Task<QString>()> eylem = emirIstegi(&SatisEmriIstemci::hazirla, h.hedefler);
    co_await calistir(std::move(eylem));
}

QCoro::Task<> SatisHazirlikDetayEkrani::rezerveTamamla() {
    if (mesgul_)
        co_return;
    std::function<QCoro::Task<QString>()> eylem = emirIstegi(&SatisEmriIstemci::rezerveTamamla);
    co_await calistir(std::move(eylem));
}

QCoro::Task<> SatisHazirlikDetayEkrani::kalanIptal() {
    if (mesgul_)
        co_return;
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Hazırlanmayan adetler stoğa döner, emir hazırlanan adetle faturaya düşer.");
    ayar.tehlike = true;
    const bool evet = co_await dpxOnay(this, QStringLiteral("Kalan iptal edilsin mi?"),
                                       QStringLiteral("Kalanı iptal et"), std::move(ayar));
    // Closing the screen or declining ends here, before mesgul_ is set, so nothing has to be
    // undone.
    if (!ben || !evet)
        co_return;
    std::function<QCoro::Task<QString>()> eylem = emirIstegi(&SatisEmriIstemci::kalanIptal);
    co_await calistir(std::move(eylem));
}

QCoro::Task<> SatisHazirlikDetayEkrani::emriIptal() {
    if (mesgul_)
        co_return;
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    const std::optional<QString> neden =
        co_await dpxSor(this, QStringLiteral("Emir iptal edilsin mi?"), QStringLiteral("İptal nedeni"));
    // Only a missing answer cancels; a text that is present but empty would pass this test and go
    // out as the reason.
    if (!ben || !neden)
        co_return;
    std::function<QCoro::Task<QString>()> eylem = emirIstegi(&SatisEmriIstemci::iptal, *neden);
    co_await calistir(std::move(eylem));
}

QCoro::Task<> SatisHazirlikDetayEkrani::iadeAl() {
    if (!detay_ || mesgul_)
        co_return;
    // The window gets copies of the returnable lines, since F5 can replace detay_ while it is
    // open.
    QList<SatisEmriKalemi> iadelik;
    for (const SatisEmriKalemi &k : detay_->kalemler)
        if (k.iadeEdilebilir())
            iadelik.append(k);
    if (iadelik.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("İade alınabilecek ürün yok."));
        co_return;
    }
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    const std::optional<SeIadeSonucu> sonuc = co_await seIadePenceresi(this, std::move(iadelik));
    if (!ben || !sonuc)
        co_return;
    co_await iadeGonder(sonuc->adetler, sonuc->neden);
}

QCoro::Task<> SatisHazirlikDetayEkrani::iadeGonder(Json adetler, QString neden) {
    // Tested again after iadeAl, since another action may have started while the return window was
    // open.
    if (mesgul_)
        co_return;
    // The same return keeps its id, so the server can tell a second press from a new return.
    if (!bekleyen_ || bekleyen_->adetler != adetler || bekleyen_->neden != neden)
        bekleyen_ = BekleyenIade{std::move(adetler), std::move(neden), seIstekKimligi()};
    // A copy for the request, independent of later changes to bekleyen_.
    const BekleyenIade iade = *bekleyen_;
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    mesgul_ = true;
    ciz();
    // C++ allows no co_await inside a catch block, so the handlers only record the failure and the
    // reload and dialogs follow after them. SeBelirsizYazma must be caught before the general
    // handler, or an open outcome would be treated as a refusal and its id dropped.
    std::exception_ptr hata;
    bool belirsiz = false;
    QString mesaj;
    try {
        mesaj = co_await satisEmriIstemciProvider(kapsayici_)
                    .iade(emirId_, iade.adetler, iade.neden, iade.kimlik);
    } catch (const SeBelirsizYazma &) {
        belirsiz = true;
        hata = std::current_exception();
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (!hata) {
        bekleyen_.reset();
        dpxBildirim(this, mesaj.isEmpty() ? QStringLiteral("İşlem tamamlandı") : mesaj);
        co_await yukle();
    } else if (belirsiz) {
        // The order is read again so the user sees whether the return is in; only the same
        // return may go again.
        co_await yukle();
        if (!ben)
            co_return;
        // Shown after the reload because its text says that the order has been read again.
        // bekleyen_ stays set here, which makes baslikKarti offer the resend band.
        co_await dpxHata(this, QStringLiteral("Sonuç belirsiz"), seHataMetni(hata));
    } else {
        // The server answered and refused: nothing was stored.
        bekleyen_.reset();
        co_await dpxHata(this, QStringLiteral("İşlem yapılamadı"), seHataMetni(hata));
    }
    if (!ben)
        co_return;
    mesgul_ = false;
    ciz();
}

// Gives up the resend and forgets its request id. The band disappears, "İade Al" can be offered
// again, and the next return gets a new id.
void SatisHazirlikDetayEkrani::bekleyenIadeyiBirak() {
    bekleyen_.reset();
    ciz();
}

// ---- drawing ----

void SatisHazirlikDetayEkrani::alanlariAl() {
    // The fields outlive every drawing: they go back to their holder before the old one is gone.
    barkod_->setParent(saklama_);
    mesajEtiketi_->setParent(saklama_);
    for (DpxGirdi *a : std::as_const(alanlar_))
        a->setParent(saklama_);
}

void SatisHazirlikDetayEkrani::ciz() {
    // Read before alanlariAl, because moving the field to another parent takes the focus from it.
    const bool odakVardi = barkod_->odakta();
    alanlariAl();
    if (govde_) {
        // Hidden at once but deleted later: ciz often runs from the click of a button inside this
        // very body, which must live until its handler has returned.
        govde_->hide();
        govde_->deleteLater();
    }
    govde_ = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde_, 14);
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    if (!hata_.isEmpty()) {
        QVBoxLayout *g = nullptr;
        QWidget *kart = seKart(g, govde_);
        g->addWidget(seHataKutusu(hata_, [ben] {
            if (ben)
                ben->yukle();
        }));
        dizi->addWidget(kart);
    } else if (!detay_) {
        dizi->addWidget(DpxDonenSimge::halka(), 0, Qt::AlignHCenter);
    } else {
        dizi->addWidget(baslikKarti());
        dizi->addWidget(kalemKarti());
        if (!detay_->olaylar.isEmpty())
            dizi->addWidget(olayKarti());
    }
    dizi->addStretch(1);
    icerik_->addWidget(govde_, 1);
    // Only an editable order has the barcode field in its drawing. ilkOdak_ stays set until such
    // an order is drawn, so the request for focus is not lost on the spinner.
    if (detay_ && detay_->duzenlenebilir() && (odakVardi || ilkOdak_)) {
        ilkOdak_ = false;
        barkod_->alan()->setFocus();
    }
}

QWidget *SatisHazirlikDetayEkrani::baslikKarti() {
    const SatisEmriDetay &d = *detay_;
    const SatisEmri &e = d.emir;
    QVBoxLayout *g = nullptr;
    QWidget *kart = seKart(g);
    Kapsayici *k = &kapsayici_;
    auto *liste = new DpxBaglanti(QStringLiteral("‹ Liste"),
                                  [k] { ekranaGit(*k, QStringLiteral("/depo/satis-hazirlik")); });
    liste->setObjectName(QStringLiteral("se-liste"));
    g->addWidget(liste, 0, Qt::AlignLeft);

    auto *ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(yazi(e.satisNo, 18, QFont::Bold, P::gri900));
    ust->addWidget(new DpxPill(seDurumPili(e)));
    ust->addStretch(1);
    g->addLayout(ust);
    QStringList bilgi;
    if (!e.musteri.isEmpty())
        bilgi << e.musteri;
    if (!e.teklifNo.isEmpty())
        bilgi << QStringLiteral("Teklif ") + e.teklifNo;
    if (!e.depoAd.isEmpty())
        bilgi << e.depoAd;
    g->addWidget(yazi(bilgi.join(QStringLiteral(" · ")), 13, QFont::Normal, P::gri500));

    // Without write permission the card ends here, with neither buttons nor the band for an open
    // return.
    if (!d.yazabilir)
        return kart;
    QPointer<SatisHazirlikDetayEkrani> ben(this);
    auto *satir = new QHBoxLayout;
    satir->setSpacing(8);
    const auto ekle = [&](DpxDugme *b) {
        b->setEnabled(!mesgul_);
        satir->addWidget(b);
    };
    // Offered when some line still lacks stock: eksik values of 0 and 3 add up to 3 and show it,
    // all zeros hide it.
    if (e.acik() && toplam(d.kalemler, &SatisEmriKalemi::eksik) > 0)
        ekle(dugme("se-tamamla", QStringLiteral("Rezervi Tamamla"), false, [ben] {
            if (ben)
                ben->rezerveTamamla();
        }));
    // Needs a prepared quantity, because the order goes on to invoicing with just that amount.
    if (e.acik() && toplam(d.kalemler, &SatisEmriKalemi::hazirlanan) > 0)
        ekle(dugme("se-kalan", QStringLiteral("Kalanı İptal Et"), false, [ben] {
            if (ben)
                ben->kalanIptal();
        }));
    // Hidden while a return is open: a different return would replace bekleyen_ and lose the id
    // needed to repeat the first one.
    if (e.durum == u"faturalandi" && !bekleyen_)
        ekle(dugme("se-iade", QStringLiteral("İade Al"), false, [ben] {
            if (ben)
                ben->iadeAl();
        }));
    if (e.durum != u"faturalandi" && e.eFaturaId == 0 && e.durum != u"iptal")
        ekle(dugme(
            "se-iptal", QStringLiteral("Emri İptal Et"), false,
            [ben] {
                if (ben)
                    ben->emriIptal();
            },
            true));
    satir->addStretch(1);
    g->addLayout(satir);

    if (bekleyen_) {
        auto *bant = new DepoKutu({.zemin = P::amber50, .kenar = P::amber200});
        bant->setObjectName(QStringLiteral("se-iade-belirsiz"));
        auto *b = dpxDikeyDuzen(bant, -1, {12, 10, 12, 10});
        QLabel *metin =
            yazi(QStringLiteral("Son iadenin sonucu belirsiz. İade sütununu kontrol edin; işlenmediyse aynı "
                                "iadeyi yeniden gönderin (aynı kimlikle gider, iki kez kaydedilmez)."),
                 12.5, QFont::Normal, P::amber800);
        metin->setWordWrap(true);
        b->addWidget(metin);
        auto *d2 = new QHBoxLayout;
        // Sends the stored quantities and reason unchanged, so iadeGonder finds them equal to
        // bekleyen_ and keeps the id.
        auto *tekrar = dugme("se-iade-tekrar", QStringLiteral("Aynı iadeyi tekrar gönder"), true, [ben] {
            if (ben && ben->bekleyen_)
                ben->iadeGonder(ben->bekleyen_->adetler, ben->bekleyen_->neden);
        });
        tekrar->setEnabled(!mesgul_);
        auto *birak = dugme("se-iade-birak", QStringLiteral("Vazgeç"), false, [ben] {
            if (ben)
                ben->bekleyenIadeyiBirak();
        });
        birak->setEnabled(!mesgul_);
        d2->addWidget(tekrar);
        d2->addWidget(birak);
        d2->addStretch(1);
        b->addLayout(d2);
        g->addWidget(bant);
    }
    return kart;
}

QWidget *SatisHazirlikDetayEkrani::kalemKarti() {
    const SatisEmriDetay &d = *detay_;
    QVBoxLayout *g = nullptr;
    QWidget *kart = seKart(g);
    if (d.kalemler.isEmpty()) {
        g->addWidget(new DpxBos(
            {.metin = QStringLiteral("Bu emirde depoya inen ürün yok; doğrudan faturaya düştü.")}));
        return kart;
    }
    const bool duzenle = d.duzenlenebilir();
    if (duzenle) {
        auto *tarama = new QHBoxLayout;
        tarama->setSpacing(10);
        tarama->addWidget(barkod_);
        mesajEtiketi_->setText(taramaMesaji_);
        tarama->addWidget(mesajEtiketi_, 1);
        g->addLayout(tarama);
        // Qt hides a widget when its parent changes, so the reused fields have to be shown again
        // after they enter the new body. The quantity fields below need the same.
        barkod_->show();
        mesajEtiketi_->show();
    }
    // The cancelled column takes up space only when at least one line has a cancelled quantity.
    bool iptalVar = false;
    for (const SatisEmriKalemi &k : d.kalemler)
        iptalVar = iptalVar || k.iptal > 0;
    const bool iadeSutunu = d.emir.durum == u"faturalandi";

    auto *tablo = new QWidget;
    tablo->setObjectName(QStringLiteral("se-kalemler"));
    tablo->setMinimumWidth(760);
    auto *izgara = new QGridLayout(tablo);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setHorizontalSpacing(12);
    izgara->setVerticalSpacing(8);
    struct Sutun {
        QString baslik;
        int genislik; // 0: the flexible one
    };
    // The order here must match the order in which the row loop adds its cells, as only the
    // running index c ties a value to its heading. Both places test the same two flags. With both
    // set, İADE is column 5 and İPTAL 6; with iptalVar alone, İPTAL is column 5.
    QList<Sutun> sutunlar{{QStringLiteral("ÜRÜN"), 0},
                          {QStringLiteral("İSTENEN"), 90},
                          {QStringLiteral("REZERVE"), 70},
                          {QStringLiteral("EKSİK"), 70},
                          {QStringLiteral("HAZIRLANAN"), 110}};
    if (iadeSutunu)
        sutunlar.append({QStringLiteral("İADE"), 70});
    if (iptalVar)
        sutunlar.append({QStringLiteral("İPTAL"), 70});
    for (int i = 0; i < sutunlar.size(); ++i) {
        QLabel *b = hucre(sutunlar[i].baslik, i > 0, P::gri500);
        b->setFont(b->font());
        izgara->addWidget(b, 0, i);
        if (sutunlar[i].genislik > 0)
            izgara->setColumnMinimumWidth(i, sutunlar[i].genislik);
        else
            izgara->setColumnStretch(i, 1);
    }
    // Row 0 holds the headings.
    int r = 1;
    for (const SatisEmriKalemi &k : d.kalemler) {
        auto *urun = new QWidget;
        auto *u = dpxDikeyDuzen(urun, 2);
        u->addWidget(yazi(k.urunAdi, 13, QFont::DemiBold, P::gri900));
        QStringList alt;
        // The barcode is preferred and the product code stands in for an empty one; if both are
        // empty the line shows no code.
        const QString kod = k.barkod.isEmpty() ? k.urunKodu : k.barkod;
        if (!kod.isEmpty())
            alt << kod;
        // Stock on hand is mentioned only for a tracked line that lacks some; an untracked line
        // says so instead, and its reserved and missing cells show a dash.
        if (!k.takipli)
            alt << QStringLiteral("Stok takipsiz");
        else if (k.eksik > 0)
            alt << QStringLiteral("Stokta ") + seAdet(k.mevcut);
        if (!alt.isEmpty())
            u->addWidget(yazi(alt.join(QStringLiteral(" · ")), 11.5, QFont::Normal, P::gri500));
        int c = 0;
        izgara->addWidget(urun, r, c++);
        izgara->addWidget(hucre(seAdet(k.miktar) + u' ' + k.birim, true), r, c++);
        izgara->addWidget(hucre(k.takipli ? seAdet(k.rezerve) : QStringLiteral("—"), true), r, c++);
        izgara->addWidget(hucre(k.takipli ? seAdet(k.eksik) : QStringLiteral("—"), true,
                                k.eksik > 0 ? P::kirmizi600 : P::gri700),
                          r, c++);
        if (duzenle) {
            // value() would give null for an unknown id, but yukle makes a field for each line of
            // detay_ before it draws.
            DpxGirdi *alan = alanlar_.value(k.id);
            izgara->addWidget(alan, r, c++, Qt::AlignRight);
            alan->show();
        } else {
            izgara->addWidget(hucre(seAdet(k.hazirlanan), true), r, c++);
        }
        if (iadeSutunu)
            izgara->addWidget(hucre(seAdet(k.iade), true), r, c++);
        if (iptalVar)
            izgara->addWidget(hucre(seAdet(k.iptal), true), r, c++);
        ++r;
    }
    g->addWidget(tablo);
    if (duzenle) {
        QPointer<SatisHazirlikDetayEkrani> ben(this);
        auto *alt = new QHBoxLayout;
        alt->addStretch(1);
        alt->addWidget(dugme("se-tumu", QStringLiteral("Tümünü Hazır İşaretle"), false, [ben] {
            if (ben)
                ben->tumunuHazirla();
        }));
        auto *kaydet = dugme("se-kaydet", QStringLiteral("Hazırlığı Kaydet"), true, [ben] {
            if (ben)
                ben->kaydet();
        });
        kaydet->setEnabled(!mesgul_);
        alt->addWidget(kaydet);
        g->addLayout(alt);
    }
    return kart;
}

QWidget *SatisHazirlikDetayEkrani::olayKarti() {
    QVBoxLayout *g = nullptr;
    QWidget *kart = seKart(g);
    g->addWidget(yazi(QStringLiteral("Olaylar"), 14, QFont::Bold, P::gri900));
    auto *tablo = new DpxTablo(
        {DpxSutun::sabit(QStringLiteral("Tarih"), 130), DpxSutun::esnek(QStringLiteral("Olay"), 3),
         DpxSutun::sabit(QStringLiteral("Miktar"), 70, true), DpxSutun::sabit(QStringLiteral("Kişi"), 140)},
        600);
    tablo->setObjectName(QStringLiteral("se-olaylar"));
    QList<DpxSatir> satirlar;
    for (const SatisEmriOlayi &o : detay_->olaylar) {
        // Label, product and description are joined with dots; empty parts are left out so that no
        // separator stands alone.
        QStringList parca{seOlayEtiketi(o.olay)};
        if (!o.urunAdi.isEmpty())
            parca << o.urunAdi;
        if (!o.aciklama.isEmpty())
            parca << o.aciklama;
        // An event without a quantity leaves the cell empty, which differs from a recorded 0.
        satirlar.append({seTarih(o.createdAt), parca.join(QStringLiteral(" · ")),
                         o.miktar ? seAdet(*o.miktar) : QString(), o.kisi});
    }
    tablo->satirlariAyarla(std::move(satirlar));
    g->addWidget(tablo);
    return kart;
}

// ---- the return window ----

QCoro::Task<std::optional<SeIadeSonucu>> seIadePenceresi(QWidget *baglam, QList<SatisEmriKalemi> kalemler) {
    // Builds one quantity field per returnable line, labelled with its upper limit, then a reason
    // field and a hidden error line. The coroutine waits for the window and gives the checked
    // quantities, or nothing when the window closes without a result.
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 10);
    // Shared with the save handler, which finds each line's field through it by id.
    auto alanlar = std::make_shared<QHash<qint64, DpxGirdi *>>();
    for (const SatisEmriKalemi &k : kalemler) {
        auto *satir = new QHBoxLayout;
        QLabel *ad = yazi(k.urunAdi + QStringLiteral(" (en çok ") + seAdet(k.iadeSiniri()) + u')');
        ad->setWordWrap(true);
        satir->addWidget(ad, 1);
        auto *alan = new DpxGirdi({.sayisal = true});
        alan->setObjectName(QStringLiteral("se-iade-") + QString::number(k.id));
        alan->setFixedWidth(90);
        satir->addWidget(alan);
        alanlar->insert(k.id, alan);
        dizi->addLayout(satir);
    }
    auto *neden = new DpxGirdi({.ipucu = QStringLiteral("Neden")});
    neden->setObjectName(QStringLiteral("se-iade-neden"));
    dizi->addWidget(neden);
    QLabel *hata = yazi(QString(), 12.5, QFont::Normal, P::kirmizi600);
    hata->setObjectName(QStringLiteral("se-iade-hata"));
    hata->setWordWrap(true);
    hata->hide();
    dizi->addWidget(hata);

    // The window's save hands the quantities back: it learns the window once it exists.
    auto cerceve = std::make_shared<QPointer<DpxFormPenceresi>>();
    // Runs at each press of save. An error from seIadeAdetleri is shown in the window, which stays
    // open with the typed values; only quantities that pass the check reach bitir and end the wait
    // below.
    auto kontrol = [cerceve, alanlar, kalemler, neden, hata] {
        if (!*cerceve)
            return;
        QHash<qint64, QString> metinler;
        for (auto it = alanlar->begin(); it != alanlar->end(); ++it)
            metinler.insert(it.key(), it.value()->metin());
        const SeIadeAdetleri a = seIadeAdetleri(kalemler, metinler);
        if (a.hata) {
            hata->setText(*a.hata);
            hata->show();
            return;
        }
        QVariantMap sonuc;
        // The result map carries Qt values, so the JSON object travels as text and is parsed again
        // after the wait.
        sonuc.insert(QStringLiteral("adetler"), QString::fromStdString(a.adetler.dump()));
        // Trimmed here, so " kırık " and "kırık" count as the same reason when iadeGonder compares
        // a repeat.
        sonuc.insert(QStringLiteral("neden"), neden->metin().trimmed());
        (*cerceve)->bitir(sonuc);
    };
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("İade al"),
                                          .govde = govde,
                                          .enFazlaGenislik = 500,
                                          .birincilEtiket = QStringLiteral("İade al")});
    pencere->setObjectName(QStringLiteral("se-iade-penceresi"));
    *cerceve = pencere;
    // With the window as context object the connection ends when the window is destroyed.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, kontrol);
    // Typed quantities or a reason are asked about before the window goes.
    pencere->kirliIslevAyarla(
        [govde, acilis = formAlanDegerleri(govde)] { return formAlanDegerleri(govde) != acilis; });
    // A window closed without saving gives a map without "adetler". That becomes nullopt, and
    // iadeAl stops before any request.
    const QVariant donen = co_await formPenceresiAc(baglam, pencere);
    const QVariantMap sonuc = donen.toMap();
    if (!sonuc.contains(QStringLiteral("adetler")))
        co_return std::nullopt;
    co_return SeIadeSonucu{jsonOku(sonuc.value(QStringLiteral("adetler")).toString().toStdString()),
                           sonuc.value(QStringLiteral("neden")).toString()};
}

} // namespace tarvix
